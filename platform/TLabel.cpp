#include "platform/TLabel.h"

TLabel::TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption)
    : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  move(left, top);
  SetCaption(caption);
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  adjustSize();
}
