// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/alignment.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* kAlignProperty = "caldeorAlign";

}  // namespace

void SetAlign(QWidget* control, TAlign align) {
  control->setProperty(kAlignProperty, static_cast<int>(align));
  if (QWidget* container = control->parentWidget()) ArrangeAlignedChildren(container);
}

TAlign AlignOf(const QWidget* control) {
  return static_cast<TAlign>(control->property(kAlignProperty).toInt());
}

namespace {

// Qt holds back the resize event of a control that is not shown until it is; what the control
// holds is arranged at once instead, so a hidden page is laid out from its creation.
void Place(QWidget* control, const QRect& bounds) {
  const QSize old = control->size();
  control->setGeometry(bounds);
  if (!control->isVisible() && control->size() != old) {
    QResizeEvent resized(control->size(), old);
    QCoreApplication::sendEvent(control, &resized);
  }
}

}  // namespace

void ArrangeAlignedChildren(QWidget* container) {
  QRect free = container->contentsRect();
  for (QObject* child : container->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow()) continue;
    switch (AlignOf(control)) {
      case alTop:
        Place(control, QRect(free.left(), free.top(), free.width(), control->height()));
        free.setTop(free.top() + control->height());
        break;
      case alBottom:
        Place(control, QRect(free.left(), free.bottom() + 1 - control->height(), free.width(),
                             control->height()));
        free.setBottom(free.bottom() - control->height());
        break;
      case alClient:
        Place(control, free);
        break;
      case alNone:
        break;
    }
  }
}
