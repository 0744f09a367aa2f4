// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer drawn offscreen with a set and a light or a dark palette, saved as PNG, for
// the README: the window as it is, without a display or a desktop's theme.
// Usage: caldeor_explorer_screenshot SET OUT.png light|dark [calibration|dialogs]
// With "calibration", the calibration's tab is shown with a warning (hAa = -1) and a rejected
// value ("abc" for hDb). With "dialogs", every dialog the window opens is drawn too, beside
// OUT.png: OUT-fit.png, OUT-plot-data.png, OUT-eye-view.png, OUT-air-helpers.png,
// OUT-guide.png and OUT-about.png.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "explorer/about_box.h"
#include "explorer/explorer_window.h"
#include "explorer/eye_view_dialog.h"
#include "explorer/fit_dialog.h"
#include "explorer/language.h"
#include "explorer/plot_data_dialog.h"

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

bool Save(QWidget* widget, const QString& path) {
  QTest::qWait(200);
  if (widget->grab().save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// Each dialog as a user opens it, drawn beside the window's picture.
bool SaveDialogs(ExplorerWindow& window, const QString& picture) {
  QString stem = picture;
  stem.chop(4);  // ".png"
  window.findChild<QTabWidget*>(QStringLiteral("side_tabs"))->setCurrentIndex(1);
  window.findChild<QAbstractButton*>(QStringLiteral("air_helpers_button"))->click();
  QAction* guide = nullptr;
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) guide = action;
  }
  if (guide) guide->trigger();
  const std::pair<QWidget*, const char*> dialogs[] = {
      {window.ShowFitDialog(), "fit"},
      {window.ShowPlotData(), "plot-data"},
      {window.ShowEyeView(), "eye-view"},
      {window.findChild<QDialog*>(QStringLiteral("air_helpers")), "air-helpers"},
      {window.findChild<QDialog*>(QStringLiteral("guide")), "guide"}};
  for (const auto& [dialog, name] : dialogs) {
    if (dialog == nullptr || !QTest::qWaitForWindowExposed(dialog)) return false;
    if (!Save(dialog, stem + QLatin1Char('-') + QLatin1String(name) + QStringLiteral(".png")))
      return false;
    dialog->close();
  }
  // The About box is modal: drawn while it is open.
  bool saved = false;
  QTimer::singleShot(200, &window, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
        saved = box->grab().save(stem + QStringLiteral("-about.png"), "PNG");
        box->close();
      }
    }
  });
  ShowAbout(&window);
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s SET OUT.png light|dark [calibration|dialogs]\n", argv[0]);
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
  const QString mode = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
  if (mode == QLatin1String("calibration")) {
    window.findChild<QTabWidget*>(QStringLiteral("side_tabs"))->setCurrentIndex(1);
    for (const auto& [name, text] : {std::pair{"parameter_hAa", "-1"}, {"parameter_hDb", "abc"}}) {
      auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
      box->setText(QLatin1String(text));
      emit box->editingFinished();
    }
  }
  if (!Save(&window, QString::fromLocal8Bit(argv[2]))) return 1;
  if (mode == QLatin1String("dialogs") && !SaveDialogs(window, QString::fromLocal8Bit(argv[2]))) {
    return 1;
  }
  QSettings().clear();
  return 0;
}
