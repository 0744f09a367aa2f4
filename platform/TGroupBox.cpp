// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TGroupBox.h"

#include "platform/tab_order.h"

TGroupBox::TGroupBox(QWidget* parent, const char* name, QRect bounds, int tabOrder,
                     const QString& caption, TAlign align)
    : QGroupBox(caption, parent) {
  setObjectName(name);
  setGeometry(bounds);
  SetTabOrder(this, tabOrder);
  SetAlign(this, align);
}

void TGroupBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeAlignedChildren(this);
}
