#include "platform/TPageControl.h"

#include "platform/tab_order.h"

TTabSheet::TTabSheet(TPageControl* pageControl, const char* name, const QString& caption)
    : QWidget(pageControl), pageControl_(pageControl) {
  setObjectName(name);
  pageControl->addTab(this, caption);
}

void TTabSheet::SetTabVisible(bool visible) {
  pageControl_->setTabVisible(pageControl_->indexOf(this), visible);
}

bool TTabSheet::TabVisible() const {
  return pageControl_->isTabVisible(pageControl_->indexOf(this));
}

void TTabSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeAlignedChildren(this);
}

TPageControl::TPageControl(QWidget* parent, const char* name, int tabOrder, TAlign align)
    : QTabWidget(parent) {
  setObjectName(name);
  SetTabOrder(this, tabOrder);
  SetAlign(this, align);
}
