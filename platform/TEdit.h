// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A one-line edit box. It holds text of any length: nothing the user pastes is cut short.
// A read-only box refuses every change but the program's own, assistive technology's too.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  TEdit(QWidget* parent, const char* name, QRect bounds, int tabOrder, const QString& text = {});

  QString Text() const { return text(); }
  // Setting the text the box already holds does nothing: no redraw, and its undo history stays.
  void SetText(const QString& text) {
    if (text != this->text()) setText(text);
  }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
};
