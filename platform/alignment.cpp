#include "platform/alignment.h"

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

void ArrangeAlignedChildren(QWidget* container) {
  QRect free = container->contentsRect();
  for (QObject* child : container->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control == nullptr || control->isWindow()) continue;
    switch (AlignOf(control)) {
      case alTop:
        control->setGeometry(free.left(), free.top(), free.width(), control->height());
        free.setTop(free.top() + control->height());
        break;
      case alBottom:
        control->setGeometry(free.left(), free.bottom() + 1 - control->height(), free.width(),
                             control->height());
        free.setBottom(free.bottom() - control->height());
        break;
      case alClient:
        control->setGeometry(free);
        break;
      case alNone:
        break;
    }
  }
}
