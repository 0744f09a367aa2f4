// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer drawn offscreen with a set and a light or a dark palette, saved as PNG, for
// the README: the window as it is, without a display or a desktop's theme.
// Usage: caldeor_explorer_screenshot SET OUT.png light|dark [calibration]
// With "calibration", the calibration's tab is shown with a warning (hAa = -1) and a rejected
// value ("abc" for hDb).
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "explorer/explorer_window.h"
#include "explorer/language.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

// A dark palette as desktops' dark colour schemes give it.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(0x2b, 0x2b, 0x2e), base(0x1e, 0x1e, 0x21), text(0xe6, 0xe6, 0xe6);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::ToolTipBase, base);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0xa0));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xd6));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
  dark.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x48));
  dark.setColor(QPalette::Mid, QColor(0x33, 0x33, 0x36));
  dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
  dark.setColor(QPalette::Shadow, Qt::black);
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  return dark;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s SET OUT.png light|dark [calibration]\n", argv[0]);
    return 2;
  }
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QApplication::setApplicationName(QStringLiteral("Caldeor Explorer screenshot"));
  QSettings().clear();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  if (QString::fromLocal8Bit(argv[3]) == QLatin1String("dark")) {
    QApplication::setPalette(DarkPalette());
  }
  // CALDEOR_LANGUAGE=de or fr: the window in German or French, as Settings > Language gives it.
  const QByteArray language = qgetenv("CALDEOR_LANGUAGE");
  if (language == "de") ApplyLanguage(Language::German);
  if (language == "fr") ApplyLanguage(Language::French);
  ExplorerWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  QString error;
  if (!window.OpenSet(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  if (argc == 5 && QString::fromLocal8Bit(argv[4]) == QLatin1String("calibration")) {
    window.findChild<QTabWidget*>(QStringLiteral("side_tabs"))->setCurrentIndex(1);
    for (const auto& [name, text] : {std::pair{"parameter_hAa", "-1"}, {"parameter_hDb", "abc"}}) {
      auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
      box->setText(QLatin1String(text));
      emit box->editingFinished();
    }
  }
  QTest::qWait(200);
  if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  QSettings().clear();
  return 0;
}
