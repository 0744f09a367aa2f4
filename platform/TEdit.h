#pragma once

#include <QLineEdit>

// A one-line edit box. It holds text of any length: nothing the user pastes is cut short.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  TEdit(QWidget* parent, const char* name, QRect bounds, int tabOrder, const QString& text = {});

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
};
