// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TEdit.h"

#include <limits>

#include "platform/accessible_edit.h"
#include "platform/tab_order.h"

TEdit::TEdit(QWidget* parent, const char* name, QRect bounds, int tabOrder, const QString& text)
    : QLineEdit(parent) {
  InstallAccessibleEdit();
  setObjectName(name);
  setMaxLength(std::numeric_limits<int>::max());
  setGeometry(bounds);
  SetTabOrder(this, tabOrder);
  setText(text);
}
