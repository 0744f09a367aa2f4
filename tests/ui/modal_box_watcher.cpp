#include "modal_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalBoxWatcher::ModalBoxWatcher() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &ModalBoxWatcher::Check);
  timer_.start();
}

QList<ModalBoxWatcher::Box> ModalBoxWatcher::Take() {
  QList<Box> seen;
  seen.swap(boxes_);
  return seen;
}

void ModalBoxWatcher::Check() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  Box seen{box->windowTitle(), box->text(), box->icon(), {}};
  for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
  boxes_ << seen;
  box->buttons().isEmpty() ? box->reject() : box->buttons().first()->click();
}
