// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <functional>

// The kinds of bitmap button the window uses: each brings its glyph, and bkOK makes the button
// the window's default, clicked by Enter.
enum TBitBtnKind { bkOK, bkRetry, bkIgnore };

// A push button with a glyph. A click runs OnClick inside the application's failure handler.
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  TBitBtn(QWidget* parent, const char* name, QRect bounds, int tabOrder, const QString& caption,
          TBitBtnKind kind);

  std::function<void()> OnClick;
};
