// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/alignment.h"

TForm::TForm(const char* name, const QString& caption, int clientWidth, int clientHeight) {
  setObjectName(name);
  setWindowTitle(caption);
  resize(clientWidth, clientHeight);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  QPushButton* target = qobject_cast<QPushButton*>(QApplication::focusWidget());
  if (target == nullptr || !isAncestorOf(target)) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isEnabled()) {
        target = button;
        break;
      }
    }
  }
  if (target != nullptr) {
    target->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeAlignedChildren(this);
}
