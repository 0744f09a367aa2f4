// SPDX-License-Identifier: GPL-3.0-or-later
// The README's pictures of the explorer's lab tools, drawn offscreen: two kept cases beside a
// third, and a fit to measured critical angles with its result.
// Usage: caldeor_explorer_lab_screenshot MEASUREMENTS.csv COMPARISON.png FIT.png
#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "explorer/comparison_panel.h"
#include "explorer/explorer_window.h"
#include "explorer/fit_dialog.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

void Type(ExplorerWindow& window, const char* name, const char* text) {
  auto* box = window.findChild<QDoubleSpinBox*>(QLatin1String(name));
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, QLatin1String(text));
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s MEASUREMENTS.csv COMPARISON.png FIT.png\n", argv[0]);
    return 2;
  }
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QApplication::setApplicationName(QStringLiteral("Caldeor Explorer lab screenshot"));
  QSettings().clear();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  ExplorerWindow window;
  window.resize(1280, 820);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  // Two kept cases at 5 mm and 2 mrad, 300 and 700 W/m^2, beside the current one at 500.
  QString error;
  Type(window, "height", "0.005");
  Type(window, "angle", "0.002");
  for (const char* flux : {"300", "700"}) {
    Type(window, "flux", flux);
    if (!window.Comparison()->Keep(&error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
  }
  Type(window, "flux", "500");
  window.findChild<QTabWidget*>(QStringLiteral("side_tabs"))->setCurrentWidget(window.Comparison());
  QTest::qWait(200);
  if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;

  // The fit: measured angles on the map, the result in the dialog beside the window.
  window.Comparison()->RemoveAll();
  FitDialog* dialog = window.ShowFitDialog();
  if (!dialog->LoadMeasurements(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->StartFit();
  if (!finished.wait(30000)) return 1;
  QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("apply_fit")),
                    Qt::LeftButton);
  QTest::qWait(200);
  QPixmap shot(window.width() + dialog->width() + 16, std::max(window.height(), dialog->height()));
  shot.fill(window.palette().color(QPalette::Window).darker(120));
  {
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(window.width() + 16, 0, dialog->grab());
  }
  if (!shot.save(QString::fromLocal8Bit(argv[3]), "PNG")) return 1;
  QSettings().clear();
  return 0;
}
