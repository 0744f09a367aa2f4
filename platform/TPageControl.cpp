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

void TTabSheet::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangeAlignedChildren(this);
}

TPageControl::TPageControl(QWidget* parent, const char* name, int tabOrder, TAlign align)
    : QTabWidget(parent) {
  setObjectName(name);
  SetTabOrder(this, tabOrder);
  SetAlign(this, align);
  connect(this, &QTabWidget::currentChanged, this, &TPageControl::KeepToVisibleTabs);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  choosing_ = true;
  setCurrentWidget(page);
  choosing_ = false;
  shown_ = currentIndex();
}

// Qt's tab bar moves onto hidden tabs with the arrow keys; such a move is taken back.
void TPageControl::KeepToVisibleTabs(int index) {
  if (choosing_ || index < 0) return;
  if (isTabVisible(index) || shown_ < 0) {
    shown_ = index;
    return;
  }
  setCurrentIndex(shown_);
}
