// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "explorer/themed_chart_view.h"

namespace caldeor::explorer {

namespace {

QAccessibleInterface* ExplorerRoles(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // the full name, "caldeor::explorer::ThemedChartView", as the factory is asked
  if (className == QLatin1String(ThemedChartView::staticMetaObject.className())) {
    return new QAccessibleWidget(widget, QAccessible::Chart);
  }
  if (className == QLatin1String("QSplitterHandle")) {
    return new QAccessibleWidget(widget, QAccessible::Separator);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(ExplorerRoles);
    return true;
  }();
  (void)installed;
}

}  // namespace caldeor::explorer
