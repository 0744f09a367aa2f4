#pragma once

#include <QLabel>

// A caption that sizes itself to its text. Captions are shown as plain text, never as markup,
// since some of them mirror what the user typed.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption = {});

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);
};
