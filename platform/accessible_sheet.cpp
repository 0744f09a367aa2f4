// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessible_sheet.h"

#include <QAccessibleWidget>

#include "platform/TPageControl.h"

namespace {

class AccessibleSheet : public QAccessibleWidget {
 public:
  explicit AccessibleSheet(TTabSheet* sheet) : QAccessibleWidget(sheet, QAccessible::Pane) {}

  int childCount() const override { return Shown() ? QAccessibleWidget::childCount() : 0; }
  QAccessibleInterface* child(int index) const override {
    return Shown() ? QAccessibleWidget::child(index) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return Shown() ? QAccessibleWidget::indexOfChild(child) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return Shown() ? QAccessibleWidget::childAt(x, y) : nullptr;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!Shown()) state.invisible = true;
    return state;
  }

 private:
  bool Shown() const { return static_cast<TTabSheet*>(widget())->IsActive(); }
};

QAccessibleInterface* AccessibleSheetFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("TTabSheet") && object != nullptr && object->isWidgetType()) {
    return new AccessibleSheet(static_cast<TTabSheet*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleSheet() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleSheetFactory);
    return true;
  }();
  (void)installed;
}
