// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TLabel.h"

#include <QAccessible>

TLabel::TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption)
    : QLabel(parent) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  move(left, top);
  setText(caption);
  adjustSize();
}

void TLabel::SetCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  adjustSize();
  if (announce_ && QAccessible::isActive()) {
    // Screen readers speak an alert from a label that does not have the focus; with none
    // listening, the alert would only cost the time to build it.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void TLabel::SetFocusControl(QWidget* control) {
  setBuddy(control);
  control->setAccessibleName(text());
}
