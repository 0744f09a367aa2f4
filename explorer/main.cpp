// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer: the beam, the air above the floor and where the beam flips, at a glance.
#include <QApplication>
#include <QIcon>

#include "explorer/explorer_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QApplication::setApplicationName(QStringLiteral("Caldeor Explorer"));
  QApplication::setApplicationVersion(QStringLiteral(CALDEOR_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.caldeor.Caldeor.Explorer"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/caldeor-explorer.png")));
  ExplorerWindow window;
  window.show();
  return QApplication::exec();
}
