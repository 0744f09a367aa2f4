// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TPageControl.h"

#include <QEvent>
#include <QStackedWidget>

#include "platform/accessible_sheet.h"
#include "platform/tab_order.h"

namespace {

constexpr int kSheetBorder = 4;  // px, left, right and below the sheet
constexpr int kTabRow = 24;      // px, above the sheet

QStackedWidget* StackOf(QTabWidget* pages) {
  return pages->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

TTabSheet::TTabSheet(TPageControl* pageControl, const char* name, const QString& caption)
    : QWidget(pageControl), pageControl_(pageControl) {
  InstallAccessibleSheet();
  setObjectName(name);
  pageControl->addTab(this, caption);
  pageControl->ArrangeSheets();
  pageControl->EnableShownPageOnly();
}

void TTabSheet::SetTabVisible(bool visible) {
  pageControl_->setTabVisible(pageControl_->indexOf(this), visible);
}

bool TTabSheet::IsActive() const { return pageControl_->currentWidget() == this; }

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
  stack_ = StackOf(this);
  if (stack_ != nullptr) stack_->installEventFilter(this);
}

void TPageControl::SetActivePage(TTabSheet* page) {
  choosing_ = true;
  setCurrentWidget(page);
  choosing_ = false;
  shown_ = currentIndex();
  EnableShownPageOnly();
}

QRect TPageControl::SheetRect() const {
  return rect().adjusted(kSheetBorder, kTabRow, -kSheetBorder, -kSheetBorder);
}

void TPageControl::ArrangeSheets() {
  const QRect sheet = SheetRect();
  // Qt's stack fills the tab pane less its frame, which is larger than the sheet; the pages are
  // placed on the sheet inside it. Before the first show the stack has no place yet, and only
  // the size counts.
  const QRect place = stack_ != nullptr && stack_->isVisible() ? sheet.translated(-stack_->pos())
                                                               : QRect(QPoint(0, 0), sheet.size());
  for (int i = 0; i < count(); ++i) {
    QWidget* page = widget(i);
    if (page->geometry() == place) continue;
    page->setGeometry(place);
    // A page not shown gets its resize event only when it is; its controls are placed now.
    if (!page->isVisible()) ArrangeAlignedChildren(page);
  }
}

// The stack's own layout gives every page the stack's whole area whenever it runs (on a resize
// of the stack, or a layout request); the pages go back onto the sheet right after it.
bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == stack_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Show:
      case QEvent::LayoutRequest:
        ArrangeSheets();
        break;
      default:
        break;
    }
  }
  return QTabWidget::eventFilter(watched, event);
}

void TPageControl::resizeEvent(QResizeEvent* event) {
  QTabWidget::resizeEvent(event);
  ArrangeSheets();
}

void TPageControl::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  ArrangeSheets();
}

// Qt's tab bar moves onto hidden tabs with the arrow keys; such a move is taken back.
void TPageControl::KeepToVisibleTabs(int index) {
  if (!choosing_ && index >= 0) {
    if (isTabVisible(index) || shown_ < 0) {
      shown_ = index;
    } else {
      setCurrentIndex(shown_);
      return;  // the move back comes here again
    }
  }
  EnableShownPageOnly();
}

void TPageControl::EnableShownPageOnly() {
  for (int i = 0; i < count(); ++i) widget(i)->setEnabled(i == currentIndex());
}
