// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on Qt's offscreen platform, driven as a user drives it.
#include <locale.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QtTest>
#include <clocale>

#include "modal_box_watcher.h"
#include "platform/TApplication.h"
#include "platform/error_box.h"
#include "quiet_offscreen.h"
#include "ui/Unit2.h"
#include "ui/form_text_boxes.h"
#include "ui/program.h"

namespace {

const QString kWall = "Light Beam hits the wall";

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SilenceOffscreenSizeHintWarnings(); }
  void init();
  void cleanup();

  void firstShowHasOnlyTheParametersTabAndTheDefaults();
  void controlsStandWhereTheLayoutPutsThem_data();
  void controlsStandWhereTheLayoutPutsThem();
  void alignedGroupsFollowTheirPage();
  void screenScaleLeavesTheLayout();
  void enterInAnyInputRunsLikeAClick_data();
  void enterInAnyInputRunsLikeAClick();
  void surfaceTemperatureBoxRefusesTyping();
  void tabVisitsTheInputsInTheirOrder();
  void tabVisitsTheCalibrationPageGroupByGroup();
  void badInputShowsTheErrorBoxAndTheWindowGoesOn_data();
  void badInputShowsTheErrorBoxAndTheWindowGoesOn();
  void calibrationButtonsChangeTheModelAndTest();
  void badCalibrationBoxKeepsEarlierChanges();
  void commaLocaleReadsAndWritesCommas();
  void decimalSeparatorIsTheCLibrarys();
  void errorBoxCaptionIsTheApplicationTitle();
  void oneRunFromStartToShutdown();
  void noKeyShowsTheCalibrationPage_data();
  void noKeyShowsTheCalibrationPage();
  void everyBoxIsNamedByItsLabel_data();
  void everyBoxIsNamedByItsLabel();
  void outcomeIsAnnouncedWhenItChanges();
  void errorBoxQuotesTheTypedTextForDisplay_data();
  void errorBoxQuotesTheTypedTextForDisplay();
  void pastedTextIsKeptWholeAndShownShortened_data();
  void pastedTextIsKeptWholeAndShownShortened();
  void fluxTypedAsZeroStaysAsTyped_data();
  void fluxTypedAsZeroStaysAsTyped();
  void applicationTitleLowerCasesByUnicode_data();
  void applicationTitleLowerCasesByUnicode();
  void readOnlyBoxRefusesAssistiveTechnology_data();
  void readOnlyBoxRefusesAssistiveTechnology();
  void hiddenPageIsOutOfReach();
  void hiddenPageButtonsRunTheirCommandsWhenClicked_data();
  void hiddenPageButtonsRunTheirCommandsWhenClicked();
  void pagesHaveTheSheetSizeFromCreation();
  void runLeavesABoxThatKeepsItsTextAlone();
  void commandsReachControlsByTheirNames();
  void textsPassThroughTheBoxesUnchanged();

 private:
  template <class Control>
  Control* Find(const char* name) const {
    return Form2 == nullptr ? nullptr : Form2->findChild<Control*>(name);
  }
  QString TextOf(const char* name) const;
  void Type(const char* edit, const QString& text);
  void Paste(const char* edit, const QString& text);
  void ClickRun();
  void ClickOnCalibrationPage(const char* button);
  void ExpectNoBox();

  ModalBoxWatcher* watcher_ = nullptr;
};

QString WindowTest::TextOf(const char* name) const {
  if (auto* edit = Find<TEdit>(name)) return edit->Text();
  if (auto* label = Find<TLabel>(name)) return label->Caption();
  return QStringLiteral("<no control %1>").arg(name);
}

void WindowTest::Type(const char* edit, const QString& text) {
  TEdit* box = Find<TEdit>(edit);
  QVERIFY2(box != nullptr, edit);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  QCOMPARE(box->Text(), text);
}

// As a user pastes: everything in the box selected, then Ctrl+V.
void WindowTest::Paste(const char* edit, const QString& text) {
  TEdit* box = Find<TEdit>(edit);
  QVERIFY2(box != nullptr, edit);
  QGuiApplication::clipboard()->setText(text);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();
}

void WindowTest::ClickRun() { QTest::mouseClick(Find<TBitBtn>("BitBtn1"), Qt::LeftButton); }

// The calibration page is out of reach while hidden; only the program can show it, and then its
// buttons are clicked as on any page.
void WindowTest::ClickOnCalibrationPage(const char* button) {
  Form2->pagec->SetActivePage(Form2->control);
  QTest::mouseClick(Find<TBitBtn>(button), Qt::LeftButton);
  Form2->pagec->SetActivePage(Form2->page1);
}

void WindowTest::ExpectNoBox() {
  const auto boxes = watcher_->Take();
  QVERIFY2(boxes.isEmpty(), qPrintable("unexpected box: " + boxes.value(0).text));
}

void WindowTest::init() {
  // Every test starts as a new process would: zero state, then the window's own start-up.
  Parameters = caldeor::ModelParameters();
  LastRun = caldeor::RunState();
  watcher_ = new ModalBoxWatcher();
  Application->CreateForm(Form2);
  Form2->show();
  QApplication::setActiveWindow(Form2);
  // Qt's 5 s are too few under valgrind on a busy machine; a ready window ends the wait at once.
  QVERIFY(QTest::qWaitForWindowActive(Form2, 120'000));
}

void WindowTest::cleanup() {
  ExpectNoBox();
  Application->DestroyMainForm();
  Form2 = nullptr;
  delete watcher_;
  watcher_ = nullptr;
}

void WindowTest::firstShowHasOnlyTheParametersTabAndTheDefaults() {
  QCOMPARE(Form2->windowTitle(), QString("Caldeor"));
  auto* pages = Find<TPageControl>("pagec");
  QVERIFY(pages != nullptr);
  QCOMPARE(pages->count(), 2);
  QCOMPARE(pages->currentWidget()->objectName(), QString("page1"));
  QCOMPARE(pages->tabText(0), QString("Parameters"));
  QVERIFY(pages->isTabVisible(0));
  QCOMPARE(pages->tabText(1), QString("control"));
  QVERIFY(!pages->isTabVisible(1));

  const std::pair<const char*, const char*> shown[] = {
      {"Edit4", "0"},       {"Edit12", "1"},     {"Edit16", "1"},      {"Edit17", "0"},
      {"Edit5", ""},        {"Label26", ""},     {"Label22", "0.3"},   {"Label23", "2"},
      {"Edit1", "306.324"}, {"Edit3", "2.5732"}, {"Edit2", "0.032"},   {"Edit6", "430"},
      {"Edit8", "0.193"},   {"Edit7", "48"},     {"Edit13", "0.1321"}, {"Edit18", "0.03283"},
      {"Edit14", "0.3"},    {"Edit15", "2"},     {"Edit9", "0"},       {"Edit10", "0"},
      {"Edit11", ""},
  };
  for (const auto& [name, text] : shown) QCOMPARE(TextOf(name), QString(text));
  QCOMPARE(Parameters.T0, 306.324);
  QCOMPARE(Parameters.Pmax, 2.0);
  QCOMPARE(LastRun.Ts, 0.0);  // start-up runs nothing
}

void WindowTest::controlsStandWhereTheLayoutPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("className");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("bounds");  // labels size themselves: only their position counts
  QTest::addColumn<QString>("text");

  // The tab order is checked by pressing Tab (the tabVisits... tests), not read back here.
  const auto row = [](const char* name, const char* cls, const char* parent, QRect bounds,
                      const QString& text) {
    QTest::newRow(name) << name << cls << parent << bounds << text;
  };
  const auto label = [&](const char* name, const char* parent, int x, int y, const QString& text) {
    row(name, "TLabel", parent, QRect(x, y, -1, -1), text);
  };
  label("Label4", "GroupBox2", 30, 28, "0<= JQ(W/m^2)=");
  row("Edit4", "TEdit", "GroupBox2", {126, 25, 58, 21}, "0");
  label("Label12", "GroupBox2", 199, 28, "<=1000");
  label("Label13", "GroupBox2", 30, 64, "0< h(m)=");
  row("Edit12", "TEdit", "GroupBox2", {126, 61, 58, 21}, "1");
  label("Label14", "GroupBox2", 199, 64, "<=2  (resolution 1 mm)");
  label("Label22", "GroupBox2", 30, 104, "0.3");
  label("Label21", "GroupBox2", 54, 104, "<= P(atm)=");
  row("Edit16", "TEdit", "GroupBox2", {126, 101, 58, 21}, "1");
  label("Label20", "GroupBox2", 199, 104, "<=                        (resolution 0.01 atm)");
  label("Label23", "GroupBox2", 221, 104, "2");
  label("Label25", "GroupBox2", 30, 148, "0<= Teta(rad)=");
  row("Edit17", "TEdit", "GroupBox2", {126, 145, 58, 21}, "0");
  label("Label24", "GroupBox2", 199, 148, "<=0.05  (resolution1E-5)");
  row("BitBtn1", "TBitBtn", "GroupBox2", {464, 185, 75, 25}, "Run");
  label("Label5", "GroupBox3", 24, 32, "Ts(K)=");
  row("Edit5", "TEdit", "GroupBox3", {63, 29, 121, 21}, "");
  label("Label26", "GroupBox3", 240, 32, "");
  label("Label1", "GroupBox1", 16, 24, "T0(K)=");
  row("Edit1", "TEdit", "GroupBox1", {50, 21, 79, 21}, "306.324");
  label("Label3", "GroupBox1", 135, 24, "alpha(w/m2K)=");
  row("Edit3", "TEdit", "GroupBox1", {215, 21, 74, 21}, "2.5732");
  label("Label2", "GroupBox1", 16, 59, "hDa(m)=");
  row("Edit2", "TEdit", "GroupBox1", {63, 56, 66, 21}, "0.032");
  label("Label8", "GroupBox1", 152, 59, "hDb(m)=");
  row("Edit8", "TEdit", "GroupBox1", {199, 56, 66, 21}, "0.193");
  label("Label6", "GroupBox1", 16, 88, "hAa(K)=");
  row("Edit6", "TEdit", "GroupBox1", {63, 85, 66, 21}, "430");
  label("Label7", "GroupBox1", 152, 88, "hAb(K)=");
  row("Edit7", "TEdit", "GroupBox1", {199, 85, 66, 21}, "48");
  row("BitBtn3", "TBitBtn", "GroupBox1", {457, 19, 75, 25}, "Change");
  label("Label15", "GroupBox5", 16, 24, "n=1+(a p+b p2)/T");
  label("Label16", "GroupBox5", 119, 24, "a(K/atm)=");
  row("Edit13", "TEdit", "GroupBox5", {175, 21, 79, 21}, "0.1321");
  label("Label27", "GroupBox5", 271, 24, "b(K/atm2)=");
  row("Edit18", "TEdit", "GroupBox5", {333, 21, 79, 21}, "0.03283");
  label("Label18", "GroupBox5", 24, 59, "Pmin(atm)=");
  row("Edit14", "TEdit", "GroupBox5", {85, 56, 79, 21}, "0.3");
  label("Label19", "GroupBox5", 186, 59, "PMax(atm)=");
  row("Edit15", "TEdit", "GroupBox5", {252, 56, 79, 21}, "2");
  label("Label17", "GroupBox5", 354, 52, "a(Air)=0.09 K/atm");
  row("GroupBox4", "TGroupBox", "control", {3, 240, 529, 65}, "test");
  label("Label9", "GroupBox4", 27, 16, "jq=");
  row("Edit9", "TEdit", "GroupBox4", {53, 13, 92, 21}, "0");
  label("Label10", "GroupBox4", 27, 38, "h=");
  row("Edit10", "TEdit", "GroupBox4", {53, 35, 92, 21}, "0");
  row("BitBtn2", "TBitBtn", "GroupBox4", {187, 24, 75, 25}, "Tets");
  label("Label11", "GroupBox4", 307, 32, "Temp=");
  row("Edit11", "TEdit", "GroupBox4", {347, 29, 92, 21}, "");
}

void WindowTest::controlsStandWhereTheLayoutPutsThem() {
  QFETCH(QString, name);
  QFETCH(QString, className);
  QFETCH(QString, parent);
  QFETCH(QRect, bounds);
  QFETCH(QString, text);

  auto* widget = Form2->findChild<QWidget*>(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(QString(widget->metaObject()->className()), className);
  QCOMPARE(widget->parentWidget()->objectName(), parent);
  QCOMPARE(widget->pos(), bounds.topLeft());
  if (bounds.width() >= 0) QCOMPARE(widget->size(), bounds.size());
  if (auto* edit = qobject_cast<TEdit*>(widget)) QCOMPARE(edit->Text(), text);
  if (auto* label = qobject_cast<TLabel*>(widget)) {
    QCOMPARE(label->Caption(), text);
    QCOMPARE(label->size(), label->sizeHint());  // sized to its text
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) QCOMPARE(button->text(), text);
  if (auto* group = qobject_cast<QGroupBox*>(widget)) QCOMPARE(group->title(), text);
}

void WindowTest::alignedGroupsFollowTheirPage() {
  auto* page1 = Find<TTabSheet>("page1");
  auto* control = Find<TTabSheet>("control");
  auto* inputs = Find<TGroupBox>("GroupBox2");
  auto* outputs = Find<TGroupBox>("GroupBox3");
  auto* temp = Find<TGroupBox>("GroupBox1");
  auto* refraction = Find<TGroupBox>("GroupBox5");
  QCOMPARE(Form2->size(), QSize(558, 335));
  QCOMPARE(Find<TPageControl>("pagec")->geometry(), Form2->rect());
  QCOMPARE(inputs->title(), QString("Inputs"));
  QCOMPARE(outputs->title(), QString("Outputs"));
  QCOMPARE(inputs->geometry(), QRect(0, 0, page1->width(), 217));
  QCOMPARE(outputs->geometry(), QRect(0, page1->height() - 91, page1->width(), 91));
  QCOMPARE(temp->geometry(), QRect(0, 0, control->width(), 121));
  QCOMPARE(refraction->geometry(), QRect(0, 121, control->width(), 80));
  QCOMPARE(refraction->title(), QString("Air refractive index"));

  Form2->resize(700, 400);
  QCOMPARE(inputs->width(), page1->width());
  QCOMPARE(outputs->geometry().bottom(), page1->height() - 1);
  QCOMPARE(Find<TEdit>("Edit5")->isReadOnly(), true);
}

// Run on a screen of CALDEOR_EXPECTED_SCALE percent (144 or 192 DPI): the pixels are scaled,
// and the window keeps its size, its font and, with the layout tests, every control's place.
void WindowTest::screenScaleLeavesTheLayout() {
  const QString percent = qEnvironmentVariable("CALDEOR_EXPECTED_SCALE");
  if (percent.isEmpty()) QSKIP("CALDEOR_EXPECTED_SCALE names the screen's scale in percent");
  QCOMPARE(qRound(Form2->devicePixelRatioF() * 100), percent.toInt());
  QCOMPARE(Form2->size(), QSize(558, 335));
  QCOMPARE(Form2->font().pixelSize(), 11);
  QCOMPARE(Find<TEdit>("Edit4")->geometry(), QRect(126, 25, 58, 21));
}

void WindowTest::enterInAnyInputRunsLikeAClick_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("key");
  QTest::newRow("Return in the pressure box") << "Edit16" << int(Qt::Key_Return);
  QTest::newRow("keypad Enter in the pressure box") << "Edit16" << int(Qt::Key_Enter);
  QTest::newRow("Return in the flux box") << "Edit4" << int(Qt::Key_Return);
  QTest::newRow("Return in the read-only result box") << "Edit5" << int(Qt::Key_Return);
}

void WindowTest::enterInAnyInputRunsLikeAClick() {
  QFETCH(QString, box);
  QFETCH(int, key);
  Type("Edit4", "500");
  Type("Edit12", "0.0050");
  Type("Edit17", "0.002");
  TEdit* target = Find<TEdit>(qPrintable(box));
  target->setFocus();
  QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(TextOf("Edit5"), QString("500.6"));
  QCOMPARE(TextOf("Edit12"), QString("0.005"));
  QCOMPARE(TextOf("Edit16"), QString("1"));
  QCOMPARE(TextOf("Edit17"), QString("0.002"));
  QCOMPARE(TextOf("Label26"), kWall);
  QCOMPARE(LastRun.JQ, 500.0);

  // The same inputs through a click give the same texts.
  const QString byKey = TextOf("Edit5") + TextOf("Label26");
  Type("Edit12", "0.0050");
  ClickRun();
  QCOMPARE(TextOf("Edit5") + TextOf("Label26"), byKey);
}

void WindowTest::surfaceTemperatureBoxRefusesTyping() {
  TEdit* edit5 = Find<TEdit>("Edit5");
  edit5->setFocus();
  QTest::keyClicks(edit5, "123");
  QTest::keyClick(edit5, Qt::Key_Backspace);
  QCOMPARE(edit5->Text(), QString());
  ClickRun();
  QCOMPARE(edit5->Text(), QString("306.3"));
  QTest::keyClick(edit5, Qt::Key_Backspace);
  QCOMPARE(edit5->Text(), QString("306.3"));
}

void WindowTest::tabVisitsTheInputsInTheirOrder() {
  Find<TEdit>("Edit4")->setFocus();
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit4"));
  for (const char* next : {"BitBtn1", "Edit12", "Edit16", "Edit17", "Edit5"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
  }
}

// Within a group by each control's tab order, and the groups by theirs: "Temp" (0), "test" (1),
// "Air refractive index" (2). Only the program can show the page.
void WindowTest::tabVisitsTheCalibrationPageGroupByGroup() {
  Form2->pagec->SetActivePage(Form2->control);
  Find<TEdit>("Edit1")->setFocus();
  QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit1"));
  for (const char* next : {"Edit2", "Edit3", "Edit6", "Edit7", "Edit8", "BitBtn3", "Edit9",
                           "Edit10", "BitBtn2", "Edit11", "Edit13", "Edit14", "Edit15", "Edit18"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString(next));
  }
  Form2->pagec->SetActivePage(Form2->page1);
}

void WindowTest::badInputShowsTheErrorBoxAndTheWindowGoesOn_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("surfaceTemperature");  // Edit5 after the failure
  QTest::newRow("letters in the height") << "Edit12"
                                         << "abc"
                                         << "'abc' is not a valid floating point value."
                                         << "345.2";
  QTest::newRow("empty flux") << "Edit4"
                              << ""
                              << "'' is not a valid floating point value."
                              << "";
  QTest::newRow("angle beyond the double range") << "Edit17"
                                                 << "1E400"
                                                 << "Floating point overflow."
                                                 << "345.2";
}

void WindowTest::badInputShowsTheErrorBoxAndTheWindowGoesOn() {
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, surfaceTemperature);
  Type("Edit4", "100");
  Type("Edit12", "0.0004");
  Type(qPrintable(box), text);
  ClickRun();

  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, Application->Title());
  QCOMPARE(boxes[0].text, message);
  QCOMPARE(boxes[0].icon, QMessageBox::Critical);
  QCOMPARE(boxes[0].buttons.size(), 1);
  QCOMPARE(TextOf("Edit5"), surfaceTemperature);
  QCOMPARE(TextOf("Label26"), QString());  // no sentence from a failed run
  QCOMPARE(TextOf(qPrintable(box)), text);

  // The window goes on: mend the box and run again.
  Type(qPrintable(box), box == "Edit4" ? "100" : "0.001");
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit5"), QString("345.2"));
  QVERIFY(TextOf("Label26").startsWith("Light Beam hits the "));
}

void WindowTest::calibrationButtonsChangeTheModelAndTest() {
  Find<TEdit>("Edit14")->SetText(" 0.50");
  ClickOnCalibrationPage("BitBtn3");
  QCOMPARE(TextOf("Label22"), QString(" 0.50"));
  QCOMPARE(TextOf("Edit14"), QString(" 0.50"));
  QCOMPARE(Parameters.Pmin, 0.5);
  Type("Edit16", "0.4");
  ClickRun();
  QCOMPARE(TextOf("Edit16"), QString("0.5"));

  ClickOnCalibrationPage("BitBtn2");
  QCOMPARE(TextOf("Edit11"), QString("306.324"));
  Find<TEdit>("Edit9")->SetText("100");
  Find<TEdit>("Edit10")->SetText("0.01");
  ClickOnCalibrationPage("BitBtn2");
  QVERIFY2(TextOf("Edit11").startsWith("340.554074485"), qPrintable(TextOf("Edit11")));
  QCOMPARE(LastRun.JQ, 0.0);  // the test stores nothing
}

void WindowTest::badCalibrationBoxKeepsEarlierChanges() {
  Find<TEdit>("Edit1")->SetText("300");
  Find<TEdit>("Edit13")->SetText("a lot");
  ClickOnCalibrationPage("BitBtn3");
  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, QString("'a lot' is not a valid floating point value."));
  QCOMPARE(Parameters.T0, 300.0);
  QCOMPARE(Parameters.a, 0.1321);

  // A zero alpha is accepted and fails the next Run.
  Find<TEdit>("Edit13")->SetText("0.1321");
  Find<TEdit>("Edit3")->SetText("0");
  ClickOnCalibrationPage("BitBtn3");
  ExpectNoBox();
  Type("Edit4", "100");
  ClickRun();
  const auto failures = watcher_->Take();
  QCOMPARE(failures.size(), 1);
  QCOMPARE(failures[0].text, QString("Floating point division by zero."));
}

namespace {

// Whether the C library knows the locale the test runs under; the test's own judge of that,
// apart from the window's reading of it. Windows has every locale: its user's regional settings
// name one (under wine, the one LC_ALL or LANG names).
bool LocaleInstalled([[maybe_unused]] const QByteArray& name) {
#ifdef _WIN32
  return true;
#else
  locale_t found = newlocale(LC_ALL_MASK, name.constData(), locale_t(nullptr));
  if (found == locale_t(nullptr)) return false;
  freelocale(found);
  return true;
#endif
}

}  // namespace

void WindowTest::commaLocaleReadsAndWritesCommas() {
  if (qEnvironmentVariable("CALDEOR_EXPECTED_SEPARATOR") != ",") {
    QSKIP("runs where CALDEOR_EXPECTED_SEPARATOR is ','");
  }
  const QByteArray locale = qgetenv("LC_ALL");
  if (!LocaleInstalled(locale)) QSKIP(qPrintable("the locale " + locale + " is not installed"));
  QCOMPARE(Application->DecimalSeparator(), QString(","));
  QCOMPARE(TextOf("Edit1"), QString("306,324"));
  QCOMPARE(TextOf("Edit14"), QString("0,3"));
  QCOMPARE(TextOf("Label22"), QString("0,3"));
  Type("Edit4", "12,5");
  Type("Edit12", "0,0025");
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit5"), QString("311,2"));
  QCOMPARE(TextOf("Edit12"), QString("0,003"));
  // A comma in scientific notation: 1.5E20 is above 1000, so the flux is clamped.
  Type("Edit4", "1,5E20");
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit4"), QString("1000"));
  QCOMPARE(TextOf("Edit5"), QString("694,9"));
  Type("Edit4", "12.5");
  ClickRun();
  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, QString("'12.5' is not a valid floating point value."));
}

// Run under a locale named by LC_ALL with the separator its LC_NUMERIC gives in
// CALDEOR_EXPECTED_SEPARATOR: Qt's own tables would give another for some of them (U+066B for
// ar_SA, "." for a locale made with localedef).
void WindowTest::decimalSeparatorIsTheCLibrarys() {
  const QString expected = qEnvironmentVariable("CALDEOR_EXPECTED_SEPARATOR");
  if (expected.isEmpty()) QSKIP("CALDEOR_EXPECTED_SEPARATOR names the locale's separator");
  const QByteArray locale = qgetenv("LC_ALL");
  if (!LocaleInstalled(locale)) QSKIP(qPrintable("the locale " + locale + " is not installed"));
  QCOMPARE(Application->DecimalSeparator(), expected);
  QCOMPARE(TextOf("Edit1"), "306" + expected + "324");
  QCOMPARE(TextOf("Label22"), "0" + expected + "3");
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit5"), "306" + expected + "3");
}

void WindowTest::errorBoxCaptionIsTheApplicationTitle() {
  const QString expected = qEnvironmentVariable("CALDEOR_EXPECTED_TITLE");
  if (expected.isEmpty()) QSKIP("CALDEOR_EXPECTED_TITLE names the title this executable gives");
  QCOMPARE(Application->Title(), expected);
  Type("Edit4", "x");
  ClickRun();
  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, expected);
  QCOMPARE(Form2->windowTitle(), QString("Caldeor"));  // the window keeps its own caption
}

void WindowTest::noKeyShowsTheCalibrationPage_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("onTabBar");  // pressed with the tab itself focused
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false;
  QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab)
                                  << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
  QTest::newRow("Ctrl+PageDown") << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << false;
  QTest::newRow("Ctrl+PageUp") << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << false;
  QTest::newRow("Right on the tab") << int(Qt::Key_Right) << int(Qt::NoModifier) << true;
  QTest::newRow("End on the tab") << int(Qt::Key_End) << int(Qt::NoModifier) << true;
}

void WindowTest::noKeyShowsTheCalibrationPage() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, onTabBar);
  auto* pages = Find<TPageControl>("pagec");
  QWidget* target = Find<TEdit>("Edit4");
  if (onTabBar) target = pages->tabBar();
  target->setFocus();
  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(pages->currentWidget()->objectName(), QString("page1"));
}

// Start-up, one Run and shutdown: the memory check runs just this one.
void WindowTest::oneRunFromStartToShutdown() {
  Type("Edit4", "500");
  Type("Edit12", "0.005");
  QTest::keyClick(Find<TEdit>("Edit12"), Qt::Key_Return);
  QVERIFY(TextOf("Label26").startsWith("Light Beam hits the "));
  QVERIFY(!TextOf("Edit5").isEmpty());
}

void WindowTest::everyBoxIsNamedByItsLabel_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("name");
  const std::pair<const char*, const char*> rows[] = {
      {"Edit4", "0<= JQ(W/m^2)="},
      {"Edit12", "0< h(m)="},
      {"Edit16", "<= P(atm)="},
      {"Edit17", "0<= Teta(rad)="},
      {"Edit5", "Ts(K)="},
      {"Edit1", "T0(K)="},
      {"Edit3", "alpha(w/m2K)="},
      {"Edit2", "hDa(m)="},
      {"Edit8", "hDb(m)="},
      {"Edit6", "hAa(K)="},
      {"Edit7", "hAb(K)="},
      {"Edit13", "a(K/atm)="},
      {"Edit18", "b(K/atm2)="},
      {"Edit14", "Pmin(atm)="},
      {"Edit15", "PMax(atm)="},
      {"Edit9", "jq="},
      {"Edit10", "h="},
      {"Edit11", "Temp="},
  };
  for (const auto& [box, name] : rows) QTest::newRow(box) << box << name;
}

void WindowTest::everyBoxIsNamedByItsLabel() {
  QFETCH(QString, box);
  QFETCH(QString, name);
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(Form2->findChild<TEdit*>(box));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::EditableText);
  QCOMPARE(accessible->text(QAccessible::Name), name);
}

namespace {

// The accessibility events of one control, caught while the test runs.
QList<QAccessible::Event> announced;
QObject* announcer = nullptr;

void CatchAccessibilityEvent(QAccessibleEvent* event) {
  if (event->object() == announcer) announced << event->type();
}

}  // namespace

void WindowTest::outcomeIsAnnouncedWhenItChanges() {
  announced.clear();
  announcer = Find<TLabel>("Label26");
  // As when a screen reader listens: the platform's accessibility bridge is switched on.
  QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
  QVERIFY(bridge != nullptr);
  bridge->setActive(true);
  QAccessible::installUpdateHandler(CatchAccessibilityEvent);
  ClickRun();
  QAccessible::installUpdateHandler(nullptr);
  bridge->setActive(false);
  QCOMPARE(TextOf("Label26"), kWall);
  QVERIFY(announced.contains(QAccessible::Alert));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(announcer);
  QCOMPARE(accessible->text(QAccessible::Name), kWall);
}

namespace {

const QString kNotANumber = "' is not a valid floating point value.";
const QChar kIsolate(0x2068);     // FIRST STRONG ISOLATE
const QChar kEndIsolate(0x2069);  // POP DIRECTIONAL ISOLATE
const QChar kEllipsis(0x2026);

QString Repeated(const QString& text, int times) { return text.repeated(times); }

// The note under a shortened quotation, worded as the window words it.
QString LeftOutNote(qsizetype length, qsizetype leftOut) {
  return QStringLiteral(
             "\n\nThe text is %1 characters long; %2 of them are left out at \"\u2026\".")
      .arg(length)
      .arg(leftOut);
}

}  // namespace

void WindowTest::errorBoxQuotesTheTypedTextForDisplay_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");  // the whole text of the box
  const QString ones60 = Repeated("1", 60);
  QTest::newRow("markup appears as typed") << "<b>1</b>"
                                           << "'<b>1</b>" + kNotANumber;
  QTest::newRow("an entity appears as typed") << "&amp;"
                                              << "'&amp;" + kNotANumber;
  QTest::newRow("a NUL byte is quoted whole") << QString::fromUtf8(
                                                     "1\0"
                                                     "2",
                                                     3)
                                              << "'" +
                                                     QString::fromUtf8(
                                                         "1\0"
                                                         "2",
                                                         3) +
                                                     kNotANumber;
  QTest::newRow("a comma in scientific notation, point locale") << "1,5E20"
                                                                << "'1,5E20" + kNotANumber;
  QTest::newRow("a right-to-left override is isolated")
      << "\u202E1.5" << QString("'") + kIsolate + "\u202E1.5" + kEndIsolate + kNotANumber;
  QTest::newRow("Arabic-Indic digits are isolated")
      << "\u0661\u0662" << QString("'") + kIsolate + "\u0661\u0662" + kEndIsolate + kNotANumber;
  // An isolate end typed without its start would close the quotation's isolate early.
  QTest::newRow("a stray isolate end gets a start of its own")
      << "\u20691" << QString("'") + kIsolate + kIsolate + "\u20691" + kEndIsolate + kNotANumber;
  QTest::newRow("an isolate left open is closed")
      << "\u20671" << QString("'") + kIsolate + "\u20671" + kEndIsolate + kEndIsolate + kNotANumber;
  // 160 characters are shown whole, 161 are not.
  QTest::newRow("160 characters shown whole") << Repeated("1", 159) + "x"
                                              << "'" + Repeated("1", 159) + "x" + kNotANumber;
  QTest::newRow("161 characters shortened")
      << Repeated("1", 160) + "x"
      << "'" + ones60 + kEllipsis + Repeated("1", 59) + "x" + kNotANumber + LeftOutNote(161, 41);
  QTest::newRow("two-byte characters counted as characters")
      << Repeated("\u00e9", 300)
      << "'" + Repeated("\u00e9", 60) + kEllipsis + Repeated("\u00e9", 60) + kNotANumber +
             LeftOutNote(300, 180);
  QTest::newRow("characters beyond 16 bits counted once")
      << Repeated("\U0001F600", 200) + "x"
      << "'" + Repeated("\U0001F600", 60) + kEllipsis + Repeated("\U0001F600", 59) + "x" +
             kNotANumber + LeftOutNote(201, 81);
  QTest::newRow("a long right-to-left text shortened and isolated")
      << Repeated("\u0661", 200)
      << QString("'") + kIsolate + Repeated("\u0661", 60) + kEllipsis + Repeated("\u0661", 60) +
             kEndIsolate + kNotANumber + LeftOutNote(200, 80);
}

void WindowTest::errorBoxQuotesTheTypedTextForDisplay() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  Paste("Edit4", typed);
  QCOMPARE(TextOf("Edit4"), typed);
  ClickRun();
  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, shown);
  QCOMPARE(boxes[0].format, Qt::PlainText);
}

void WindowTest::pastedTextIsKeptWholeAndShownShortened_data() {
  QTest::addColumn<int>("digits");  // then one letter
  QTest::addColumn<bool>("byKeys");
  // Qt's line edit keeps 32767 characters unless told otherwise.
  QTest::newRow("just beyond 32767 characters, pasted with Ctrl+V") << 32767 << true;
  // Qt's own paste keeps an undo step for every character, which for megabytes takes gigabytes;
  // the box is filled at once instead, to see the error box cope. The line edit's own layout of
  // such a text is slow and large, so the 50 MB run is a test of its own
  // (CALDEOR_LARGE_PASTE_CHARACTERS).
  const int large = qEnvironmentVariableIsSet("CALDEOR_LARGE_PASTE_CHARACTERS")
                        ? qEnvironmentVariableIntValue("CALDEOR_LARGE_PASTE_CHARACTERS")
                        : 5 * 1000 * 1000;
  QTest::addRow("%d characters", large) << large - 1 << false;
}

void WindowTest::pastedTextIsKeptWholeAndShownShortened() {
  QFETCH(int, digits);
  QFETCH(bool, byKeys);
  const QString typed = QString(digits, '7') + "x";
  if (byKeys) {
    Paste("Edit12", typed);
  } else {
    Find<TEdit>("Edit12")->SetText(typed);
  }
  QCOMPARE(TextOf("Edit12").size(), typed.size());
  ClickRun();
  const auto boxes = watcher_->Take();
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].text, "'" + QString(60, '7') + kEllipsis + QString(59, '7') + "x" +
                              kNotANumber + LeftOutNote(digits + 1, digits + 1 - 120));
  QCOMPARE(TextOf("Edit12").size(), typed.size());
}

void WindowTest::fluxTypedAsZeroStaysAsTyped_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("0.0") << "0.0";
  QTest::newRow("-0, equal to the lower bound") << "-0";
  QTest::newRow("-0.000") << "-0.000";
  QTest::newRow("0e5") << "0e5";
  QTest::newRow("1000.0, the upper bound") << "1000.0";
}

void WindowTest::fluxTypedAsZeroStaysAsTyped() {
  QFETCH(QString, typed);
  Type("Edit4", typed);
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit4"), typed);
  // 0 / 2.5732 + 306.324 and 1000 / 2.5732 + 306.324 = 694.945..., to 0.1 K
  QCOMPARE(TextOf("Edit5"), QString(typed.startsWith("1000") ? "694.9" : "306.3"));
}

void WindowTest::applicationTitleLowerCasesByUnicode_data() {
  QTest::addColumn<QString>("startedAs");
  QTest::addColumn<QString>("title");
  QTest::newRow("cut at the first dot") << "Heat.Tool.EXE"
                                        << "Heat";
  QTest::newRow("ASCII capitals") << "OPTICS.EXE"
                                  << "Optics";
  QTest::newRow("an accented capital") << "H\u00c9AT.EXE"
                                       << "H\u00e9at";
  QTest::newRow("Cyrillic") << "\u041f\u0420\u0418\u0412\u0415\u0422.exe"
                            << "\u041f\u0440\u0438\u0432\u0435\u0442";
  QTest::newRow("the first character stays lower case") << "\u00e9COLE.EXE"
                                                        << "\u00e9cole";
  QTest::newRow("a first character beyond 16 bits") << "\U0001D400AB.exe"
                                                    << "\U0001D400ab";
  QTest::newRow("the directory is not part of it") << "/opt/Some.Dir/OPTICS.EXE"
                                                   << "Optics";
  QTest::newRow("no dot") << "caldeor"
                          << "caldeor";
  QTest::newRow("a leading dot leaves nothing") << ".hidden"
                                                << "";
}

void WindowTest::applicationTitleLowerCasesByUnicode() {
  QFETCH(QString, startedAs);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitle(startedAs), title);
}

void WindowTest::readOnlyBoxRefusesAssistiveTechnology_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("changes");
  for (const char* how : {"value", "insert", "replace", "delete"}) {
    QTest::addRow("read-only Edit5, %s", how) << "Edit5" << how << false;
    QTest::addRow("writable Edit4, %s", how) << "Edit4" << how << true;
  }
}

void WindowTest::readOnlyBoxRefusesAssistiveTechnology() {
  QFETCH(QString, box);
  QFETCH(QString, how);
  QFETCH(bool, changes);
  ClickRun();  // Edit5 now holds "306.3"
  const QString before = TextOf(qPrintable(box));
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(Find<TEdit>(qPrintable(box)));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->state().readOnly, !changes);
  QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
  if (how == "value") {
    accessible->setText(QAccessible::Value, "9");
    if (QAccessibleValueInterface* value = accessible->valueInterface()) value->setCurrentValue(9);
  } else {
    QVERIFY(editable != nullptr);
    if (how == "insert") editable->insertText(0, "9");
    if (how == "replace") editable->replaceText(0, 1, "9");
    if (how == "delete") editable->deleteText(0, 1);
  }
  QCOMPARE(TextOf(qPrintable(box)) != before, changes);
}

namespace {

// Every object reachable in the accessibility tree below an interface.
void CollectAccessible(QAccessibleInterface* node, QSet<QObject*>& found, int depth = 0) {
  if (node == nullptr || depth > 20) return;
  if (node->object() != nullptr) found.insert(node->object());
  for (int i = 0; i < node->childCount(); ++i) CollectAccessible(node->child(i), found, depth + 1);
}

}  // namespace

void WindowTest::hiddenPageIsOutOfReach() {
  const char* const hidden[] = {"GroupBox1", "Edit1",  "Edit3", "BitBtn3", "GroupBox5", "Edit13",
                                "Edit14",    "Edit15", "Edit9", "Edit10",  "BitBtn2",   "Edit11"};
  QSet<QObject*> reachable;
  CollectAccessible(QAccessible::queryAccessibleInterface(Form2), reachable);
  QVERIFY(reachable.contains(Find<TEdit>("Edit4")));  // the walk does reach the shown page
  for (const char* name : hidden) {
    QWidget* widget = Find<QWidget>(name);
    QVERIFY2(!reachable.contains(widget), name);
    // Enabled, as the layout has them, but taking no focus and offering no action.
    QVERIFY2(widget->isEnabled(), name);
    QVERIFY2(widget->focusPolicy() == Qt::NoFocus, name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY2(accessible != nullptr, name);
    if (QAccessibleActionInterface* actions = accessible->actionInterface()) {
      QVERIFY2(actions->actionNames().isEmpty(), name);
    }
  }

  // Tab and Shift+Tab go round the shown page only.
  Find<TEdit>("Edit4")->setFocus();
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    for (int i = 0; i < 20; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QVERIFY(QApplication::focusWidget() != nullptr);
      QVERIFY2(!Form2->control->isAncestorOf(QApplication::focusWidget()),
               qPrintable(QApplication::focusWidget()->objectName()));
    }
  }

  // Pressing the buttons, focusing them or changing a box through the accessibility interfaces
  // does nothing.
  Find<TEdit>("Edit14")->SetText("0.5");
  Find<TEdit>("Edit9")->SetText("100");
  Find<TEdit>("Edit10")->SetText("0.01");
  for (const char* button : {"BitBtn3", "BitBtn2"}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find<TBitBtn>(button));
    QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  }
  QCOMPARE(TextOf("Label22"), QString("0.3"));
  QCOMPARE(Parameters.Pmin, 0.3);
  QCOMPARE(TextOf("Edit11"), QString());
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find<TEdit>("Edit14"));
  QVERIFY(box != nullptr && box->editableTextInterface() != nullptr);
  box->setText(QAccessible::Value, "9");
  box->editableTextInterface()->insertText(0, "9");
  box->editableTextInterface()->replaceText(0, 1, "9");
  box->editableTextInterface()->deleteText(0, 1);
  box->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  QCOMPARE(TextOf("Edit14"), QString("0.5"));
  QVERIFY(!Form2->control->isAncestorOf(QApplication::focusWidget()));

  // Shown by the program, the page is reachable again, and the page it replaces is not.
  Form2->pagec->SetActivePage(Form2->control);
  reachable.clear();
  CollectAccessible(QAccessible::queryAccessibleInterface(Form2), reachable);
  QVERIFY(reachable.contains(Find<TEdit>("Edit1")));
  QVERIFY(!reachable.contains(Find<TEdit>("Edit4")));
  QCOMPARE(Find<TEdit>("Edit14")->focusPolicy(), Qt::StrongFocus);
  QCOMPARE(Find<TBitBtn>("BitBtn3")->focusPolicy(), Qt::StrongFocus);
  QCOMPARE(Find<TEdit>("Edit4")->focusPolicy(), Qt::NoFocus);
  QAccessibleInterface* change = QAccessible::queryAccessibleInterface(Find<TBitBtn>("BitBtn3"));
  QVERIFY(
      change->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  change->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(TextOf("Label22"), QString("0.5"));
  Form2->pagec->SetActivePage(Form2->page1);
  QCOMPARE(Find<TEdit>("Edit4")->focusPolicy(), Qt::StrongFocus);
}

// The page's tab stays hidden, yet its two commands are part of the window: a click on a button
// runs its command as on a page that is shown, with its texts and its error boxes.
void WindowTest::hiddenPageButtonsRunTheirCommandsWhenClicked_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QStringList>("boxes");  // box, text, box, text ...
  QTest::addColumn<QString>("shown");      // a control and the text it shows afterwards
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("message");  // the error box's text, or empty for none
  QTest::newRow("Change copies Pmin and its text as typed")
      << "BitBtn3" << QStringList{"Edit14", " 0.50"} << "Label22"
      << " 0.50"
      << "";
  QTest::newRow("Change stops at a box that is not a number")
      << "BitBtn3" << QStringList{"Edit1", "300", "Edit15", "lots"} << "Label23"
      << "2"
      << "'lots' is not a valid floating point value.";
  QTest::newRow("Tets with the initial texts") << "BitBtn2" << QStringList{} << "Edit11"
                                               << "306.324"
                                               << "";
  QTest::newRow("Tets at flux 100, height 0.01")
      << "BitBtn2" << QStringList{"Edit9", "100", "Edit10", "0.01"} << "Edit11"
      << "340.554074485"
      << "";
  QTest::newRow("Tets names the height when both boxes are bad")
      << "BitBtn2" << QStringList{"Edit9", "jq", "Edit10", "h"} << "Edit11"
      << ""
      << "'h' is not a valid floating point value.";
}

void WindowTest::hiddenPageButtonsRunTheirCommandsWhenClicked() {
  QFETCH(QString, button);
  QFETCH(QStringList, boxes);
  QFETCH(QString, shown);
  QFETCH(QString, expected);
  QFETCH(QString, message);
  for (qsizetype i = 0; i + 1 < boxes.size(); i += 2) {
    Find<TEdit>(qPrintable(boxes[i]))->SetText(boxes[i + 1]);
  }
  QVERIFY(!Form2->control->isVisible());
  Find<TBitBtn>(qPrintable(button))->click();

  QVERIFY(!Form2->control->isVisible());  // the click does not show the page
  QVERIFY2(TextOf(qPrintable(shown)).startsWith(expected), qPrintable(TextOf(qPrintable(shown))));
  if (expected.isEmpty()) QCOMPARE(TextOf(qPrintable(shown)), expected);
  const auto errorBoxes = watcher_->Take();
  QCOMPARE(errorBoxes.size(), message.isEmpty() ? 0 : 1);
  if (!message.isEmpty()) {
    QCOMPARE(errorBoxes[0].title, Application->Title());
    QCOMPARE(errorBoxes[0].text, message);
  }
  if (button == "BitBtn3" && message.isEmpty()) QCOMPARE(Parameters.Pmin, 0.5);
  if (button == "BitBtn3" && !message.isEmpty()) {
    QCOMPARE(Parameters.T0, 300.0);  // read before the bad box
    QCOMPARE(Parameters.Pmax, 2.0);
  }
  QCOMPARE(LastRun.JQ, 0.0);  // neither command stores a run
}

void WindowTest::pagesHaveTheSheetSizeFromCreation() {
  // The page control fills the 558 x 335 client area; a sheet is that less 4 px left, right and
  // below and the 24 px row of tabs. The groups follow from the sheet: "Outputs", 91 high and
  // aligned to the bottom, stands at 307 - 91 = 216.
  const auto check = [](TForm2& form) {
    QCOMPARE(form.page1->size(), QSize(550, 307));
    QCOMPARE(form.control->size(), QSize(550, 307));
    QCOMPARE(form.GroupBox2->geometry(), QRect(0, 0, 550, 217));
    QCOMPARE(form.GroupBox3->geometry(), QRect(0, 216, 550, 91));
    QCOMPARE(form.GroupBox1->geometry(), QRect(0, 0, 550, 121));
    QCOMPARE(form.GroupBox5->geometry(), QRect(0, 121, 550, 80));
    QCOMPARE(form.GroupBox4->geometry(), QRect(3, 240, 529, 65));
  };
  TForm2 created;  // never shown
  check(created);
  if (QTest::currentTestFailed()) return;
  check(*Form2);
  QCOMPARE(Form2->page1->mapTo(Form2, QPoint(0, 0)), QPoint(4, 24));
}

void WindowTest::runLeavesABoxThatKeepsItsTextAlone() {
  // Run writes back "1" into the pressure box the user typed "1" into: the box is not touched,
  // so the user's undo history stays; the height box gets a new text and loses it, as any box
  // whose text the program sets.
  Type("Edit16", "1");
  Type("Edit12", "0.0050");
  QVERIFY(Find<TEdit>("Edit16")->isUndoAvailable());
  QVERIFY(Find<TEdit>("Edit12")->isUndoAvailable());
  ClickRun();
  ExpectNoBox();
  QCOMPARE(TextOf("Edit16"), QString("1"));
  QCOMPARE(TextOf("Edit12"), QString("0.005"));
  QVERIFY(Find<TEdit>("Edit16")->isUndoAvailable());
  QVERIFY(!Find<TEdit>("Edit12")->isUndoAvailable());
}

void WindowTest::commandsReachControlsByTheirNames() {
  FormTextBoxes boxes(Form2);
  for (const char* name :
       {"Edit1", "Edit4", "Edit9", "Edit10", "Edit18", "Label22", "Label23", "Label26"}) {
    boxes.SetText(name, "7\xc3\xa9");
    QCOMPARE(TextOf(name), QString("7\u00e9"));
    QCOMPARE(boxes.Text(name), std::string("7\xc3\xa9"));
  }
  // Names the commands never use are a programming fault, not some other control.
  for (const char* name : {"Edit0", "Edit19", "Edit01", "Edit", "Edit4x", "edit4", "Label21",
                           "Label260", "Label", "BitBtn1", ""}) {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, boxes.Text(name));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, boxes.SetText(name, "1"));
  }
}

// One box and one label given texts in turn, ASCII and not, each one equal to, a prefix of or
// longer than the one before: each reads back as written, in UTF-8 and as the control shows it.
void WindowTest::textsPassThroughTheBoxesUnchanged() {
  FormTextBoxes boxes(Form2);
  const char* const texts[] = {
      "12.5",
      "12.5",
      "12.50",
      "12.5",
      "",
      "",
      "0",
      "\xc3\xa9",
      "e",
      "\xc3\xa9",
      "7\xc3\xa9",
      "7e",
      "1,5",
      "\xe2\x88\x92"
      "1",
      "-1",
      "-1",
  };
  for (const char* name : {"Edit12", "Label26"}) {
    for (const char* text : texts) {
      boxes.SetText(name, text);
      QCOMPARE(boxes.Text(name), std::string(text));
      QCOMPARE(TextOf(name), QString::fromUtf8(text));
    }
  }
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  PrepareApplication();  // as the program starts
  WindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
