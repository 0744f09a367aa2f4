// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's layout in German and French on Qt's offscreen platform: no text is cut or
// elided, in the window with each of its side tabs in front or in any dialog or box it opens,
// and every dialog fits the screen it opens on (run at the scales 1, 1.5 and 2, see
// CMakeLists.txt).
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "explorer/about_box.h"
#include "explorer/eye_view_dialog.h"
#include "explorer/fit_dialog.h"
#include "explorer/language.h"
#include "explorer/plot_data_dialog.h"
#include "explorer_test_support.h"

using namespace caldeor;
using namespace caldeor::explorer;

class LanguageLayoutTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartTests(QStringLiteral("Caldeor Explorer language layout tests")); }
  void init() { OpenWindow(); }
  void cleanup() { CloseWindowInEnglish(); }

  void noTextIsCutOrElided_data();
  void noTextIsCutOrElided();

 private:
  static QStringList CutTexts(QWidget* top);
  static QStringList OffTheScreen(QWidget* dialog);
};

void LanguageLayoutTest::noTextIsCutOrElided_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<bool>("atStart");  // the language set before the window is made
  QTest::newRow("German from the start") << "de" << true;
  QTest::newRow("German chosen in the menu") << "de" << false;
  QTest::newRow("French from the start") << "fr" << true;
  QTest::newRow("French chosen in the menu") << "fr" << false;
  QTest::newRow("English") << "en" << false;
}

void LanguageLayoutTest::noTextIsCutOrElided() {
  QFETCH(QString, code);
  QFETCH(bool, atStart);
  const QByteArray language = code.toLatin1();
  if (atStart) {
    window_.reset();
    ApplyLanguage(language == "de" ? Language::German : Language::French);
    window_ = std::make_unique<ExplorerWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  } else {
    ChooseLanguage(language.constData());
  }
  // The longest texts a case gives: bent back, a wall met; typed with the language's comma.
  const QLocale typed = window_->locale();
  Type("flux", "500");
  Type("height", typed.toString(0.005));
  Type("angle", typed.toString(0.002));
  QCOMPARE(Readout("outcome"), window_->findChild<QChartView*>("beam_plot")->chart()->title());
  Find<QAbstractButton>("wall_enabled")->click();
  QCoreApplication::processEvents();

  // The window with each of its side tabs in front, then every dialog it opens, as a user
  // opens them; a dialog also has to fit the smallest screen of its scale.
  QStringList cut;
  auto* sideTabs = Find<QTabWidget>("side_tabs");
  for (int i = 0; i < sideTabs->count(); ++i) {
    sideTabs->setCurrentIndex(i);
    cut << CutTexts(window_.get());
  }
  sideTabs->setCurrentIndex(0);
  QList<QWidget*> dialogs{window_->ShowFitDialog(), window_->ShowPlotData(),
                          window_->ShowEyeView()};
  sideTabs->setCurrentWidget(window_->findChild<QWidget*>("calibration_tab"));
  QTest::mouseClick(Find<QAbstractButton>("air_helpers_button"), Qt::LeftButton);
  dialogs << Find<QDialog>("air_helpers");
  QAction* guide = nullptr;
  for (QAction* action : window_->findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) guide = action;
  }
  QVERIFY(guide);
  guide->trigger();
  dialogs << Find<QDialog>("guide");
  for (QWidget* dialog : dialogs) {
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The dialogs with pages of their own are looked at page by page.
    QTabWidget* pages = dialog->findChild<QTabWidget*>();
    for (int i = 0; i < (pages ? pages->count() : 1); ++i) {
      if (pages) pages->setCurrentIndex(i);
      cut << CutTexts(dialog);
    }
    cut << OffTheScreen(dialog);
    dialog->close();
  }
  // The boxes the window asks and tells in, looked at while they are open and then answered
  // Cancel: Help > About, and the question before closing a changed set.
  const auto lookAtTheBox = [this, &cut] {
    QTimer::singleShot(0, this, [this, &cut] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box == nullptr || !box->isVisible()) continue;
        cut << CutTexts(box) << OffTheScreen(box);
        box->reject();
      }
    });
  };
  lookAtTheBox();
  ShowAbout(window_.get());
  lookAtTheBox();
  QVERIFY(!window_->close());
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

// The texts of one window or dialog that are cut or elided, where they are shown, each with
// the width it asks for and the width it has.
QStringList LanguageLayoutTest::CutTexts(QWidget* top) {
  // The scrolled pages and new dialogs take their widths from posted layout requests.
  QTest::qWait(50);
  QStringList cut;
  const auto check = [&cut, top](const QWidget* widget, const QString& text, int needed, int has) {
    if (widget->isVisibleTo(top) && !text.isEmpty() && needed > has) {
      cut << QStringLiteral("%1: %2 %3 (%4 > %5)")
                 .arg(top->objectName(), widget->objectName(), text)
                 .arg(needed)
                 .arg(has);
    }
  };
  // A label or button shown narrower than its text asks for is cut; a wrapping label is not.
  for (QLabel* label : top->findChildren<QLabel*>()) {
    if (label->wordWrap() || !label->isVisible()) continue;
    check(label, label->text(), label->sizeHint().width(), label->width());
  }
  for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
    if (!button->isVisible() || button->objectName().startsWith("qt_")) continue;
    check(button, button->text(), button->sizeHint().width(), button->width());
  }
  // A chooser shows whichever item is chosen in its field, elided when longer; a group box
  // its title.
  for (QComboBox* box : top->findChildren<QComboBox*>()) {
    if (!box->isVisible() || box->isEditable()) continue;
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int field =
        box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    for (int i = 0; i < box->count(); ++i) {
      check(box, box->itemText(i), box->fontMetrics().horizontalAdvance(box->itemText(i)), field);
    }
  }
  for (QGroupBox* group : top->findChildren<QGroupBox*>()) {
    if (!group->isVisible()) continue;
    check(group, group->title(), group->minimumSizeHint().width(), group->width());
  }
  // Tabs are elided, or scrolled behind the bar's arrows, and menus pushed behind "»", when
  // their bar is too narrow for them.
  for (QTabBar* bar : top->findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    for (int i = 0; i < bar->count(); ++i) {
      const QString text = bar->tabText(i).remove('&');
      const QRect tab = bar->tabRect(i);
      check(bar, text, bar->fontMetrics().horizontalAdvance(text), tab.width());
      check(bar, text, tab.right() + 1, bar->width());
    }
  }
  // A side panel wider than its room hides the end of its lines behind a scroll bar.
  for (QScrollArea* area : top->findChildren<QScrollArea*>()) {
    if (!area->isVisible() || !area->horizontalScrollBar()->isVisible() || !area->widget())
      continue;
    check(area, QStringLiteral("scrolled sideways"), area->widget()->width(),
          area->viewport()->width());
  }
  if (auto* main = qobject_cast<QMainWindow*>(top)) {
    QMenuBar* menus = main->menuBar();
    check(menus, QStringLiteral("menu bar"), menus->sizeHint().width(), menus->width());
  }
  // A plot's title and axis titles are elided when longer than the plot.
  for (QChartView* view : top->findChildren<QChartView*>()) {
    if (!view->isVisible()) continue;
    QChart* chart = view->chart();
    const QFontMetrics title(chart->titleFont());
    check(view, chart->title(), title.horizontalAdvance(chart->title()),
          static_cast<int>(chart->size().width()));
    for (QAbstractAxis* axis : chart->axes()) {
      const QFontMetrics font(axis->titleFont());
      const QRectF area = chart->plotArea();
      const qreal room = axis->orientation() == Qt::Horizontal ? area.width() : area.height();
      check(view, axis->titleText(), font.horizontalAdvance(axis->titleText()),
            static_cast<int>(room));
    }
  }
  return cut;
}

// A dialog larger than the screen it opens on, or one that cannot be made small enough for it.
QStringList LanguageLayoutTest::OffTheScreen(QWidget* dialog) {
  const QSize available = dialog->screen()->availableSize();
  const QSize minimum = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
  const QSize shown = dialog->frameGeometry().size();
  if (shown.width() <= available.width() && shown.height() <= available.height() &&
      minimum.width() <= available.width() && minimum.height() <= available.height()) {
    return {};
  }
  return {QStringLiteral("%1: %2 x %3 (at least %4 x %5) on %6 x %7")
              .arg(dialog->objectName())
              .arg(shown.width())
              .arg(shown.height())
              .arg(minimum.width())
              .arg(minimum.height())
              .arg(available.width())
              .arg(available.height())};
}

QTEST_MAIN(LanguageLayoutTest)
#include "language_layout_test.moc"
