// SPDX-License-Identifier: GPL-3.0-or-later
// Tens of thousands of random user actions on the real window, with texts chosen to sit on
// every bound and half step, or to be as hostile as a user can type. After each action the
// window must be in a state its commands allow. Replay a failure with CALDEOR_SOAK_SEED.
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <array>
#include <cmath>
#include <random>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/rounding.h"
#include "modal_box_watcher.h"
#include "platform/TApplication.h"
#include "quiet_offscreen.h"
#include "ui/Unit2.h"
#include "ui/program.h"

using namespace caldeor;

namespace {

const char* const kMainInputs[] = {"Edit4", "Edit12", "Edit16", "Edit17"};
// The calibration boxes in the order start-up fills them.
const auto kCalibration = [] {
  std::array<const char*, std::size(kCalibrationTable)> controls{};
  for (size_t i = 0; i < controls.size(); ++i) controls[i] = kCalibrationTable[i].control;
  return controls;
}();
const char* const kTestInputs[] = {"Edit9", "Edit10"};
const char* const kAllTexts[] = {"Edit4",  "Edit12", "Edit16", "Edit17", "Edit5",   "Label26",
                                 "Edit1",  "Edit3",  "Edit2",  "Edit6",  "Edit8",   "Edit7",
                                 "Edit13", "Edit18", "Edit14", "Edit15", "Label22", "Label23",
                                 "Edit9",  "Edit10", "Edit11"};
// What start-up shows in calibration box `index`, as a user would type it back.
QString DefaultText(size_t index) {
  return QString::fromStdString(FormatNumber(kCalibrationTable[index].defaultValue, "."));
}

const QString kWall = "Light Beam hits the wall";
const QString kFloor = "Light Beam hits the Floor";

// Texts near every bound and half step of the four inputs, and of the calibration.
const char* const kEdgeNumbers[] = {
    "0",        "-0",        "1000",     "1000.0000001", "999.95",
    "-1e-300",  "0.001",     "0.0005",   "0.0015",       "0.0025",
    "1.9995",   "2",         "2.0005",   "0.3",          "0.295",
    "0.305",    "0.2949999", "1.995",    "2.005",        "0.05",
    "0.000005", "0.000015",  "0.049995", "0.050005",     "1e-5",
    "5E-6",     "1e3",       "  12.5  ", "+7",           ".5",
    "3.",       "1E308",     "-1E308",   "1e-320",       "9.999999999999999e22",
};
const char* const kHostile[] = {
    "",
    " ",
    "\t1",
    "1\t",
    "abc",
    "1,5",
    "1..2",
    "1e",
    "e1",
    "0x10",
    "inf",
    "nan",
    "1E400",
    "1E5000",
    "-1E400",
    "1e-5000",
    "\xef\xbc\x91\xef\xbc\x92",
    "\xd9\xa1\xd9\xa2",
    "\x01",
    "1\n",
    "%s%n",
    "<b>1</b>",
    "\xe2\x80\x8b"
    "1",
    "1 000",
};
const char* const kCalibrationExtremes[] = {"0",      "-1",     "-306", "1e-10", "-1e-10", "1e300",
                                            "1e-300", "1e-320", "5",    "0.5",   "100"};

class Generator {
 public:
  explicit Generator(uint64_t seed) : random_(seed) {}

  uint64_t Below(uint64_t n) { return random_() % n; }
  bool Chance(int percent) { return Below(100) < static_cast<uint64_t>(percent); }
  template <class T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

  QString InputText() {
    const uint64_t kind = Below(1000);
    if (kind < 5) return LongText();
    if (kind < 400) return Pick(kEdgeNumbers);
    if (kind < 550) return Pick(kHostile);
    return RandomNumber();
  }

  QString CalibrationText(size_t index) {
    if (Chance(70)) return DefaultText(index);
    if (Chance(60)) return Pick(kCalibrationExtremes);
    return InputText();
  }

 private:
  QString RandomNumber() {
    const double magnitude = std::pow(10.0, static_cast<double>(Below(9)) - 5);
    const double value = (static_cast<double>(Below(2000001)) / 1e6 - 1) * magnitude;
    return Chance(20) ? QString::number(value, 'e', static_cast<int>(Below(17)))
                      : QString::number(value, 'f', static_cast<int>(Below(12)));
  }

  QString LongText() {
    switch (Below(3)) {
      case 0:
        return "0." + QString(100000, '1');  // valid, and long
      case 1:
        return "1" + QString(100000, '0');  // beyond the extended range
      default:
        return QString(100000, 'x');
    }
  }

  std::mt19937_64 random_;
};

using Texts = std::map<QString, QString>;

bool IsMultiple(double value, double stepsPerUnit) {
  const double steps = value * stepsPerUnit;
  return std::fabs(steps - std::nearbyint(steps)) < 1e-6;
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void randomActionsKeepTheWindowConsistent();

 private:
  QString TextOf(const char* name) const;
  void SetText(const char* name, const QString& text);
  Texts Snapshot() const;
  double Number(const QString& text) const;
  void Click(const char* button, bool byEnter);
  bool StillAnswers();

  void CheckRun(const Texts& before, const RunState& runBefore, bool failed);
  void CheckChange(const Texts& before, bool failed);
  void CheckTest(const Texts& before, const RunState& runBefore, bool failed);
  void CheckBox(const ModalBoxWatcher::Box& box, const Texts& before);

  ModalBoxWatcher* watcher_ = nullptr;
  QString where_;  // the seed and the action, for every failure message
  std::string separator_ = ".";
};

void SoakTest::initTestCase() {
  SilenceOffscreenSizeHintWarnings();
  watcher_ = new ModalBoxWatcher();
  Application->CreateForm(Form2);
  Form2->show();
  QVERIFY(QTest::qWaitForWindowExposed(Form2));
  separator_ = Application->DecimalSeparator().toStdString();
}

void SoakTest::cleanupTestCase() {
  Application->DestroyMainForm();
  Form2 = nullptr;
  delete watcher_;
}

QString SoakTest::TextOf(const char* name) const {
  if (auto* edit = Form2->findChild<TEdit*>(name)) return edit->Text();
  return Form2->findChild<TLabel*>(name)->Caption();
}

void SoakTest::SetText(const char* name, const QString& text) {
  Form2->findChild<TEdit*>(name)->SetText(text);
}

Texts SoakTest::Snapshot() const {
  Texts texts;
  for (const char* name : kAllTexts) texts[name] = TextOf(name);
  return texts;
}

double SoakTest::Number(const QString& text) const {
  return ToDouble(ParseNumber(text.toStdString(), separator_));
}

void SoakTest::Click(const char* button, bool byEnter) {
  // The calibration page is out of reach while hidden: only the program can show it, and then
  // its buttons are clicked as on any page. The Run button is also reached by Enter in a box.
  auto* target = Form2->findChild<TBitBtn*>(button);
  if (target == Form2->BitBtn1) {
    if (byEnter) {
      QTest::keyClick(Form2->Edit16, Qt::Key_Return);
    } else {
      QTest::mouseClick(target, Qt::LeftButton);
    }
    return;
  }
  Form2->pagec->SetActivePage(Form2->control);
  QTest::mouseClick(target, Qt::LeftButton);
  Form2->pagec->SetActivePage(Form2->page1);
}

void SoakTest::CheckBox(const ModalBoxWatcher::Box& box, const Texts& before) {
  QVERIFY2(box.title == Application->Title(), qPrintable(where_));
  QVERIFY2(box.icon == QMessageBox::Critical, qPrintable(where_));
  QVERIFY2(box.buttons.size() == 1, qPrintable(where_));
  static const QStringList arithmetic = {"Invalid floating point operation.",
                                         "Floating point division by zero.",
                                         "Floating point overflow."};
  // A typed text is quoted whole, or isolated from the sentence when it holds right-to-left
  // characters; a long one is shown as its start, "…" and its end.
  bool known = arithmetic.contains(box.text);
  const QString rest = "' is not a valid floating point value.";
  for (const auto& [name, text] : before) {
    known = known || box.text == "'" + text + rest ||
            box.text == "'" + QString(QChar(0x2068)) + text + QChar(0x2069) + rest ||
            (text.size() > 1000 && box.text.startsWith("'" + text.left(60) + QChar(0x2026)));
  }
  QVERIFY2(known, qPrintable(where_ + ": unexpected message " + box.text.left(200)));
}

void SoakTest::CheckRun(const Texts& before, const RunState& runBefore, bool failed) {
  const Texts after = Snapshot();
  for (const char* name : kCalibration)
    QVERIFY2(after.at(name) == before.at(name), qPrintable(where_));
  for (const char* name : {"Edit9", "Edit10", "Edit11", "Label22", "Label23"}) {
    QVERIFY2(after.at(name) == before.at(name), qPrintable(where_));
  }
  const QString flux = after.at("Edit4");
  QVERIFY2(flux == before.at("Edit4") || flux == "0" || flux == "1000", qPrintable(where_));
  if (failed) {
    QVERIFY2(after.at("Label26") == before.at("Label26"), qPrintable(where_));
    QVERIFY2(LastRun.ResultText == runBefore.ResultText, qPrintable(where_));
    return;
  }
  QVERIFY2(after.at("Label26") == kWall || after.at("Label26") == kFloor, qPrintable(where_));
  QVERIFY2(QString::fromStdString(LastRun.ResultText) == after.at("Label26"), qPrintable(where_));
  QVERIFY2(LastRun.JQ >= 0 && LastRun.JQ <= 1000, qPrintable(where_));

  const double h = Number(after.at("Edit12"));
  QVERIFY2(h >= 0.001 && h <= 2 && IsMultiple(h, 1000),
           qPrintable(where_ + " h " + after.at("Edit12")));
  const double Teta = Number(after.at("Edit17"));
  QVERIFY2(Teta >= 0 && Teta <= 0.05 && IsMultiple(Teta, 100000),
           qPrintable(where_ + " Teta " + after.at("Edit17")));
  const double P = Number(after.at("Edit16"));
  QVERIFY2(IsMultiple(P, 100), qPrintable(where_ + " P " + after.at("Edit16")));
  if (Parameters.Pmin <= Parameters.Pmax) {
    // Quantising may move a bound by half a step at most.
    QVERIFY2(P >= Parameters.Pmin - 0.005 - 1e-12 && P <= Parameters.Pmax + 0.005 + 1e-12,
             qPrintable(where_ + " P " + after.at("Edit16")));
  } else {
    QVERIFY2(P == ToDouble(Quantize(Parameters.Pmax, 100)), qPrintable(where_ + " swapped bounds"));
  }
  const double Ts = Number(after.at("Edit5"));
  QVERIFY2(std::fabs(Ts - LastRun.Ts) <= 0.05 + 1e-9 * std::fabs(Ts), qPrintable(where_ + " Ts"));
}

void SoakTest::CheckChange(const Texts& before, bool failed) {
  const Texts after = Snapshot();
  for (const auto& [name, text] : before) {
    if (name != "Label22" && name != "Label23")
      QVERIFY2(after.at(name) == text, qPrintable(where_));
  }
  for (const auto& [label, edit] :
       {std::pair{"Label22", "Edit14"}, std::pair{"Label23", "Edit15"}}) {
    QVERIFY2(after.at(label) == after.at(edit) || (failed && after.at(label) == before.at(label)),
             qPrintable(where_ + " " + label));
  }
  if (!failed) {
    for (const CalibrationEntry& entry : kCalibrationTable) {
      QVERIFY2(Parameters.*entry.member == Number(after.at(entry.control)),
               qPrintable(where_ + " " + entry.control));
    }
  }
}

void SoakTest::CheckTest(const Texts& before, const RunState& runBefore, bool failed) {
  const Texts after = Snapshot();
  for (const auto& [name, text] : before) {
    if (name != "Edit11" || failed)
      QVERIFY2(after.at(name) == text, qPrintable(where_ + " " + name));
  }
  if (!failed) Number(after.at("Edit11"));  // a number the window can read back
  QVERIFY2(LastRun.ResultText == runBefore.ResultText && LastRun.JQ == runBefore.JQ,
           qPrintable(where_));
}

bool SoakTest::StillAnswers() {
  for (size_t i = 0; i < std::size(kCalibration); ++i) SetText(kCalibration[i], DefaultText(i));
  Click("BitBtn3", false);
  const char* typical[] = {"500", "0.005", "1", "0"};
  for (size_t i = 0; i < std::size(kMainInputs); ++i) SetText(kMainInputs[i], typical[i]);
  Form2->BitBtn1->click();
  return watcher_->Take().isEmpty() && TextOf("Edit5") == "500.6" && TextOf("Label26") == kWall;
}

void SoakTest::randomActionsKeepTheWindowConsistent() {
  const uint64_t seed = qEnvironmentVariableIsSet("CALDEOR_SOAK_SEED")
                            ? qEnvironmentVariable("CALDEOR_SOAK_SEED").toULongLong()
                            : std::random_device()();
  const int actions = qEnvironmentVariableIsSet("CALDEOR_SOAK_ACTIONS")
                          ? qEnvironmentVariableIntValue("CALDEOR_SOAK_ACTIONS")
                          : 30000;
  qInfo("soak: seed %llu, %d actions", static_cast<unsigned long long>(seed), actions);
  Generator generate(seed);
  QElapsedTimer clock;
  clock.start();
  int failures = 0;

  for (int action = 0; action < actions; ++action) {
    where_ = QStringLiteral("seed %1, action %2").arg(seed).arg(action);
    const uint64_t kind = generate.Below(100);
    if (kind < 45) {
      SetText(generate.Pick(kMainInputs), generate.InputText());
      continue;
    }
    if (kind < 50) {
      SetText(generate.Pick(kTestInputs), generate.InputText());
      continue;
    }
    if (kind < 58) {
      const size_t index = generate.Below(std::size(kCalibration));
      SetText(kCalibration[index], generate.CalibrationText(index));
      continue;
    }
    const Texts before = Snapshot();
    const RunState runBefore = LastRun;
    const char* button = kind < 85 ? "BitBtn1" : kind < 93 ? "BitBtn3" : "BitBtn2";
    Click(button, generate.Chance(50));
    const auto boxes = watcher_->Take();
    QVERIFY2(boxes.size() <= 1, qPrintable(where_ + ": more than one box"));
    const bool failed = boxes.size() == 1;
    failures += failed;
    if (failed) CheckBox(boxes.first(), before);
    if (button == std::string("BitBtn1")) CheckRun(before, runBefore, failed);
    if (button == std::string("BitBtn3")) CheckChange(before, failed);
    if (button == std::string("BitBtn2")) CheckTest(before, runBefore, failed);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(Form2->isVisible(), qPrintable(where_));
    if (action % 5000 == 4999) QVERIFY2(StillAnswers(), qPrintable(where_ + ": no answer"));
  }
  QVERIFY2(StillAnswers(), qPrintable(where_ + ": no answer at the end"));
  qInfo("soak: %d actions, %d error boxes, %.1f s", actions, failures,
        static_cast<double>(clock.elapsed()) / 1000);
}

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  PrepareApplication();  // as the program starts
  SoakTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
