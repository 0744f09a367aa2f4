// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

// A top-level window whose client area holds aligned and placed controls. Enter pressed in any
// of its edit boxes clicks its default button; with a button focused, Enter clicks that button.
class TForm : public QWidget {
  Q_OBJECT

 public:
  TForm(const char* name, const QString& caption, int clientWidth, int clientHeight);

  // Runs once the window and its controls exist, before it is first shown.
  std::function<void()> OnCreate;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};
