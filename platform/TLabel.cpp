#include "platform/TLabel.h"

#include <QAccessible>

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
  if (announce_) {
    // Screen readers speak an alert from a label that does not have the focus.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void TLabel::SetFocusControl(QWidget* control) {
  setBuddy(control);
  control->setAccessibleName(text());
}
