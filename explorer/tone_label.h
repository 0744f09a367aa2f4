// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace caldeor::explorer {

// Messages that must stand out from the text around them: an error or a warning, each a pair
// of colours, one for light and one for dark palettes, both with a contrast of at least 4.5:1
// against the window's background.
enum class Tone { Error, Warning };

// True when the palette's window is darker than its text.
bool IsDarkPalette(const QPalette& palette);
QColor ToneColour(Tone tone, const QPalette& palette);

// A wrapping label in its tone, which follows the palette when it changes.
class ToneLabel : public QLabel {
  Q_OBJECT

 public:
  ToneLabel(Tone tone, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FollowPalette();

  Tone tone_;
};

}  // namespace caldeor::explorer
