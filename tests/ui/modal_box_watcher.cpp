// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>

ModalBoxWatcher::ModalBoxWatcher() { qApp->installEventFilter(this); }

ModalBoxWatcher::~ModalBoxWatcher() { qApp->removeEventFilter(this); }

QList<ModalBoxWatcher::Box> ModalBoxWatcher::Take() {
  QList<Box> seen;
  seen.swap(boxes_);
  return seen;
}

bool ModalBoxWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      // Answered from the box's own event loop, once it runs.
      QPointer<QMessageBox> guarded(box);
      QMetaObject::invokeMethod(
          this,
          [this, guarded] {
            if (guarded) Answer(guarded);
          },
          Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

void ModalBoxWatcher::Answer(QMessageBox* box) {
  Box seen{box->windowTitle(), box->text(), box->icon(), {}, box->textFormat()};
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  boxes_ << seen;
  box->buttons().isEmpty() ? box->reject() : box->buttons().first()->click();
}
