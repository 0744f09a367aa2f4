// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer on Qt's offscreen platform, driven as a user drives it: typing into the
// boxes, clicking the map and the buttons, opening and saving files.
#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstring>
#include <memory>

#include "explorer/about_box.h"
#include "explorer/explorer_window.h"
#include "explorer/eye_view_dialog.h"
#include "explorer/fit_dialog.h"
#include "explorer/guide_dialog.h"
#include "explorer/inputs_panel.h"
#include "explorer/map_chart.h"
#include "explorer/nice_axis.h"
#include "explorer/plot_data_dialog.h"
#include "explorer/screen_numbers.h"
#include "explorer/set_files.h"
#include "explorer/set_history.h"
#include "explorer_test_support.h"
#include "study/beam_study.h"
#include "study/case_table.h"
#include "study/fit.h"
#include "study/parameter_file.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

// The window's start-up calibration, written out from its calibration page rather than taken
// from the code that loads it.
ModelParameters WindowDefaults() {
  // Same() compares the whole struct, so a field added to ModelParameters needs a value here too,
  // or whatever its own initialisation leaves there takes part in the comparison. The ten values
  // below are the ten that restoreDefaultsBringsBackTheWindowsValues types over and expects back,
  // both as numbers and as the boxes' texts.
  ModelParameters p;
  p.T0 = 306.324;
  p.alpha = 2.5732;
  p.hDa = 0.032;
  p.hAa = 430;
  p.hDb = 0.193;
  p.hAb = 48;
  p.a = 0.1321;
  p.b = 0.03283;
  p.Pmin = 0.3;
  p.Pmax = 2;
  return p;
}

// Compares bytes, not numbers: a difference in the last bit of one double counts, and so would 0
// against -0. That is stricter than QCOMPARE, which lets two doubles differ by a tiny relative
// amount, and it is what a set needs to prove that it came back from a file unrounded.
bool Same(const ModelParameters& x, const ModelParameters& y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// A file that cannot be opened reads as an empty string, just as an empty file does. Tests that
// compare two exported files therefore check first that each export reported success.
QString ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Truncates, because several data rows of one test write to the same name and a shorter text must
// not keep the tail of a longer one. The file is flushed and closed when it goes out of scope, so
// the window can read it as soon as this returns. A failed check leaves this helper only; the
// calling test is marked as failed but goes on.
void WriteAll(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(text), text.size());
}

// A case's row by column name, from caldeor-cli when it was built, otherwise from the study
// through the table the command line writes.
QMap<QString, QString> ExpectedRow(const QString& flux, const QString& height,
                                   const QString& pressure, const QString& angle,
                                   const QString& wall) {
  // Either branch below fills the same two lists, column names and fields, and the loop at the end
  // pairs them by position. A failure gives an empty map rather than a failed check: QVERIFY
  // returns without a value and so cannot stand in a function that returns one. The callers test
  // for the empty map.
  QStringList header, fields;
#ifdef CALDEOR_CLI
  // The numbers are handed over as the texts the test types into the boxes, so the command line
  // does its own reading and rounding of them. The wall's option is left out altogether when there
  // is no wall.
  QStringList arguments{"--format", "csv",        "--flux", flux,      "--height",
                        height,     "--pressure", pressure, "--angle", angle};
  if (!wall.isEmpty()) arguments << "--wall" << wall;
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), arguments);
  if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
    qWarning("caldeor-cli failed: %s", cli.readAllStandardError().constData());
    return {};
  }
  // The first line holds the column names and the second the case. Splitting at the line breaks
  // leaves an empty last entry after a closing break, so it is the number of lines, not an empty
  // text, that tells whether a row came.
  const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
  if (lines.size() < 2) return {};
  header = lines[0].split(',');
  fields = lines[1].split(',');
#else
  // The study gets its parameters from the list written out above. An absent wall stays an empty
  // optional, which keeps "no wall" apart from a wall at distance 0.
  ModelParameters defaults = WindowDefaults();
  std::optional<double> wallDistance;
  if (!wall.isEmpty()) wallDistance = wall.toDouble();
  const BeamStudy study =
      StudyCase(flux.toStdString(), height.toStdString(), pressure.toStdString(),
                angle.toStdString(), defaults, wallDistance);
  // The length is passed along with the pointer, so the column names need not end in a zero byte.
  header = QString::fromUtf8(kCaseColumns.data(), static_cast<qsizetype>(kCaseColumns.size()))
               .split(',');
  fields = QString::fromStdString(CaseCsvRow(study)).split(',');
#endif
  QMap<QString, QString> row;
  // Stops at the shorter of the two lists. A column without a field then reads as an empty string,
  // which the tests take for "this case has no such value".
  for (int i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
  return row;
}

// The texts a chart draws, grouped by the item that holds them: the labels of one axis share
// a parent, its title, the legend's names and the chart's title have parents of their own.
QList<QStringList> ChartTexts(QChartView* view) {
  // The key is the parent item's address, so the order of the groups means nothing and a caller
  // has to tell an axis from a title by the group's size. Hidden and empty texts are left out; two
  // empty ones in a group would look like a repeated tick label.
  QMap<QGraphicsItem*, QStringList> groups;
  for (QGraphicsItem* item : view->scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (text && text->isVisible() && !text->toPlainText().isEmpty()) {
      groups[item->parentItem()] << text->toPlainText();
    }
  }
  return groups.values();
}

// The width a widget had at each of its paint events.
class PaintedWidths : public QObject {
 public:
  // Watches the widget without owning it. A filter sees the event before the widget handles it, so
  // the width noted is the one that paint is about to use.
  explicit PaintedWidths(QWidget* widget) { widget->installEventFilter(this); }
  QList<int> widths;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast holds because this object is installed on the one widget given to the constructor,
    // and a paint event there comes to a widget.
    if (event->type() == QEvent::Paint) widths << static_cast<QWidget*>(watched)->width();
    // False lets the event go on to the widget; true would swallow its paints and leave it
    // undrawn.
    return false;
  }
};

// The letter after a single "&", lower case; none for "&&" or no "&".
QChar Mnemonic(const QString& text) {
  // Stops one short of the end, so a closing "&" is no mnemonic. A doubled "&" is skipped as a
  // pair: in "Cut && &Paste" the pair is passed over and the result is 'p'. The first single "&"
  // decides, and the lower case makes "&Fit" and "&file" clash.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and a slot named like a test with
// "_data" added gives that test its rows. init() and cleanup() surround each row, so a test starts
// from a window of its own and must not count on what another one typed. QObject has to stay the
// first base, as moc requires. The fixture supplies the window, the typing and the folder for
// files.
class ExplorerTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  // The two "TestCase" slots run once for the whole program, init() and cleanup() once for each
  // data row.
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void titleIsTheExplorers();
  void readoutsEqualTheCommandLine_data();
  void readoutsEqualTheCommandLine();
  // Shares the rows of the readouts' test, which hold beams that reach the floor, beams that are
  // bent back, and walls at several distances. A column added or renamed there has to be followed
  // in TypeTheRowsCase, which fetches all five by name.
  void turningPointIsMarkedOnlyWhereTheBeamGoes_data() { readoutsEqualTheCommandLine_data(); }
  void turningPointIsMarkedOnlyWhereTheBeamGoes();
  void boxesShowTheStoredValue_data();
  void boxesShowTheStoredValue();
  void boxesWriteTheirValuesAsTheWindowDoes_data();
  void boxesWriteTheirValuesAsTheWindowDoes();
  void angleIsShownInOtherUnits();
  void clickOnTheMapSetsFluxAndAngle_data();
  void clickOnTheMapSetsFluxAndAngle();
  void arrowKeysOnTheMapMoveFluxAndAngle_data();
  void arrowKeysOnTheMapMoveFluxAndAngle();
  void mapCurveFollowsOnlyHeightPressureAndParameters();
  void aSetGoesInAtOnceAndShowsWhatTypingShows();
  void setValuesAreHeldAsTheBoxesHoldThem_data();
  void setValuesAreHeldAsTheBoxesHoldThem();
  void savedSetLoadsBackIdentically();
  void savedSetIsReadByTheCommandLine();
  void badFileIsRefusedWithItsLineAndChangesNothing_data();
  void badFileIsRefusedWithItsLineAndChangesNothing();
  void badParameterIsRefusedWithItsMessage_data();
  void badParameterIsRefusedWithItsMessage();
  void editingOneParameterKeepsTheOthersExact();
  void presetsSetTheRefractivity();
  void restoreDefaultsBringsBackTheWindowsValues();
  void nonsenseParametersAreNamed_data();
  void nonsenseParametersAreNamed();
  void plotsExportAsPngAndSvg_data();
  void plotsExportAsPngAndSvg();
  void mapExportsAsCsvWithTheCommandLinesColumns();
  void beamPathExportsAsCsv();
  void readoutsGoToTheClipboard();
  void readoutsAreDrawnOnlyInTheirNewColumns();
  void lastStateComesBackAtStart();
  void screenUsesTheLocalesSeparatorAndFilesUseAPoint();
  void failingParameterSetIsShownAndTheWindowGoesOn_data();
  void failingParameterSetIsShownAndTheWindowGoesOn();
  void axesGetRoundRanges_data();
  void axesGetRoundRanges();
  void everyInputAndReadoutHasAnAccessibleName();
  void tabReachesEveryInput();
  void tickLabelsOfAnAxisDiffer_data();
  void tickLabelsOfAnAxisDiffer();
  void axisKeepsARangeThatStillFits_data();
  void axisKeepsARangeThatStillFits();
  void narrowRangesGetAMinimumSpanAndPlainLabels_data();
  void narrowRangesGetAMinimumSpanAndPlainLabels();
  void exponentsAreWrittenOneWay_data();
  void exponentsAreWrittenOneWay();
  void rejectedParameterIsMarkedAtItsBox();
  void calibrationButtonsAndWarningsAreInSight();
  void windowFitsSmallScreens();
  void inputsTitleStandsClearOfTheMenuBar();
  void mnemonicsAreUniqueInTheWindow();
  void mnemonicsAreUniqueInEachDialog();
  void guideAndAboutAreInTheHelpMenu();
  void theFitIsOnExactlyWhereTheBuildFits();
  void titleShowsTheSetAndItsChanges();
  void saveWritesTheOpenedSetAndSaveAsAsks();
  void closingWithChangesAsks_data();
  void closingWithChangesAsks();
  void recentSetsAreInTheFileMenu();
  void droppedSetOpens();
  void everyChangeCanBeUndoneAndRedone_data();
  void everyChangeCanBeUndoneAndRedone();
  void chartsAndMessagesFollowADarkPalette();
  void unitsChangeOnlyWhatIsTypedAndShown_data();
  void unitsChangeOnlyWhatIsTypedAndShown();
  void temperaturesCanBeShownInCelsius();

 private:
  // An empty wall means a case without one: the wall's checkbox ends up unticked, whatever it was
  // before.
  void SetCase(const QString& flux, const QString& height, const QString& pressure,
               const QString& angle, const QString& wall = {});
  // Types the current data row's case into the boxes; caldeor-cli's row for the same case.
  QMap<QString, QString> TypeTheRowsCase();
  // Hides the fixture's method of the same name, so a plain call in this class goes through the
  // one that brings the calibration tab to the front. Tests that afterwards ask whether a label
  // there is visible depend on that.
  void TypeParameter(const char* name, const QString& text);
  void ShowTab(const QString& title);
  void Click(const char* button);
};

void ExplorerTest::initTestCase() { StartTests(QStringLiteral("Caldeor Explorer tests")); }

void ExplorerTest::cleanupTestCase() {
  // The temporary QSettings is destroyed at the end of this statement, before the file is removed,
  // so it cannot write the file out again afterwards.
  const QString path = QSettings().fileName();
  QFile::remove(path);
}

void ExplorerTest::init() {
  // The box closer is made before the window opens, so it is already there for a message box
  // raised during start-up. A test that replaces the window by hand keeps the same closer unless
  // it makes a new one.
  boxes_ = std::make_unique<UnexpectedBoxCloser>();
  OpenWindow();
}

// QtTest calls this after a failed test too, so the next row still begins with a new window.
void ExplorerTest::cleanup() { CloseWindowExpectingNoBoxes(); }

void ExplorerTest::SetCase(const QString& flux, const QString& height, const QString& pressure,
                           const QString& angle, const QString& wall) {
  // The values go in one after the other, so the window passes through cases in between and the
  // pressure is held to the bounds in force when it is typed. A test that needs other bounds types
  // Pmin or Pmax first.
  Type("flux", flux);
  Type("height", height);
  Type("pressure", pressure);
  Type("angle", angle);
  auto* wallEnabled = Find<QCheckBox>("wall_enabled");
  QVERIFY(wallEnabled);
  // Space toggles the box, so it is pressed only when the state is wrong: box ticked and wall ""
  // gives true != false, and the key unticks it; box ticked and wall "2" gives true != true, and
  // nothing is pressed.
  if (wallEnabled->isChecked() != !wall.isEmpty()) {
    wallEnabled->setFocus();
    QTest::keyClick(wallEnabled, Qt::Key_Space);
  }
  // Typed once the checkbox is on. Without a wall the distance box keeps whatever it showed.
  if (!wall.isEmpty()) Type("wall", wall);
}

void ExplorerTest::ShowTab(const QString& title) {
  auto* tabs = Find<QTabWidget>("side_tabs");
  QVERIFY(tabs);
  // Each tab's page by its name, so the tests that run in German and French find it too.
  const QMap<QString, QString> pages{{"Readouts", "readouts_tab"},
                                     {"Calibration", "calibration_tab"},
                                     {"Comparison", "comparison"}};
  for (int i = 0; i < tabs->count(); ++i) {
    // A tab counts as found by its title without the "&" or by its page's object name. The titles
    // change with the language and the object names do not, so "Calibration" finds its page in
    // German too.
    if (QString(tabs->tabText(i)).remove('&') != title &&
        tabs->widget(i)->objectName() != pages.value(title)) {
      continue;
    }
    // Clicks the tab itself rather than setting the index, and the check after it makes sure the
    // click landed. Both that check and the QFAIL at the end leave this helper only, not the test
    // that called it.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
    QCOMPARE(tabs->currentIndex(), i);
    return;
  }
  QFAIL(qPrintable("no tab " + title));
}

// The parameters' boxes are on the calibration tab, which a user brings up first.
void ExplorerTest::TypeParameter(const char* name, const QString& text) {
  ShowTab("Calibration");
  ExplorerFixture::TypeParameter(name, text);
}

// The click is sent to the button widget itself, at its centre, so its tab need not be in front:
// failingParameterSetIsShownAndTheWindowGoesOn presses "restore_defaults" while the Readouts tab
// is shown. Slots connected directly to the button have run by the time this returns.
void ExplorerTest::Click(const char* button) {
  auto* control = Find<QAbstractButton>(button);
  QVERIFY(control);
  QTest::mouseClick(control, Qt::LeftButton);
}

void ExplorerTest::titleIsTheExplorers() {
  // Checks the end of the title only, because the set's name stands before it;
  // titleShowsTheSetAndItsChanges covers that part.
  QVERIFY2(window_->windowTitle().endsWith(QStringLiteral("— Caldeor Explorer")),
           qPrintable(window_->windowTitle()));
}

void ExplorerTest::readoutsEqualTheCommandLine_data() {
  // The columns are texts, so that the same characters go into the boxes and to the command line.
  // No outcome is written down here: a row's name says what the case is for, and the expected
  // numbers come from ExpectedRow.
  QTest::addColumn<QString>("flux");
  QTest::addColumn<QString>("height");
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("angle");
  QTest::addColumn<QString>("wall");
  QTest::newRow("start values") << "0"
                                << "1"
                                << "1"
                                << "0"
                                << "";
  QTest::newRow("bent back at 5 mm") << "500"
                                     << "0.005"
                                     << "1"
                                     << "0.002"
                                     << "";
  // This row and the next differ only in the angle, 0.004 against 0.003 rad. The pair sits on both
  // sides of the change from reaching the floor to being bent back, where a rounding slip in the
  // angle would show first.
  QTest::newRow("just above the grid angle reaches the floor") << "1000"
                                                               << "0.002"
                                                               << "1"
                                                               << "0.004"
                                                               << "";
  QTest::newRow("one grid step lower is bent back") << "1000"
                                                    << "0.002"
                                                    << "1"
                                                    << "0.003"
                                                    << "";
  QTest::newRow("steepest angle at the highest beam") << "250"
                                                      << "2"
                                                      << "1"
                                                      << "0.05"
                                                      << "";
  // This row and the next are the same beam at 0.3 and at 2 atm, the ends of the range the
  // start-up calibration allows, so neither pressure is moved by the clamp.
  QTest::newRow("lowest pressure") << "750"
                                   << "0.01"
                                   << "0.3"
                                   << "0.001"
                                   << "";
  QTest::newRow("highest pressure") << "750"
                                    << "0.01"
                                    << "2"
                                    << "0.001"
                                    << "";
  QTest::newRow("lowest beam, level") << "100"
                                      << "0.001"
                                      << "1"
                                      << "0"
                                      << "";
  // The beam of "bent back at 5 mm" again, with a wall at 0.3 m here and at 1 m in the next row.
  // By their names the rows put the turning point between the two, so the beam plot should go
  // without the mark in the first and carry it in the second.
  QTest::newRow("wall before the turning point") << "500"
                                                 << "0.005"
                                                 << "1"
                                                 << "0.002"
                                                 << "0.3";
  QTest::newRow("wall after the turning point") << "500"
                                                << "0.005"
                                                << "1"
                                                << "0.002"
                                                << "1";
  // The wall is set far behind the point where the beam ends, so the wall's readout has to say
  // that the floor comes first instead of giving a height.
  QTest::newRow("floor before the wall") << "1000"
                                         << "0.002"
                                         << "1"
                                         << "0.004"
                                         << "50";
}

// The beam plot marks the turning point only on the beam's drawn path: a wall before it stops the
// beam there, so a mark beyond the wall would show a turn the beam never makes.
QMap<QString, QString> ExplorerTest::TypeTheRowsCase() {
  // Fetches by column name, so it works only in tests whose data has these five columns. It
  // returns the expected row instead of checking it, and each caller starts by making sure the row
  // is not empty.
  QFETCH(QString, flux);
  QFETCH(QString, height);
  QFETCH(QString, pressure);
  QFETCH(QString, angle);
  QFETCH(QString, wall);
  SetCase(flux, height, pressure, angle, wall);
  return ExpectedRow(flux, height, pressure, angle, wall);
}

void ExplorerTest::turningPointIsMarkedOnlyWhereTheBeamGoes() {
  QFETCH(QString, wall);
  const QMap<QString, QString> row = TypeTheRowsCase();
  QVERIFY2(!row.isEmpty(), "no expected row");
  const QString turning = row["turning_distance"];
  // With a turning point at 0.8 m, say, a wall at 0.3 m gives no mark, a wall at 1 m gives one,
  // and so does no wall at all. A turning point exactly at the wall still counts as reached. A
  // beam that is not bent back has an empty distance and no mark.
  const bool marked =
      !turning.isEmpty() && (wall.isEmpty() || turning.toDouble() <= wall.toDouble());

  auto* view = Find<QChartView>("beam_plot");
  QVERIFY(view);
  QScatterSeries* mark = nullptr;
  for (QAbstractSeries* series : view->chart()->series()) {
    auto* scatter = qobject_cast<QScatterSeries*>(series);
    if (scatter && scatter->name() == QStringLiteral("Turning point")) mark = scatter;
  }
  // The series has to be there even when nothing is to be marked; it is then empty, which is what
  // the count of 0 below checks.
  QVERIFY(mark);
  QCOMPARE(mark->count(), marked ? 1 : 0);
  if (marked) {
    QCOMPARE(mark->at(0).x(), turning.toDouble());
    // The plot's height axis is in millimetres and the row's in metres: 0.0004 m in the row is 0.4
    // on the axis.
    QCOMPARE(mark->at(0).y(), row["turning_height"].toDouble() * 1000.0);
  }
}

void ExplorerTest::readoutsEqualTheCommandLine() {
  const QMap<QString, QString> row = TypeTheRowsCase();
  QVERIFY2(!row.isEmpty(), "no expected row");

  const QString none = QStringLiteral("–");
  // Compares texts, not numbers, so a readout must show the same digits as the command line. An
  // empty column becomes the dash, without a unit behind it.
  auto number = [&](const QString& column, const QString& unit) {
    return row[column].isEmpty() ? none : row[column] + unit;
  };
  QCOMPARE(Readout("ts"), number("Ts", " K"));
  QCOMPARE(Readout("th"), number("Th", " K"));
  QCOMPARE(Readout("nh"), row["nh"]);
  QCOMPARE(Readout("ns"), row["ns"]);
  // the data's word is lower case, the window's sentence says "Floor"
  QCOMPARE(Readout("outcome"), "Light Beam hits the " + (row["outcome"] == QStringLiteral("floor")
                                                             ? QStringLiteral("Floor")
                                                             : row["outcome"]));
  // The column holds the word "none" when no grid angle is critical, so this readout needs a case
  // of its own: number() would put a unit behind the word.
  QCOMPARE(Readout("critical_grid_angle"), row["critical_grid_angle"] == "none"
                                               ? QStringLiteral("none")
                                               : row["critical_grid_angle"] + " rad");
  QCOMPARE(Readout("critical_angle"), number("critical_angle", " rad"));
  QCOMPARE(Readout("margin"), number("margin", " rad"));
  QCOMPARE(Readout("turning_height"), number("turning_height", " m"));
  QCOMPARE(Readout("turning_distance"), number("turning_distance", " m"));
  QCOMPARE(Readout("floor_distance"), number("floor_distance", " m"));
  // Three cases in one column: empty without a wall, "floor" when the beam ends before the wall,
  // and otherwise a height in metres.
  const QString atWall = row["wall_height"];
  QCOMPARE(Readout("wall_height"), atWall.isEmpty()    ? QStringLiteral("no wall set")
                                   : atWall == "floor" ? QStringLiteral("reaches the floor first")
                                                       : atWall + " m");
  // The stored inputs are what the boxes show.
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), row["flux"].toDouble());
  QCOMPARE(Find<QDoubleSpinBox>("height")->value(), row["height"].toDouble());
  QCOMPARE(Find<QDoubleSpinBox>("pressure")->value(), row["pressure"].toDouble());
  QCOMPARE(Find<QDoubleSpinBox>("angle")->value(), row["angle"].toDouble());
}

void ExplorerTest::boxesShowTheStoredValue_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("Pmin");  // the calibration's lowest pressure, typed first
  QTest::addColumn<double>("stored");
  // The pressure box lets one step past either bound through; the Run's clamp brings it back.
  QTest::newRow("pressure one step below Pmin") << "pressure"
                                                << "0.29"
                                                << "" << 0.3;
  QTest::newRow("pressure one step above Pmax") << "pressure"
                                                << "2.01"
                                                << "" << 2.0;
  // Pmin is raised to 0.5 first, so 0.49 is one step below the new bound and has to come back as
  // 0.5. Against the start-up bound of 0.3 it would be kept as typed.
  QTest::newRow("pressure below a raised Pmin") << "pressure"
                                                << "0.49"
                                                << "0.5" << 0.5;
  QTest::newRow("pressure inside the range") << "pressure"
                                             << "1.37"
                                             << "" << 1.37;
  QTest::newRow("height at its lower bound") << "height"
                                             << "0.001"
                                             << "" << 0.001;
  QTest::newRow("height at its upper bound") << "height"
                                             << "2"
                                             << "" << 2.0;
  QTest::newRow("angle at its upper bound") << "angle"
                                            << "0.05"
                                            << "" << 0.05;
  QTest::newRow("smallest angle step") << "angle"
                                       << "0.00001"
                                       << "" << 0.00001;
  QTest::newRow("flux at its upper bound") << "flux"
                                           << "1000"
                                           << "" << 1000.0;
}

void ExplorerTest::boxesShowTheStoredValue() {
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(QString, Pmin);
  QFETCH(double, stored);
  // Typed before the pressure, since the bound has to be in force when the pressure is taken. Most
  // rows leave it empty and run with the start-up bounds.
  if (!Pmin.isEmpty()) TypeParameter("Pmin", Pmin);
  Type(box, typed);
  QCOMPARE(Find<QDoubleSpinBox>(box)->value(), stored);
  QVERIFY(window_->Study().has_value());
  const BeamStudy& study = *window_->Study();
  // The value is checked a second time in the study computed from it. A box that showed the
  // clamped pressure while the study still used the typed one would pass the check above.
  const double inStudy = box == "flux"       ? study.conditions.JQ
                         : box == "height"   ? study.conditions.h
                         : box == "pressure" ? study.conditions.P
                                             : study.Teta;
  QCOMPARE(inStudy, stored);
}

void ExplorerTest::boxesWriteTheirValuesAsTheWindowDoes_data() {
  QTest::addColumn<QByteArray>("set");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");
  QTest::newRow("whole flux") << QByteArray("flux = 500\n") << "flux"
                              << "500 W/m²" << 500.0;
  // The Run does not quantise the flux, so a set's decimals are kept.
  QTest::newRow("flux with decimals") << QByteArray("flux = 123.456\n") << "flux"
                                      << "123.456 W/m²" << 123.456;
  QTest::newRow("flux with the fifteen digits a Run keeps")
      << QByteArray("flux = 123.456789012345\n") << "flux"
      << "123.456789012345 W/m²" << 123.456789012345;
  // Written out in full, without an exponent and without closing zeros, however small the value
  // is.
  QTest::newRow("tiny flux") << QByteArray("flux = 1e-9\n") << "flux"
                             << "0.000000001 W/m²" << 1e-9;
  QTest::newRow("pressure of one") << QByteArray("pressure = 1\n") << "pressure"
                                   << "1 atm" << 1.0;
  QTest::newRow("angle") << QByteArray("angle = 0.002\n") << "angle"
                         << "0.002 rad" << 0.002;
  // At five decimals 0.012345678 lies between 0.01234 and 0.01235 and is nearer to the second.
  QTest::newRow("angle quantised") << QByteArray("angle = 0.012345678\n") << "angle"
                                   << "0.01235 rad" << 0.01235;
  // Half way between two millimetres, and the box is expected to go up, to 0.003.
  QTest::newRow("height quantised") << QByteArray("height = 0.0025\n") << "height"
                                    << "0.003 m" << 0.003;
  QTest::newRow("flux clamped") << QByteArray("flux = 2500\n") << "flux"
                                << "1000 W/m²" << 1000.0;
}

void ExplorerTest::boxesWriteTheirValuesAsTheWindowDoes() {
  QFETCH(QByteArray, set);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(double, value);
  const QString path = files_.filePath("one-input.params");
  WriteAll(path, set);
  QString error;
  // LoadSet takes the whole file at once, so the text checked below comes from setting the box by
  // program and not from what a user's typing left in it.
  QVERIFY2(window_->LoadSet(path, &error), qPrintable(error));
  QCOMPARE(Find<QDoubleSpinBox>(box)->text(), text);
  QCOMPARE(Find<QDoubleSpinBox>(box)->value(), value);
}

void ExplorerTest::angleIsShownInOtherUnits() {
  // Five decimals, the finest step the angle's box keeps, so the value is stored as typed and the
  // label converts exactly this number.
  Type("angle", "0.01745");
  // 0.01745 rad = 17.45 mrad = 0.01745 * 180 / pi degrees = 0.999811...
  QCOMPARE(Find<QLabel>("angle_units")->text(), QStringLiteral("= 17.45 mrad = 0.999811°"));
}

void ExplorerTest::clickOnTheMapSetsFluxAndAngle_data() {
  QTest::addColumn<double>("flux");
  QTest::addColumn<double>("angle");  // rad
  QTest::newRow("below the curve") << 600.0 << 0.002;
  QTest::newRow("above the curve") << 300.0 << 0.007;
  QTest::newRow("near flux 0") << 20.0 << 0.001;
}

void ExplorerTest::clickOnTheMapSetsFluxAndAngle() {
  QFETCH(double, flux);
  QFETCH(double, angle);
  // Starts from flux 0 and angle 0.0045, which no row aims at, so a click that does nothing fails.
  // The case stands before the counter is read, so its own curves are not counted.
  SetCase("0", "0.005", "1", "0.0045");
  auto* map = Find<MapChart>("map_plot");
  QVERIFY(map);
  const int curves = window_->CurveComputations();
  // The position is asked from the map itself, since the axes' ranges and the plot's margins
  // depend on the window's size. The check after it makes sure the click falls inside the viewport
  // and not on something beside it.
  const QPoint at = map->PositionOf(flux, angle);
  QVERIFY(map->viewport()->rect().contains(at));
  QTest::mouseClick(map->viewport(), Qt::LeftButton, {}, at);

  // One pixel either way, in each axis's units.
  const QPoint right = map->PositionOf(flux + 100, angle);
  const QPoint up = map->PositionOf(flux, angle + 0.001);
  // A click cannot be finer than a pixel, so the tolerance follows the plot's scale. If 100 W/m²
  // takes 40 pixels, one pixel is 2.5 W/m² and the flux may be off by 1.5 * 2.5 + 0.5 = 4.25. The
  // max() keeps the division going when both points fall on one pixel.
  const double fluxPerPixel = 100.0 / std::max(1, right.x() - at.x());
  // Screen rows count downwards, so the larger angle has the smaller y and the difference is taken
  // the other way round.
  const double anglePerPixel = 0.001 / std::max(1, at.y() - up.y());
  const double setFlux = Find<QDoubleSpinBox>("flux")->value();
  const double setAngle = Find<QDoubleSpinBox>("angle")->value();
  QVERIFY2(std::abs(setFlux - flux) <= 1.5 * fluxPerPixel + 0.5,
           qPrintable(QString::number(setFlux)));
  // The last term is half of the angle box's step of 0.00001 rad, for the rounding that follows
  // the click.
  QVERIFY2(std::abs(setAngle - angle) <= 1.5 * anglePerPixel + 0.000005,
           qPrintable(QString::number(setAngle)));
  QVERIFY(window_->Study().has_value());
  QCOMPARE(window_->Study()->conditions.JQ, setFlux);
  QCOMPARE(window_->Study()->Teta, setAngle);
  // The click moves flux and angle, and the curve depends on neither, so the counter has to stand
  // where it was.
  QCOMPARE(window_->CurveComputations(), curves);
}

void ExplorerTest::arrowKeysOnTheMapMoveFluxAndAngle_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("shift");
  QTest::addColumn<double>("flux");
  QTest::addColumn<double>("angle");
  // From 500 W/m^2 and 2 mrad: 10 W/m^2 or 0.1 mrad a key, ten times that with Shift.
  QTest::newRow("right") << int(Qt::Key_Right) << false << 510.0 << 0.002;
  QTest::newRow("left") << int(Qt::Key_Left) << false << 490.0 << 0.002;
  QTest::newRow("up") << int(Qt::Key_Up) << false << 500.0 << 0.0021;
  QTest::newRow("down") << int(Qt::Key_Down) << false << 500.0 << 0.0019;
  QTest::newRow("shift right") << int(Qt::Key_Right) << true << 600.0 << 0.002;
  QTest::newRow("shift down") << int(Qt::Key_Down) << true << 500.0 << 0.001;
}

void ExplorerTest::arrowKeysOnTheMapMoveFluxAndAngle() {
  QFETCH(int, key);
  QFETCH(bool, shift);
  QFETCH(double, flux);
  QFETCH(double, angle);
  SetCase("500", "0.005", "1", "0.002");
  auto* map = Find<MapChart>("map_plot");
  // The key goes to the map with the focus on it. In a spin box Up and Down would step that box's
  // own value, and the test would pass without the map taking part.
  map->setFocus();
  QTest::keyClick(map, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), flux);
  QCOMPARE(Find<QDoubleSpinBox>("angle")->value(), angle);
}

void ExplorerTest::mapCurveFollowsOnlyHeightPressureAndParameters() {
  // The steps run in this order in one window, each starting from what the one before left behind:
  // the undo needs the preset before it and the redo needs the undo. "more" is the number of
  // curves a step may add, neither more nor fewer.
  const struct {
    const char* what;
    std::function<void()> change;
    int more;
  } steps[] = {
      {"flux", [&] { Type("flux", "321"); }, 0},
      {"angle", [&] { Type("angle", "0.003"); }, 0},
      {"wall", [&] { SetCase("321", "1", "1", "0.003", "2"); }, 0},
      {"height", [&] { Type("height", "0.004"); }, 1},
      {"pressure", [&] { Type("pressure", "1.5"); }, 1},
      {"parameter", [&] { TypeParameter("hAa", "420"); }, 1},
      // Several values at once are one curve, not one for each value.
      {"preset of a and b", [&] { Click("preset_dry_air"); }, 1},
      {"undo of the preset", [&] { window_->UndoStack()->undo(); }, 1},
      {"redo of the preset", [&] { window_->UndoStack()->redo(); }, 1},
      {"opened set",
       [&] {
         // Five values change in this file, height, pressure and a parameter among them, and they
         // still have to cost one curve. The checks inside the lambda return from the lambda only.
         const QString path = files_.filePath("several.caldeor");
         WriteAll(path, "flux = 750\nheight = 0.006\npressure = 1.1\nangle = 0.003\nalpha = 2.6\n");
         QString error;
         QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
       },
       1},
  };
  for (const auto& step : steps) {
    // Read anew for each step, so one wrong count does not depend on those before it; QVERIFY2
    // names the step at which the test stops.
    const int before = window_->CurveComputations();
    step.change();
    QVERIFY2(window_->CurveComputations() == before + step.more, step.what);
  }
}

// A set that changes every input and a parameter at once shows what typing its values one by
// one shows: the same readouts and the same map.
void ExplorerTest::aSetGoesInAtOnceAndShowsWhatTypingShows() {
  const QString path = files_.filePath("at-once.caldeor");
  WriteAll(path, "flux = 750\nheight = 0.006\npressure = 1.1\nangle = 0.003\nalpha = 2.6\n");
  QString error;
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  // The map is kept as a file and the readouts as texts, because the window that shows them is
  // closed before the second half begins.
  const QString atOnceMap = files_.filePath("at-once.csv");
  QVERIFY2(window_->ExportMapCsv(atOnceMap, &error), qPrintable(error));
  const QStringList keys{"ts",
                         "th",
                         "nh",
                         "ns",
                         "outcome",
                         "critical_angle",
                         "margin",
                         "turning_height",
                         "turning_distance",
                         "floor_distance"};
  QStringList atOnce;
  for (const QString& key : keys) atOnce << Readout(key);

  // Opens the second window with the same two steps as init(), so the typing starts from a new
  // window and not from the one that holds the opened set.
  CloseWindowExpectingNoBoxes();
  boxes_ = std::make_unique<UnexpectedBoxCloser>();
  OpenWindow();
  // The parameter goes in before the inputs, though the file has it last: what the window shows
  // may depend on the final values and not on the order they came in.
  TypeParameter("alpha", "2.6");
  SetCase("750", "0.006", "1.1", "0.003");
  QStringList oneByOne;
  for (const QString& key : keys) oneByOne << Readout(key);
  QCOMPARE(oneByOne, atOnce);
  const QString oneByOneMap = files_.filePath("one-by-one.csv");
  QVERIFY2(window_->ExportMapCsv(oneByOneMap, &error), qPrintable(error));
  QCOMPARE(ReadAll(oneByOneMap), ReadAll(atOnceMap));
}

// Whether a set's value fits its box exactly (else the set is refused with its line) is judged
// as a spin box of that box's decimals and range judges it.
void ExplorerTest::setValuesAreHeldAsTheBoxesHoldThem_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<double>("value");
  // The rows give no verdict, since the probe in the test decides whether a value is held.
  QTest::newRow("flux with 17 digits") << "flux" << 0.30000000000000004;
  // At 323 decimals this value is about half a unit of the last place and rounds to 0, while
  // 1e-323 below is one whole unit and survives. The pair tests both sides of that limit.
  QTest::newRow("flux, the smallest double") << "flux" << 5e-324;
  QTest::newRow("flux, a subnormal the 323rd decimal holds") << "flux" << 1e-320;
  QTest::newRow("flux whose shortest digits end at the 323rd decimal") << "flux" << 1e-323;
  QTest::newRow("flux, a double of 17 digits and a large exponent")
      << "flux" << 1.2345678901234567e-300;
  QTest::newRow("flux at its top") << "flux" << 1000.0;
  // The next double above 1000. Rounding to the decimals does not touch it, but the range brings
  // it down to 1000, so it does not come back unchanged.
  QTest::newRow("flux beyond its top") << "flux" << 1000.0000000000001;
  QTest::newRow("height to the millimetre") << "height" << 0.007;
  // A value between two steps is changed by rounding, up or down, so it is not held. The same goes
  // for the pressure of 1.375 and the angle of 0.000015 below.
  QTest::newRow("height between millimetres") << "height" << 0.0075;
  QTest::newRow("height below the box") << "height" << 0.0001;
  QTest::newRow("height of 17 digits") << "height" << 0.005000000000000001;
  QTest::newRow("height a tie between millimetres") << "height" << 0.0065;
  QTest::newRow("pressure to 0.01 atm") << "pressure" << 1.37;
  QTest::newRow("pressure between steps") << "pressure" << 1.375;
  QTest::newRow("pressure above the bounds") << "pressure" << 50.0;
  QTest::newRow("angle to 1E-5 rad") << "angle" << 0.00321;
  QTest::newRow("angle between steps") << "angle" << 0.000015;
  QTest::newRow("wall of 17 digits") << "wall" << 0.30000000000000004;
  QTest::newRow("wall, the smallest double") << "wall" << 5e-324;
  QTest::newRow("wall, the largest double") << "wall" << 1.7976931348623157e308;
  QTest::newRow("wall at 0") << "wall" << 0.0;
  QTest::newRow("wall below 0") << "wall" << -1.0;
}

void ExplorerTest::setValuesAreHeldAsTheBoxesHoldThem() {
  QFETCH(QString, box);
  QFETCH(double, value);
  auto* inputs = Find<InputsPanel>("inputs");
  auto* shown = Find<QDoubleSpinBox>(box);
  QVERIFY(inputs && shown);
  // The window's own box, asked on a copy of its decimals and range.
  QDoubleSpinBox probe;
  // Decimals first: a QDoubleSpinBox rounds its bounds to the decimals it has when they are set.
  // With the default of two, a lower bound of 0.001 would become 0 and the probe would judge by
  // another range than the window's box.
  probe.setDecimals(shown->decimals());
  probe.setRange(shown->minimum(), shown->maximum());
  probe.setValue(value);
  // An exact comparison on purpose. With QCOMPARE's tolerance 0.005000000000000001 would pass for
  // 0.005, and that difference is what the row asks about.
  const bool held = probe.value() == value;

  // Each of these is a value its own box can hold, so the box under test is the only one that can
  // be reported.
  InputsPanel::Values values{500, 0.005, 1, 0.002, 10};
  const QHash<QString, double*> members{{"flux", &values.flux},
                                        {"height", &values.height},
                                        {"pressure", &values.pressure},
                                        {"angle", &values.angle}};
  // The wall is assigned apart because, unlike the four in the table, it can be absent. A row may
  // name only these five boxes: another name finds no entry in the table, and the null pointer it
  // gets would be written through.
  if (box == "wall") {
    values.wall = value;
  } else {
    *members.value(box) = value;
  }
  const std::optional<QString> unheld = inputs->Unheld(values, window_->Parameters());
  // Unheld() gives the name of the box that cannot take its value, or nothing. The two have to
  // agree in both directions: no value refused that the box would keep, and none let through that
  // it would change.
  QCOMPARE(unheld.has_value(), !held);
  if (unheld) QCOMPARE(*unheld, box);
}

void ExplorerTest::savedSetLoadsBackIdentically() {
  SetCase("432.1", "0.007", "1.23", "0.00321", "0.75");
  TypeParameter("T0", "306.25");
  TypeParameter("hDb", "0.2");
  Click("preset_dry_air");
  // Keeps the bytes and the text. The bytes show that the file carries enough digits to bring each
  // double back, and the text shows the same for the inputs and the wall.
  const ModelParameters saved = window_->Parameters();
  const std::string savedText = window_->SetText();
  const QString path = files_.filePath("round-trip.params");
  QString error;
  QVERIFY2(window_->SaveSet(path, &error), qPrintable(error));

  // Changes the parameters and the inputs and takes the wall away, so that what is checked after
  // loading can only come from the file. The check below makes sure the parameters did change.
  Click("restore_defaults");
  SetCase("0", "1", "1", "0");
  QVERIFY(!Same(window_->Parameters(), saved));

  QVERIFY2(window_->LoadSet(path, &error), qPrintable(error));
  QVERIFY(Same(window_->Parameters(), saved));
  QCOMPARE(window_->SetText(), savedText);
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 432.1);
  QCOMPARE(Find<QDoubleSpinBox>("height")->value(), 0.007);
  QCOMPARE(Find<QDoubleSpinBox>("pressure")->value(), 1.23);
  QCOMPARE(Find<QDoubleSpinBox>("angle")->value(), 0.00321);
  QVERIFY(Find<QCheckBox>("wall_enabled")->isChecked());
  QCOMPARE(Find<QDoubleSpinBox>("wall")->value(), 0.75);
  QCOMPARE(Find<QLineEdit>("parameter_T0")->text(), QStringLiteral("306.25"));
  QCOMPARE(Find<QLineEdit>("parameter_a")->text(), QStringLiteral("0.08"));
}

void ExplorerTest::savedSetIsReadByTheCommandLine() {
  SetCase("500", "0.005", "1", "0.002");
  Click("preset_dry_air");
  const QString path = files_.filePath("for-the-cli.params");
  QString error;
  QVERIFY2(window_->SaveSet(path, &error), qPrintable(error));
  const std::string text = ReadAll(path).toStdString();
  // Read with the study's own reader instead of the window, to show that the file means the same
  // outside the explorer. The defaults with a and b replaced are the whole expectation; a
  // parameter written with too few digits would fail the comparison of bytes.
  const ParameterFile read = ReadParameterFile(text);
  ModelParameters dryAir = WindowDefaults();
  dryAir.a = 0.08;
  dryAir.b = 0;
  QVERIFY(Same(read.parameters, dryAir));
  // The reader keeps the inputs as texts, so this also checks how they are written: "500", not
  // "500.0". at() throws if the name is not in the file.
  QCOMPARE(QString::fromStdString(read.inputs.at("flux")), QStringLiteral("500"));
  QCOMPARE(QString::fromStdString(read.inputs.at("angle")), QStringLiteral("0.002"));
#ifdef CALDEOR_CLI
  // The command line takes the saved inputs as its defaults and gives the explorer's numbers.
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), {"--format", "csv", "--params", path});
  QVERIFY(cli.waitForFinished(30000));
  QCOMPARE(cli.exitCode(), 0);
  const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
  QVERIFY(lines.size() >= 2);
  const QStringList header = lines[0].split(','), fields = lines[1].split(',');
  // Fields are looked up by column name, so a new column in the table does not shift what is
  // compared.
  QCOMPARE(Readout("ts"), fields[header.indexOf("Ts")] + " K");
  QCOMPARE(Readout("nh"), fields[header.indexOf("nh")]);
  QCOMPARE(Readout("critical_angle"), fields[header.indexOf("critical_angle")] + " rad");
#endif
}

void ExplorerTest::badFileIsRefusedWithItsLineAndChangesNothing_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");  // what the refusal says, after the file's name
  QTest::newRow("unknown name") << QByteArray("# mine\na = 0.08\nT1 = 300\n")
                                << "line 3: unknown name 'T1'";
  QTest::newRow("duplicate") << QByteArray("b = 0\nb = 0.01\n") << "line 2";
  QTest::newRow("not a number") << QByteArray("T0 = 306\nalpha = 2,5\n") << "line 2";
  QTest::newRow("no equals sign") << QByteArray("\n\nhDa 0.032\n") << "line 3";
  QTest::newRow("input that is not a number")
      << QByteArray("a = 0.08\nflux = lots\n") << "line 2: flux: 'lots' is not a valid";
  // The length is given because the text starts with a zero byte. Without it the text would end
  // right there and the file would be empty.
  QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe = \x01\n", 9) << "line 1";
  QTest::newRow("wall at a negative distance") << QByteArray("wall = -1\n") << "line 1: wall";
  QTest::newRow("input beyond the double range")
      << QByteArray("T0 = 300\n\nheight = 1e400\n") << "line 3: height: Floating point overflow";
}

void ExplorerTest::badFileIsRefusedWithItsLineAndChangesNothing() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  // Gives the wall, the inputs and one parameter values of their own, so a file that was applied
  // in part, or a fall back to the defaults, would show in the text compared below.
  SetCase("123", "0.004", "1.1", "0.001", "3");
  TypeParameter("hAb", "47");
  const std::string before = window_->SetText();
  const ModelParameters parameters = window_->Parameters();

  const QString path = files_.filePath("bad.params");
  WriteAll(path, text);
  QString error;
  QVERIFY(!window_->LoadSet(path, &error));
  // The message begins with the file's name without its folder. The rest is compared as a
  // beginning, so a row may give just the line number where the wording does not matter.
  QVERIFY2(error.startsWith("bad.params: " + message), qPrintable(error));
  QCOMPARE(window_->SetText(), before);
  QVERIFY(Same(window_->Parameters(), parameters));
  QCOMPARE(Find<QLineEdit>("parameter_hAb")->text(), QStringLiteral("47"));
}

void ExplorerTest::badParameterIsRefusedWithItsMessage_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("letters") << "T0"
                           << "abc"
                           << "'abc' is not a valid floating point value.";
  QTest::newRow("empty box") << "alpha"
                             << ""
                             << "'' is not a valid floating point value.";
  QTest::newRow("comma where the separator is a point")
      << "a"
      << "0,08"
      << "'0,08' is not a valid floating point value.";
  QTest::newRow("two separators") << "Pmax"
                                  << "2.0.1"
                                  << "'2.0.1' is not a valid floating point value.";
  QTest::newRow("beyond the double range") << "hDa"
                                           << "1E400"
                                           << "Floating point overflow.";
}

void ExplorerTest::badParameterIsRefusedWithItsMessage() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  SetCase("500", "0.005", "1", "0.002");
  const ModelParameters before = window_->Parameters();
  const QString ts = Readout("ts");
  // The Latin-1 copy lives until the end of this statement, which is long enough for the pointer
  // taken from it.
  TypeParameter(name.toLatin1().constData(), typed);
  auto* shown = Find<QLabel>("parameter_message");
  QCOMPARE(shown->text(), message);
  QVERIFY(shown->isVisible());
  // A refused value changes neither the parameters nor the readouts; only the message tells that
  // something was typed.
  QVERIFY(Same(window_->Parameters(), before));
  QCOMPARE(Readout("ts"), ts);
  // A good value afterwards is taken and the message goes.
  TypeParameter(name.toLatin1().constData(), "0.5");
  QVERIFY(!shown->isVisible());
}

void ExplorerTest::editingOneParameterKeepsTheOthersExact() {
  // 0.1 + 0.2 needs 17 digits; the box shows 15, and an edit elsewhere must not round it.
  const QString path = files_.filePath("seventeen.params");
  WriteAll(path, "hDa = 0.30000000000000004\n");
  QString error;
  QVERIFY2(window_->LoadSet(path, &error), qPrintable(error));
  const double hDa = window_->Parameters().hDa;
  QCOMPARE(hDa, 0.1 + 0.2);
  TypeParameter("b", "0.03");
  QCOMPARE(window_->Parameters().b, 0.03);
  QCOMPARE(window_->Parameters().hDa, 0.1 + 0.2);
  QCOMPARE(Find<QLineEdit>("parameter_hDa")->text(), QStringLiteral("0.3"));
}

void ExplorerTest::presetsSetTheRefractivity() {
  auto* dryAir = Find<QPushButton>("preset_dry_air");
  QVERIFY(dryAir->toolTip().contains(QStringLiteral("n − 1 ≈ 2.93·10⁻⁴ at 0 °C and 1 atm")));
  QVERIFY(dryAir->toolTip().contains(QStringLiteral("visible light")));
  // T0 is moved off its default first, to show that a preset sets a and b and leaves the other
  // parameters as the user has them. It is still 300 after both presets.
  TypeParameter("T0", "300");
  Click("preset_dry_air");
  ModelParameters expected = WindowDefaults();
  expected.T0 = 300;
  expected.a = 0.08;
  expected.b = 0;
  QVERIFY(Same(window_->Parameters(), expected));
  QCOMPARE(Find<QLineEdit>("parameter_a")->text(), QStringLiteral("0.08"));
  QCOMPARE(Find<QLineEdit>("parameter_b")->text(), QStringLiteral("0"));

  Click("preset_window");
  expected.a = 0.1321;
  expected.b = 0.03283;
  QVERIFY(Same(window_->Parameters(), expected));
}

void ExplorerTest::restoreDefaultsBringsBackTheWindowsValues() {
  const struct {
    const char* name;
    const char* typed;
  } changes[] = {{"T0", "290"}, {"alpha", "3"}, {"hDa", "0.05"}, {"hAa", "400"},  {"hDb", "0.1"},
                 {"hAb", "40"}, {"a", "0.09"},  {"b", "0.01"},   {"Pmin", "0.5"}, {"Pmax", "1.5"}};
  // Each value differs from its default, and Pmin = 0.5 goes in while Pmax is still 2, so the
  // lower bound stays below the upper one at each step.
  for (const auto& change : changes) TypeParameter(change.name, change.typed);
  QVERIFY(!Same(window_->Parameters(), WindowDefaults()));
  Click("restore_defaults");
  QVERIFY(Same(window_->Parameters(), WindowDefaults()));
  // The numbers are checked above; these are the texts in the boxes, which could still show what
  // was typed if the button set the parameters without refreshing them.
  const struct {
    const char* name;
    const char* text;
  } shown[] = {{"T0", "306.324"}, {"alpha", "2.5732"}, {"hDa", "0.032"}, {"hAa", "430"},
               {"hDb", "0.193"},  {"hAb", "48"},       {"a", "0.1321"},  {"b", "0.03283"},
               {"Pmin", "0.3"},   {"Pmax", "2"}};
  for (const auto& box : shown) {
    QCOMPARE(Find<QLineEdit>(QStringLiteral("parameter_") + box.name)->text(),
             QString::fromLatin1(box.text));
  }
}

void ExplorerTest::nonsenseParametersAreNamed_data() {
  QTest::addColumn<QStringList>("typed");  // "name=value", in this order
  QTest::addColumn<QString>("flux");
  QTest::addColumn<QString>("warning");  // a part of the sentence, or empty for none
  // Types the default again, which changes no value. It serves to bring the calibration tab to the
  // front, so that the label can be asked whether it is visible.
  QTest::newRow("defaults at 500 W/m^2") << QStringList{"T0=306.324"} << "500"
                                         << "";
  QTest::newRow("defaults at flux 0") << QStringList{"T0=306.324"} << "0"
                                      << "";
  QTest::newRow("defaults at 1000 W/m^2") << QStringList{"T0=306.324"} << "1000"
                                          << "";
  QTest::newRow("negative first amplitude") << QStringList{"hAa=-1"} << "500"
                                            << "hAa = -1 is a negative amplitude";
  QTest::newRow("negative second decay height") << QStringList{"hDb=-0.1"} << "500"
                                                << "hDb = -0.1 is a negative decay height";
  QTest::newRow("Pmin above Pmax") << QStringList{"Pmin=3"} << "500"
                                   << "Pmin = 3 atm is above Pmax = 2 atm";
  // Without either amplitude the profile is T0 at every height, below Ts once the floor is
  // heated.
  QTest::newRow("profile cannot warm up to Ts") << QStringList{"hAa=0", "hAb=0"} << "500"
                                                << "never gets as warm as Ts";
  // A negative heat-transfer coefficient puts Ts below T0, which the profile never goes under.
  QTest::newRow("profile cannot cool down to Ts") << QStringList{"alpha=-2.5732"} << "500"
                                                  << "never cools down to Ts";
}

void ExplorerTest::nonsenseParametersAreNamed() {
  QFETCH(QStringList, typed);
  QFETCH(QString, flux);
  QFETCH(QString, warning);
  Type("flux", flux);
  for (const QString& assignment : typed) {
    // Splits at the first "=": "hAa=-1" gives the name "hAa" and the text "-1".
    TypeParameter(assignment.section('=', 0, 0).toLatin1().constData(), assignment.section('=', 1));
  }
  auto* warnings = Find<QLabel>("parameter_warnings");
  if (warning.isEmpty()) {
    // isVisible() is false for a widget on a tab behind another, so this says something about the
    // label only because TypeParameter has brought its tab to the front.
    QVERIFY2(!warnings->isVisible(), qPrintable(warnings->text()));
  } else {
    QVERIFY(warnings->isVisible());
    QVERIFY2(warnings->text().contains(warning), qPrintable(warnings->text()));
  }
}

void ExplorerTest::plotsExportAsPngAndSvg_data() {
  // The enum travels as an int and is cast back in the test, so it needs no registration as a meta
  // type.
  QTest::addColumn<int>("plot");
  QTest::newRow("beam") << int(ExplorerWindow::Plot::Beam);
  QTest::newRow("profile") << int(ExplorerWindow::Plot::Profile);
  QTest::newRow("map") << int(ExplorerWindow::Plot::Map);
}

void ExplorerTest::plotsExportAsPngAndSvg() {
  QFETCH(int, plot);
  const auto which = static_cast<ExplorerWindow::Plot>(plot);
  SetCase("500", "0.005", "1", "0.002", "1");
  QString error;
  const QString png = files_.filePath(QStringLiteral("plot%1.png").arg(plot));
  QVERIFY2(window_->ExportPlot(which, png, &error), qPrintable(error));
  const QImage image(png);
  QVERIFY(!image.isNull());
  const QSize size = window_->PlotView(which)->size();
  const qreal ratio = window_->PlotView(which)->devicePixelRatioF();
  // The picture has the screen's real pixels: a view of 400 x 300 on a screen with ratio 1.5 gives
  // 600 x 450.
  QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
  // Not a blank picture: the plot's lines and text differ from its background.
  QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(1, 1) ||
          image.convertToFormat(QImage::Format_Indexed8).colorCount() > 8);

  const QString svg = files_.filePath(QStringLiteral("plot%1.svg").arg(plot));
  QVERIFY2(window_->ExportPlot(which, svg, &error), qPrintable(error));
  QFile file(svg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&file);
  QString root;
  int paths = 0;
  // Reads to the end, so hasError() below speaks for the whole document. The first element is the
  // root, and at least one path or polyline has to follow, since an empty drawing would be valid
  // SVG too.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      if (root.isEmpty()) root = xml.name().toString();
      if (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline")) {
        ++paths;
      }
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(root, QStringLiteral("svg"));
  QVERIFY(paths > 0);
  QSvgRenderer renderer(svg);
  QVERIFY(renderer.isValid());
  // In the view's logical size, without the pixel ratio: an SVG has no pixels of its own.
  QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), size));
}

void ExplorerTest::mapExportsAsCsvWithTheCommandLinesColumns() {
  SetCase("500", "0.005", "1", "0.002");
  const QString path = files_.filePath("map.csv");
  QString error;
  QVERIFY2(window_->ExportMapCsv(path, &error), qPrintable(error));
  const QStringList lines = ReadAll(path).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.value(0), QStringLiteral("flux,height,pressure,angle,Ts,Th,nh,ns,outcome,"
                                          "critical_grid_angle,critical_angle,margin,"
                                          "turning_height,turning_distance,floor_distance,"
                                          "wall_height"));
  // One row every 2 W/m^2 from 0 to 1000.
  QCOMPARE(lines.size(), 1 + 501);
  QCOMPARE(lines[1].section(',', 0, 3), QStringLiteral("0,0.005,1,0.002"));
  QCOMPARE(lines[251].section(',', 0, 0), QStringLiteral("500"));
  QCOMPARE(lines[501].section(',', 0, 0), QStringLiteral("1000"));
  // Sixteen columns have fifteen commas, also where values are empty, so a row never shifts a
  // value under another column's name.
  for (int i = 1; i < lines.size(); ++i) QCOMPARE(lines[i].count(','), 15);
#ifdef CALDEOR_CLI
  // The same rows as the command line's sweep over the flux.
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), {"--format", "csv", "--flux", "0:1000:2", "--height",
                                          "0.005", "--pressure", "1", "--angle", "0.002"});
  QVERIFY(cli.waitForFinished(60000));
  QCOMPARE(cli.exitCode(), 0);
  const QStringList expected =
      QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines, expected);
#endif
}

void ExplorerTest::beamPathExportsAsCsv() {
  SetCase("500", "0.005", "1", "0.002");
  const QString path = files_.filePath("path.csv");
  QString error;
  QVERIFY2(window_->ExportPathCsv(path, &error), qPrintable(error));
  const QStringList lines = ReadAll(path).split('\n', Qt::SkipEmptyParts);
  QVERIFY(lines.size() > 10);
  // The case's sixteen columns are numbers 0 to 15, and the path adds x as 16 and z as 17. The
  // case is repeated on each line, so that a line can be read without the others.
  QCOMPARE(
      lines[0],
      QString::fromUtf8(kCaseColumns.data(), static_cast<qsizetype>(kCaseColumns.size())) + ",x,z");
  const QString caseRow = lines[1].section(',', 0, 15);
  QCOMPARE(caseRow.section(',', 0, 3), QStringLiteral("500,0.005,1,0.002"));
  // From the source at the beam's height, down to the turning point and back up again.
  QCOMPARE(lines[1].section(',', 16), QStringLiteral("0,0.005"));
  // Starts well above the beam's 0.005 m, so the first point already replaces it.
  double lowest = 1;
  for (int i = 1; i < lines.size(); ++i) {
    QCOMPARE(lines[i].count(','), 17);
    QCOMPARE(lines[i].section(',', 0, 15), caseRow);
    lowest = std::min(lowest, lines[i].section(',', 17).toDouble());
  }
  // The last point is back at the source's height, within rounding, and the lowest one is the
  // study's turning height. value() throws if the beam is not bent back, so this case has to be
  // one that is.
  QVERIFY(std::abs(lines.last().section(',', 17).toDouble() - 0.005) < 1e-9);
  QVERIFY(std::abs(lowest - window_->Study()->turningHeight.value()) < 1e-9);
}

void ExplorerTest::readoutsGoToTheClipboard() {
  SetCase("500", "0.005", "1", "0.002");
  window_->CopyReadouts();
  const QString text = QApplication::clipboard()->text();
  QVERIFY2(text.contains("Ts\t" + Readout("ts")), qPrintable(text));
  // No wall is set here, and the outcome still names the wall: it is the word for a beam that is
  // bent back instead of reaching the floor.
  QVERIFY(text.contains("Outcome\tLight Beam hits the wall"));
  QVERIFY(text.contains(Readout("turning_distance")));
}

// A change whose texts widen or narrow the readouts' columns draws each readout in its new
// place only: never its new text in the old columns first, a frame later put right.
void ExplorerTest::readoutsAreDrawnOnlyInTheirNewColumns() {
  const QString path = files_.filePath("other-columns.caldeor");
  WriteAll(path, "flux = 750\nheight = 0.006\npressure = 1.1\nangle = 0.003\nalpha = 2.6\n");
  SetCase("500", "0.005", "1", "0.002");
  auto* value = Find<QLabel>("readout_ts");
  auto* units = Find<QLabel>("readout_ts_units");
  QVERIFY(value && units);
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // Lets the layout and the paints of the first case finish before the recorders are attached, so
  // that they note only what the opened set causes.
  QCoreApplication::processEvents();
  const int valueBefore = value->width();
  PaintedWidths valuePaints(value);
  PaintedWidths unitsPaints(units);
  QString error;
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  // The repaint comes later from the event loop, so this waits until both labels have been
  // painted. The extra round after it catches a second frame that would put the first one right.
  QTRY_VERIFY(!valuePaints.widths.isEmpty() && !unitsPaints.widths.isEmpty());
  QCoreApplication::processEvents();
  // A set that left the columns as they are would make the checks below pass without testing
  // anything.
  QVERIFY2(value->width() != valueBefore, "the set should move the columns");
  // A paint at a width other than the final one is a frame drawn in the old columns.
  for (const int width : std::as_const(valuePaints.widths)) QCOMPARE(width, value->width());
  for (const int width : std::as_const(unitsPaints.widths)) QCOMPARE(width, units->width());
}

void ExplorerTest::lastStateComesBackAtStart() {
  SetCase("222", "0.006", "0.9", "0.0011", "4");
  TypeParameter("alpha", "2.6");
  const std::string state = window_->SetText();
  const QString path = files_.filePath("last.caldeor");
  QString error;
  // Saved first, so that the window has no changes to ask about when it closes and a path to bring
  // back.
  QVERIFY2(window_->Files()->SaveTo(path, &error), qPrintable(error));
  window_->close();  // keeps the state, as quitting does
  // The new window is built before the old one is destroyed, so it can find only what close() has
  // stored, not something the old window's destructor would write.
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(window_->SetText(), state);
  QCOMPARE(window_->SetPath(), path);
  QVERIFY(!window_->isWindowModified());
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 222.0);
  QCOMPARE(window_->Parameters().alpha, 2.6);
}

void ExplorerTest::screenUsesTheLocalesSeparatorAndFilesUseAPoint() {
  // The old window goes first and a new one is made after the change, since widgets take the
  // default locale when they are created.
  window_.reset();
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  window_ = std::make_unique<ExplorerWindow>();
  window_->show();
  Type("height", "0,005");
  Type("flux", "500");
  Type("angle", "0,002");
  QCOMPARE(Find<QDoubleSpinBox>("height")->value(), 0.005);
  QVERIFY2(Find<QDoubleSpinBox>("height")->text().startsWith("0,005"),
           qPrintable(Find<QDoubleSpinBox>("height")->text()));
  QVERIFY(Readout("ts").startsWith(QStringLiteral("500,634586")));
  QCOMPARE(Find<QLineEdit>("parameter_a")->text(), QStringLiteral("0,1321"));
  TypeParameter("a", "0,08");
  QCOMPARE(window_->Parameters().a, 0.08);
  // The set and the CSV keep the point whatever the locale. In the CSV a decimal comma would also
  // split one number into two fields.
  const QString text = QString::fromStdString(window_->SetText());
  QVERIFY2(text.contains("height = 0.005") && text.contains("a = 0.08"), qPrintable(text));
  const QString path = files_.filePath("german-map.csv");
  QString error;
  QVERIFY2(window_->ExportMapCsv(path, &error), qPrintable(error));
  QVERIFY(ReadAll(path).split('\n').value(1).startsWith("0,0.005,1,0.002,"));
}

void ExplorerTest::failingParameterSetIsShownAndTheWindowGoesOn_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("mapMessage");  // the map starts at flux 0
  // exp(-z / 0) in the profile at every flux.
  QTest::newRow("zero decay height") << "hDa"
                                     << "0"
                                     << "Floating point division by zero."
                                     << "Floating point division by zero.";
  // Ts = T0 + JQ / 0: a division by zero at 500 W/m^2, but 0 / 0 at the map's first flux.
  QTest::newRow("zero heat-transfer coefficient") << "alpha"
                                                  << "0"
                                                  << "Floating point division by zero."
                                                  << "Invalid floating point operation.";
}

void ExplorerTest::failingParameterSetIsShownAndTheWindowGoesOn() {
  QFETCH(QString, name);
  QFETCH(QString, typed);
  QFETCH(QString, message);
  QFETCH(QString, mapMessage);
  SetCase("500", "0.005", "1", "0.002");
  const QString ts = Readout("ts");
  TypeParameter(name.toLatin1().constData(), typed);
  // The failure's label is on this tab, and isVisible() would be false while the calibration tab,
  // where the parameter was typed, is in front.
  ShowTab("Readouts");
  auto* failure = Find<QLabel>("failure");
  QVERIFY(failure->isVisible());
  QCOMPARE(failure->text(), message);
  // No result is kept from the case before: the study is empty, the readout is a dash, the map
  // carries its own message as its title and the path's export gives the same reason.
  QVERIFY(!window_->Study().has_value());
  QCOMPARE(Readout("ts"), QStringLiteral("–"));
  QCOMPARE(window_->PlotView(ExplorerWindow::Plot::Map)->chart()->title(), mapMessage);
  QString error;
  QVERIFY(!window_->ExportPathCsv(files_.filePath("none.csv"), &error));
  QCOMPARE(error, message);
  // Inputs still move, and the defaults bring the case back.
  Type("angle", "0.003");
  QVERIFY(failure->isVisible());
  Click("restore_defaults");
  QVERIFY(!failure->isVisible());
  // Back to the first angle, so that the whole case, not only the parameters, is the one whose
  // readout was kept.
  Type("angle", "0.002");
  QCOMPARE(Readout("ts"), ts);
}

void ExplorerTest::axesGetRoundRanges_data() {
  QTest::addColumn<double>("low");
  QTest::addColumn<double>("high");
  QTest::addColumn<double>("roundLow");
  QTest::addColumn<double>("roundHigh");
  QTest::addColumn<int>("ticks");
  // Steps of 1, 2 or 5 times a power of ten, the first at least a fifth of the span.
  QTest::newRow("beam at 5 mm, with room above") << 0.0 << 6.25 << 0.0 << 8.0 << 5;
  QTest::newRow("exactly five steps") << 0.0 << 5.0 << 0.0 << 5.0 << 6;
  // 1.05 / 5 = 0.21 is above 0.2, so the step is 0.5.
  QTest::newRow("a metre and a bit") << 0.0 << 1.05 << 0.0 << 1.5 << 4;
  // The span of 29.9 gives 5.98 and so a step of 10. Both ends move outwards to multiples of the
  // step, and the range does not reach for zero.
  QTest::newRow("temperatures away from zero") << 471.3 << 501.2 << 470.0 << 510.0 << 5;
  QTest::newRow("the map's angles") << 0.0 << 7.9 << 0.0 << 8.0 << 5;
  QTest::newRow("a flat range at zero gets room") << 0.0 << 0.0 << -1.0 << 1.0 << 5;
  // The lower end is rounded down, away from zero: the step is 10 / 5 = 2, -3 goes to -4 and 7 to
  // 8, which makes seven ticks.
  QTest::newRow("negative to positive") << -3.0 << 7.0 << -4.0 << 8.0 << 7;
}

void ExplorerTest::axesGetRoundRanges() {
  QFETCH(double, low);
  QFETCH(double, high);
  QFETCH(double, roundLow);
  QFETCH(double, roundHigh);
  QFETCH(int, ticks);
  const NiceRange range = RoundRange(low, high);
  QCOMPARE(range.low, roundLow);
  QCOMPARE(range.high, roundHigh);
  QCOMPARE(range.ticks, ticks);
}

void ExplorerTest::everyInputAndReadoutHasAnAccessibleName() {
  const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
  int inputs = 0, readouts = 0;
  for (QWidget* widget : widgets) {
    // A spin box contains a line edit of its own, which is passed over here because the name
    // belongs on the spin box. The boxes of the calibration are plain line edits and are counted.
    const bool input = qobject_cast<QAbstractSpinBox*>(widget) ||
                       (qobject_cast<QLineEdit*>(widget) &&
                        !qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) ||
                       qobject_cast<QCheckBox*>(widget) || qobject_cast<QChartView*>(widget);
    const bool readout = widget->objectName().startsWith("readout_");
    if (!input && !readout) continue;
    inputs += input;
    readouts += readout;
    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
  }
  // Without this a change of object names or box types could leave the loop with nothing to check,
  // and the test would still pass.
  QVERIFY(inputs > 0 && readouts > 0);
  for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
    if (button->objectName().startsWith("qt_")) continue;  // Qt's own, such as the menu's »
    QVERIFY2(!button->text().isEmpty() || !button->accessibleName().isEmpty(),
             qPrintable(button->objectName()));
  }
}

void ExplorerTest::tabReachesEveryInput() {
  QStringList wanted{"flux",          "height",        "pressure",       "angle",
                     "wall_enabled",  "parameter_T0",  "parameter_Pmax", "restore_defaults",
                     "preset_window", "preset_dry_air"};
  // The Tab key skips widgets on a page that is not shown, so the calibration has to be in front
  // for its boxes to be reached.
  ShowTab("Calibration");
  Find<QDoubleSpinBox>("flux")->setFocus();
  // focusWidget() gives nothing while no window of the application is active, and nothing else
  // activates it on the offscreen platform.
  QApplication::setActiveWindow(window_.get());
  QStringList reached;
  // At most 200 keys, so that a widget which holds on to the Tab key ends in a failed comparison
  // rather than an endless loop.
  for (int i = 0; i < 200 && reached.size() < wanted.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) break;
    // A spin box's focus sits on the box itself, or on its line edit.
    QString name = focus->objectName();
    if (name.isEmpty() && focus->parentWidget()) name = focus->parentWidget()->objectName();
    if (wanted.contains(name) && !reached.contains(name)) reached << name;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // Both lists are sorted because the test asks which inputs are reached, not in which order.
  std::sort(wanted.begin(), wanted.end());
  std::sort(reached.begin(), reached.end());
  QCOMPARE(reached, wanted);
}

void ExplorerTest::tickLabelsOfAnAxisDiffer_data() {
  QTest::addColumn<QString>("flux");
  QTest::addColumn<QString>("height");
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("angle");
  QTest::addColumn<QString>("parameter");  // "name=value" typed before the case, or empty
  // At flux 0 the air is T0 at every height: once "306.3" four times.
  QTest::newRow("start values") << "0"
                                << "1"
                                << "1"
                                << "0"
                                << "";
  QTest::newRow("bent back at 5 mm") << "500"
                                     << "0.005"
                                     << "1"
                                     << "0.002"
                                     << "";
  QTest::newRow("lowest beam, most flux, steepest") << "1000"
                                                    << "0.001"
                                                    << "2"
                                                    << "0.05"
                                                    << "";
  QTest::newRow("highest beam, lowest pressure") << "1000"
                                                 << "2"
                                                 << "0.3"
                                                 << "0.05"
                                                 << "";
  QTest::newRow("a trace of flux") << "0.001"
                                   << "0.001"
                                   << "1"
                                   << "0.00001"
                                   << "";
  QTest::newRow("no flux, lowest beam") << "0"
                                        << "0.001"
                                        << "0.3"
                                        << "0"
                                        << "";
  // The air at 10^66 K: the temperature axis counts in a power of ten.
  QTest::newRow("a negative amplitude") << "500"
                                        << "0.005"
                                        << "1"
                                        << "0.002"
                                        << "hAa=-1";
}

void ExplorerTest::tickLabelsOfAnAxisDiffer() {
  QFETCH(QString, flux);
  QFETCH(QString, height);
  QFETCH(QString, pressure);
  QFETCH(QString, angle);
  QFETCH(QString, parameter);
  if (!parameter.isEmpty()) {
    TypeParameter(parameter.section('=', 0, 0).toLatin1().constData(), parameter.section('=', 1));
  }
  SetCase(flux, height, pressure, angle);
  // Lets the charts lay out their axes for the new case before their texts are read.
  QApplication::processEvents();
  for (auto plot :
       {ExplorerWindow::Plot::Beam, ExplorerWindow::Plot::Profile, ExplorerWindow::Plot::Map}) {
    QChartView* view = window_->PlotView(plot);
    int axes = 0;
    for (const QStringList& texts : ChartTexts(view)) {
      for (const QString& text : texts) {
        // Nothing shortened: Qt Charts elides what does not fit with "...".
        QVERIFY2(!text.contains("...") && !text.contains(QChar(0x2026)),
                 qPrintable(view->objectName() + ": " + text));
        // A digit, an "e" and another digit, with or without a sign, as in "1e+66": large numbers
        // have to be written another way on the axes.
        QVERIFY2(!QRegularExpression("\\de[+-]?\\d").match(text).hasMatch(),
                 qPrintable(view->objectName() + ": " + text));
      }
      if (texts.size() < 3) continue;  // a title or a legend's name, not an axis's ticks
      ++axes;
      // Repeated labels collapse in the set: "306.3" four times is one entry against four in the
      // list.
      const QSet<QString> distinct(texts.begin(), texts.end());
      QVERIFY2(distinct.size() == texts.size(),
               qPrintable(view->objectName() + ": " + texts.join(" | ")));
    }
    // The beam's and the map's two axes, the profile's three.
    QVERIFY2(axes >= (plot == ExplorerWindow::Plot::Profile ? 3 : 2),
             qPrintable(view->objectName()));
  }
}

void ExplorerTest::narrowRangesGetAMinimumSpanAndPlainLabels_data() {
  QTest::addColumn<double>("low");
  QTest::addColumn<double>("high");
  QTest::addColumn<double>("span");
  QTest::addColumn<double>("roundLow");
  QTest::addColumn<double>("roundHigh");
  QTest::addColumn<QString>("format");
  // Air at T0 throughout, padded by 5 %: widened to 1 K around 306.324 K.
  QTest::newRow("flat temperatures") << 306.324 << 306.324 << 1.0 << 305.8 << 307.0 << "%.1f";
  QTest::newRow("wide enough stays") << 471.3 << 501.2 << 1.0 << 470.0 << 510.0 << "%.0f";
  QTest::newRow("heights of a 2 m beam in mm") << 0.0 << 2300.0 << 0.0 << 0.0 << 2500.0 << "%.0f";
  // Widened to 0.1 about the middle, 538.37 to 538.47, with a step of 0.02 that moves the ends out
  // to 538.36 and 538.48. The format takes its two decimals from the step.
  QTest::newRow("millionths of the index") << 538.41 << 538.43 << 0.1 << 538.36 << 538.48 << "%.2f";
}

void ExplorerTest::narrowRangesGetAMinimumSpanAndPlainLabels() {
  QFETCH(double, low);
  QFETCH(double, high);
  QFETCH(double, span);
  QFETCH(double, roundLow);
  QFETCH(double, roundHigh);
  QFETCH(QString, format);
  const NiceRange range = RoundRange(low, high, span);
  // Multiples of a step such as 0.2 are not exact in binary, so the bounds may be off by a
  // rounding error.
  QVERIFY2(std::abs(range.low - roundLow) < 1e-9, qPrintable(QString::number(range.low, 'g', 17)));
  QVERIFY2(std::abs(range.high - roundHigh) < 1e-9,
           qPrintable(QString::number(range.high, 'g', 17)));
  QCOMPARE(TickFormat(range), format);
}

void ExplorerTest::exponentsAreWrittenOneWay_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::newRow("small negative") << -8.10286e-06 << "-8.10286E-6";
  QTest::newRow("small positive") << 1.41421570615679e-7 << "1.41422E-7";
  // The C library would write 1e+20; here the exponent has a capital E, no plus sign and no
  // leading zero.
  QTest::newRow("large") << 1e20 << "1E20";
  QTest::newRow("plain stays plain") << 0.1145915590261646 << "0.114592";
}

void ExplorerTest::exponentsAreWrittenOneWay() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(ShortNumber(value, QLocale::c()), text);
  // And on screen: a case whose margin is a few millionths of a radian.
  SetCase("1000", "0.002", "1", "0.004");
  const QRegularExpression lowerCase("\\de[+-]?\\d");
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (!label->objectName().startsWith("readout_")) continue;
    QVERIFY2(!lowerCase.match(label->text()).hasMatch(), qPrintable(label->text()));
  }
}

void ExplorerTest::rejectedParameterIsMarkedAtItsBox() {
  TypeParameter("hDb", "abc");
  auto* box = Find<QLineEdit>("parameter_hDb");
  auto* message = Find<QLabel>("parameter_message");
  QVERIFY(message->isVisible());
  // The box carries an icon whose tooltip is the message, and its text turns the error colour.
  QAction* mark = nullptr;
  // The box's actions are where the icon is looked for, by its object name, since the box may
  // carry others.
  for (QAction* action : box->actions()) {
    if (action->objectName() == "parameter_rejected") mark = action;
  }
  QVERIFY(mark);
  QCOMPARE(mark->toolTip(), message->text());
  // The colour is compared with a box whose value was taken, so the check does not depend on which
  // red, or which palette, is in use.
  QVERIFY(box->palette().color(QPalette::Text) !=
          Find<QLineEdit>("parameter_T0")->palette().color(QPalette::Text));
  // The message right under the box, in sight.
  const QRect boxRect(box->mapTo(window_.get(), QPoint()), box->size());
  const QRect messageRect(message->mapTo(window_.get(), QPoint()), message->size());
  QVERIFY2(messageRect.top() >= boxRect.bottom() &&
               messageRect.top() <= boxRect.bottom() + box->height(),
           qPrintable(
               QStringLiteral("box %1, message %2").arg(boxRect.bottom()).arg(messageRect.top())));
  // The visible region shrinks when a scroll area or another widget cuts the label off, so
  // equality means the whole message can be read.
  QCOMPARE(message->visibleRegion().boundingRect(), message->rect());
  // A number takes the mark away.
  TypeParameter("hDb", "0.2");
  // The pointer is compared and not followed, as the action may have been deleted along with the
  // mark.
  QVERIFY(!box->actions().contains(mark));
  QVERIFY(!message->isVisible());
}

void ExplorerTest::calibrationButtonsAndWarningsAreInSight() {
  // Two warnings at once, a negative amplitude and Pmin = 3 above Pmax = 2, make the label taller
  // than one would. The buttons have to stay in full view with that much text beside them.
  TypeParameter("hAa", "-1");
  TypeParameter("Pmin", "3");
  for (const char* name :
       {"restore_defaults", "preset_window", "preset_dry_air", "parameter_warnings"}) {
    auto* widget = Find<QWidget>(name);
    QVERIFY(widget && widget->isVisible());
    QVERIFY2(widget->visibleRegion().boundingRect() == widget->rect(), name);
  }
}

void ExplorerTest::windowFitsSmallScreens() {
  // 1366 x 768 at scale 1 and 2560 x 1440 at scale 2, both 1280 x 720 or more logically, less a
  // panel and the title bar.
  const QSize room(1280, 720 - 72);
  // The larger of the layout's minimum and one set by hand, for width and height apart, since
  // either can keep the window from getting smaller.
  const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize());
  QVERIFY2(minimum.width() <= room.width() && minimum.height() <= room.height(),
           qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
  const QSize available = window_->screen()->availableSize();
  QVERIFY2(window_->width() <= available.width() && window_->height() <= available.height(),
           qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                          .arg(window_->width())
                          .arg(window_->height())
                          .arg(available.width())
                          .arg(available.height())));
}

// The Inputs' title, drawn where the style draws a group box's label, keeps a layout's margin
// below the menu bar and from the window's left edge, at every scale the tests run at.
void ExplorerTest::inputsTitleStandsClearOfTheMenuBar() {
  auto* inputs = window_->findChild<QGroupBox*>(QStringLiteral("inputs"));
  QVERIFY(inputs);
  QStyleOptionGroupBox option;
  option.initFrom(inputs);
  option.text = inputs->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  // The title is not a widget whose position could be asked, so the style is asked for the label's
  // place inside the group box, and the result is then mapped to the window.
  const QRect label = inputs->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, inputs);
  const QPoint topLeft = inputs->mapTo(window_.get(), label.topLeft());
  const int menuBottom = window_->menuBar()->geometry().bottom();
  const QStyle* style = window_->style();
  QVERIFY2(
      topLeft.y() > menuBottom + style->pixelMetric(QStyle::PM_LayoutTopMargin) / 2,
      qPrintable(QStringLiteral("title at %1, menu bar to %2").arg(topLeft.y()).arg(menuBottom)));
  QVERIFY2(topLeft.x() >= style->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2,
           qPrintable(QStringLiteral("title at x %1").arg(topLeft.x())));
}

void ExplorerTest::mnemonicsAreUniqueInTheWindow() {
  QStringList clashes;
  int letters = 0;
  // The first text with a letter claims it, and a later one with the same letter is noted as a
  // pair. The clashes are collected and reported together at the end, so one run shows all of
  // them.
  auto add = [&](QMap<QChar, QString>& scope, const QString& text) {
    const QChar letter = Mnemonic(text);
    if (letter.isNull()) return;
    ++letters;
    if (scope.contains(letter)) {
      clashes << scope[letter] + " / " + text;
    } else {
      scope[letter] = text;
    }
  };
  // The window: its menus' titles, the labels that lead to a box, the buttons, the tabs.
  QMap<QChar, QString> window;
  for (QAction* action : window_->menuBar()->actions()) add(window, action->text());
  // A label's letter works through its buddy, so labels without one take no letter.
  for (QLabel* label : window_->findChildren<QLabel*>()) {
    if (label->buddy()) add(window, label->text());
  }
  for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
    add(window, button->text());
  }
  for (QTabWidget* tabs : window_->findChildren<QTabWidget*>()) {
    for (int i = 0; i < tabs->count(); ++i) add(window, tabs->tabText(i));
  }
  for (QGroupBox* group : window_->findChildren<QGroupBox*>()) add(window, group->title());
  // Each menu is a scope of its own.
  std::function<void(QMenu*)> menu = [&](QMenu* items) {
    QMap<QChar, QString> scope;
    for (QAction* action : items->actions()) {
      add(scope, action->text());
      if (action->menu()) menu(action->menu());
    }
  };
  for (QAction* action : window_->menuBar()->actions()) {
    if (action->menu()) menu(action->menu());
  }
  // Guards against passing because no mnemonics were found.
  QVERIFY(letters > 10);
  QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(", ")));
}

// Each dialog is a scope of its own: its buttons, the captions that lead to a box, its group
// boxes and tabs; the letters the dialog's buttons take are the ones set in each language.
void ExplorerTest::mnemonicsAreUniqueInEachDialog() {
  QList<QDialog*> dialogs{window_->ShowFitDialog(), window_->ShowPlotData(),
                          window_->ShowEyeView()};
  // The button that opens the fourth dialog is on this page, so the page is brought up before it
  // is clicked.
  Find<QTabWidget>("side_tabs")->setCurrentWidget(Find<QWidget>("calibration_tab"));
  Click("air_helpers_button");
  dialogs << Find<QDialog>("air_helpers");
  QStringList clashes;
  int letters = 0;
  for (QDialog* dialog : dialogs) {
    // One of the dialogs was looked up by name and would be null if the click had not opened it.
    QVERIFY(dialog);
    // New for each dialog, so two dialogs may share a letter. The lambda is made inside the loop
    // to refer to this map.
    QMap<QChar, QString> scope;
    auto add = [&](const QString& text) {
      const QChar letter = Mnemonic(text);
      if (letter.isNull()) return;
      ++letters;
      if (scope.contains(letter)) {
        clashes << dialog->objectName() + ": " + scope[letter] + " / " + text;
      } else {
        scope[letter] = text;
      }
    };
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->buddy()) add(label->text());
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) add(button->text());
    for (QGroupBox* group : dialog->findChildren<QGroupBox*>()) add(group->title());
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    }
  }
  QVERIFY(letters >= 6);
  QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(", ")));
}

void ExplorerTest::theFitIsOnExactlyWhereTheBuildFits() {
  // A build without GSL keeps the menu item, switched off with the reason.
  QAction* fit = nullptr;
  for (QAction* menu : window_->menuBar()->actions()) {
    if (!menu->menu()) continue;
    for (QAction* action : menu->menu()->actions()) {
      // Found by its English text, so the test needs the window in English. The entry has to exist
      // in both kinds of build; what differs is whether it is enabled.
      if (action->text() == QStringLiteral("&Fit to measurements…")) fit = action;
    }
  }
  QVERIFY(fit);
  QCOMPARE(fit->isEnabled(), FitAvailable());
  if (!FitAvailable())
    QCOMPARE(fit->statusTip(), QStringLiteral("Not in this build: the fit needs GSL"));
}

void ExplorerTest::guideAndAboutAreInTheHelpMenu() {
  window_->activateWindow();
  // A shortcut is delivered to the active window only, so the window is made active before F1 is
  // sent.
  QApplication::setActiveWindow(window_.get());
  QTest::keyClick(window_.get(), Qt::Key_F1);
  auto* guide = window_->findChild<GuideDialog*>("guide");
  QVERIFY(guide);
  QVERIFY(guide->isVisible());
  const QString text = GuideDialog::GuideHtml();
  for (const char* part :
       {"Ts = T0 + JQ / alpha", "n = 1 + (a·P + b·P²) / T", "Critical grid angle",
        "Beam from its source", "Air above the floor", "Critical angle against the flux"}) {
    QVERIFY2(text.contains(QString::fromUtf8(part)), part);
  }
  guide->close();
  const QString about = AboutText();
  // The version is written out here, so this line has to follow when the program's version goes
  // up.
  QVERIFY(about.contains("1.0.0"));
  QVERIFY(about.contains("GPL-3.0-or-later"));
  QVERIFY(about.contains(QString::fromLatin1(qVersion())));
}

void ExplorerTest::titleShowsTheSetAndItsChanges() {
  // "[*]" is Qt's placeholder for the mark of a changed window. windowTitle() returns it as it
  // stands, whether the window is modified or not, so the state is asked separately.
  QVERIFY(window_->windowTitle().startsWith("Untitled[*]"));
  QVERIFY(!window_->isWindowModified());
  Type("flux", "500");
  QVERIFY(window_->isWindowModified());
  const QString path = files_.filePath("title.caldeor");
  WriteAll(path, "flux = 250\n");
  QString error;
  // Opening a set makes the window clean again although the flux typed before was not saved.
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  QCOMPARE(window_->windowTitle(), QStringLiteral("title.caldeor[*] — Caldeor Explorer"));
  QCOMPARE(window_->windowFilePath(), path);
  QVERIFY(!window_->isWindowModified());
  TypeParameter("a", "0.1");
  QVERIFY(window_->isWindowModified());
  // Undone back to the file's set, the mark goes.
  window_->UndoStack()->undo();
  QVERIFY(!window_->isWindowModified());
}

void ExplorerTest::saveWritesTheOpenedSetAndSaveAsAsks() {
  const QString path = files_.filePath("opened.caldeor");
  WriteAll(path, "flux = 250\nheight = 0.005\n");
  QString error;
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  Type("angle", "0.002");
  window_->activateWindow();
  QApplication::setActiveWindow(window_.get());
  Find<MapChart>("map_plot")->setFocus();
  // Sent to the widget with the focus, as a real key would be, and the window has to be active for
  // the shortcut to be found. The map is given the focus so that no edit box takes the key for
  // itself.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!window_->isWindowModified());
  QVERIFY2(ReadAll(path).contains("angle = 0.002"), qPrintable(ReadAll(path)));
  QCOMPARE(window_->SetPath(), path);
  // Save As asks for a name: its dialog comes up (and is cancelled here).
  QTimer::singleShot(200, [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
        dialog->reject();
      }
    }
  });
  QVERIFY(!window_->Files()->SaveAs());
  QCOMPARE(window_->SetPath(), path);
}

void ExplorerTest::closingWithChangesAsks_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<QString>("saved");    // the file's angle afterwards
  QTest::addColumn<QString>("restart");  // the angle at the next start
  // Save writes the typed 0.003 to the file and the next start shows it. Discard leaves the file
  // at 0.002, and the next start has to agree with the file, not with the dropped change.
  QTest::newRow("save") << int(QMessageBox::Save) << true << "0.003"
                        << "0.003";
  QTest::newRow("discard") << int(QMessageBox::Discard) << true << "0.002"
                           << "0.002";
  QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << "0.002"
                          << "";
}

void ExplorerTest::closingWithChangesAsks() {
  QFETCH(int, answer);
  QFETCH(bool, closes);
  QFETCH(QString, saved);
  QFETCH(QString, restart);
  const QString path = files_.filePath("closing.caldeor");
  WriteAll(path, "flux = 500\nheight = 0.005\nangle = 0.002\n");
  QString error;
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  Type("angle", "0.003");
  // The answer is prepared before close(), which blocks on the message box until it is answered.
  // Exactly one box may come up.
  boxes_->Answer(static_cast<QMessageBox::StandardButton>(answer));
  QCOMPARE(window_->close(), closes);
  QCOMPARE(boxes_->answered_.size(), 1);
  QVERIFY(ReadAll(path).contains("angle = " + saved));
  if (!closes) {
    QVERIFY(window_->isVisible());
    QVERIFY(window_->isWindowModified());
    // After Cancel there is no restart to look at, which is why that row's "restart" is empty.
    return;
  }
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(Find<QDoubleSpinBox>("angle")->value(), restart.toDouble());
  QVERIFY(!window_->isWindowModified());
}

void ExplorerTest::recentSetsAreInTheFileMenu() {
  const QString first = files_.filePath("first.caldeor"),
                second = files_.filePath("second.caldeor");
  WriteAll(first, "flux = 100\n");
  WriteAll(second, "flux = 200\n");
  QString error;
  QVERIFY(window_->OpenSet(first, &error));
  QVERIFY(window_->OpenSet(second, &error));
  // The newest comes first. Opening the older one again below moves it to the front and adds no
  // second entry.
  QCOMPARE(window_->Files()->RecentSets(), (QStringList{second, first}));
  auto* recent = window_->findChild<QMenu*>("recent_sets");
  QVERIFY(recent);
  // The signal stands in for opening the menu, which would wait for a user. The entries are read
  // after it, since the menu may be filled just before it shows.
  emit recent->aboutToShow();
  QAction* firstAction = nullptr;
  for (QAction* action : recent->actions()) {
    // Each entry carries the full path as its data; the text is meant for reading and is checked
    // only for the file's name.
    if (action->data().toString() == first) firstAction = action;
  }
  QVERIFY(firstAction);
  QVERIFY(firstAction->text().contains("first.caldeor"));
  firstAction->trigger();
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 100.0);
  QCOMPARE(window_->SetPath(), first);
  QCOMPARE(window_->Files()->RecentSets(), (QStringList{first, second}));
  // The list is written while the window draws the set: an open just before the window goes
  // is still kept, in its place, for the next start.
  QVERIFY(window_->OpenSet(second, &error));
  // Destroyed without close() and without a turn of the event loop, so a write that was still
  // waiting has to be done by the window on its way out.
  window_.reset();
  QCOMPARE(QSettings().value("recentSets").toStringList(), (QStringList{second, first}));
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(window_->Files()->RecentSets(), (QStringList{second, first}));
}

void ExplorerTest::droppedSetOpens() {
  const QString path = files_.filePath("dropped.caldeor");
  WriteAll(path, "flux = 321\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = window_->rect().center();
  // The events are built by hand and sent directly, since a real drag would need a second window
  // and a pointer. They point to the data without owning it, so it is declared before them.
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &drop);
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 321.0);
  QCOMPARE(window_->SetPath(), path);
  // Two files at once, or a folder, are not a set.
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
  QDragEnterEvent refused(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
  // Set explicitly, so that an accepted event afterwards can only be the window's doing.
  refused.setAccepted(false);
  QApplication::sendEvent(window_.get(), &refused);
  QVERIFY(!refused.isAccepted());
}

void ExplorerTest::everyChangeCanBeUndoneAndRedone_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QString>("name");  // the Edit menu's words for it
  QTest::newRow("an input") << "flux"
                            << "Change flux";
  QTest::newRow("a parameter") << "alpha"
                               << "Change alpha";
  QTest::newRow("a preset") << "dry air"
                            << "Change a and b";
  // Only T0 is named because the test has typed 300 for T0 and left the other parameters at their
  // defaults, so restoring changes nothing else.
  QTest::newRow("restore defaults") << "defaults"
                                    << "Change T0";
  QTest::newRow("a whole set") << "load"
                               << "Open undo.caldeor";
  // One click changes two inputs and has to be one step with both names, or a single undo would
  // bring back half of it.
  QTest::newRow("the map") << "map"
                           << "Change flux and angle";
  QTest::newRow("the wall") << "wall"
                            << "Change wall";
}

void ExplorerTest::everyChangeCanBeUndoneAndRedone() {
  QFETCH(QString, change);
  QFETCH(QString, name);
  // The state that undo has to return to. T0 is off its default, so that "restore defaults" has
  // something to change.
  SetCase("500", "0.005", "1", "0.002");
  TypeParameter("T0", "300");
  const std::string before = window_->SetText();
  const ModelParameters parametersBefore = window_->Parameters();
  if (change == "flux") {
    Type("flux", "750");
  } else if (change == "alpha") {
    TypeParameter("alpha", "3");
  } else if (change == "dry air") {
    Click("preset_dry_air");
  } else if (change == "defaults") {
    Click("restore_defaults");
  } else if (change == "load") {
    const QString path = files_.filePath("undo.caldeor");
    WriteAll(path, "flux = 100\nheight = 0.01\nalpha = 2\n");
    QString error;
    QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  } else if (change == "map") {
    auto* map = Find<MapChart>("map_plot");
    QTest::mouseClick(map->viewport(), Qt::LeftButton, {}, map->PositionOf(300, 0.004));
  } else if (change == "wall") {
    auto* wall = Find<QCheckBox>("wall_enabled");
    wall->setFocus();
    QTest::keyClick(wall, Qt::Key_Space);
  }
  const std::string after = window_->SetText();
  // A row whose word matches no branch above changes nothing and fails here.
  QVERIFY(after != before);
  QCOMPARE(window_->UndoStack()->undoText(), name);

  // Ctrl+Z and Ctrl+Shift+Z, from a place where the keys are not a box's own.
  window_->activateWindow();
  QApplication::setActiveWindow(window_.get());
  auto* map = Find<MapChart>("map_plot");
  map->setFocus();
  QTest::keyClick(map, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(window_->SetText(), before);
  QVERIFY(Same(window_->Parameters(), parametersBefore));
  // The study is checked as well, since an undo that changed the boxes without computing again
  // would pass the checks on the text.
  QCOMPARE(window_->Study()->conditions.JQ, 500.0);
  QTest::keyClick(map, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(window_->SetText(), after);
  // Undoing is no change of its own.
  QCOMPARE(window_->UndoStack()->undoText(), name);
}

void ExplorerTest::chartsAndMessagesFollowADarkPalette() {
  const QPalette light = QApplication::palette();
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
  dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
  // A negative amplitude brings up a warning, whose colour is then compared between the palettes.
  TypeParameter("hAa", "-1");
  auto* warnings = Find<QLabel>("parameter_warnings");
  const QColor lightWarning = warnings->palette().color(QPalette::WindowText);
  QCOMPARE(window_->PlotView(ExplorerWindow::Plot::Beam)->chart()->theme(),
           QChart::ChartThemeLight);
  QApplication::setPalette(dark);
  QApplication::processEvents();
  for (auto plot :
       {ExplorerWindow::Plot::Beam, ExplorerWindow::Plot::Profile, ExplorerWindow::Plot::Map}) {
    QCOMPARE(window_->PlotView(plot)->chart()->theme(), QChart::ChartThemeDark);
  }
  const QColor darkWarning = warnings->palette().color(QPalette::WindowText);
  QVERIFY(darkWarning != lightWarning);
  // Light on dark: the warning is lighter than the window behind it.
  QVERIFY(darkWarning.lightness() > dark.color(QPalette::Window).lightness() + 100);
  // Back to the first palette, which also shows that the colours follow in both directions: the
  // chart's theme and the warning's colour have to be those from the start.
  QApplication::setPalette(light);
  QApplication::processEvents();
  QCOMPARE(window_->PlotView(ExplorerWindow::Plot::Map)->chart()->theme(), QChart::ChartThemeLight);
  QCOMPARE(warnings->palette().color(QPalette::WindowText), lightWarning);
}

void ExplorerTest::unitsChangeOnlyWhatIsTypedAndShown_data() {
  QTest::addColumn<QString>("angleUnit");
  QTest::addColumn<QString>("angle");
  QTest::addColumn<QString>("pressureUnit");
  QTest::addColumn<QString>("pressure");
  QTest::addColumn<QString>("angleShown");  // the box's text afterwards
  // Every row is 2 mrad and 1.37 atm once the Run's rules have had it.
  QTest::newRow("rad and atm") << "rad"
                               << "0.002"
                               << "atm"
                               << "1.37"
                               << "0.002 rad";
  // One atmosphere is 1013.25 hPa, so 1388.1525 hPa is 1.37 atm without rounding.
  QTest::newRow("mrad and hPa") << "mrad"
                                << "2"
                                << "hPa"
                                << "1388.1525"
                                << "2 mrad";
  // 0.114592° is 0.0020000006 rad, and 1388 hPa 1.36985 atm: the Run's steps take both home.
  QTest::newRow("degrees and round hPa") << "°"
                                         << "0.114592"
                                         << "hPa"
                                         << "1388"
                                         << "0.114592°";
  // 2.004 mrad is 0.002004 rad, which five decimals bring to 0.00200. The box then shows the
  // stored value, "2 mrad", and not what was typed.
  QTest::newRow("mrad between two steps") << "mrad"
                                          << "2.004"
                                          << "atm"
                                          << "1.37"
                                          << "2 mrad";
}

void ExplorerTest::unitsChangeOnlyWhatIsTypedAndShown() {
  QFETCH(QString, angleUnit);
  QFETCH(QString, angle);
  QFETCH(QString, pressureUnit);
  QFETCH(QString, pressure);
  QFETCH(QString, angleShown);
  auto choose = [&](const char* chooser, const QString& unit) {
    auto* box = Find<QComboBox>(chooser);
    QVERIFY(box);
    const int index = box->findText(unit);
    QVERIFY2(index >= 0, qPrintable(unit));
    box->setCurrentIndex(index);
  };
  // The units are chosen before the values are typed, since the boxes read a number in the unit
  // they show.
  choose("angle_unit", angleUnit);
  choose("pressure_unit", pressureUnit);
  SetCase("500", "0.005", pressure, angle);
  QVERIFY(window_->Study().has_value());
  QCOMPARE(window_->Study()->Teta, 0.002);
  QCOMPARE(window_->Study()->conditions.P, 1.37);
  // value() stays in rad and atm whatever unit is chosen; the unit shows in text() alone. Code
  // that reads the boxes therefore needs no conversion.
  QCOMPARE(Find<QDoubleSpinBox>("angle")->value(), 0.002);
  QCOMPARE(Find<QDoubleSpinBox>("pressure")->value(), 1.37);
  QCOMPARE(Find<QDoubleSpinBox>("angle")->text(), angleShown);
  const QString set = QString::fromStdString(window_->SetText());
  // The line break is part of what is looked for, so that "0.0020000006" would not pass for
  // "0.002".
  QVERIFY2(set.contains("angle = 0.002\n") && set.contains("pressure = 1.37\n"), qPrintable(set));
}

void ExplorerTest::temperaturesCanBeShownInCelsius() {
  SetCase("500", "0.005", "1", "0.002");
  // The text and the number of undo steps are taken first, to show below that the choice of a unit
  // touches neither.
  const std::string set = window_->SetText();
  const int steps = window_->UndoStack()->count();
  ShowTab("Readouts");
  auto* unit = Find<QComboBox>("temperature_unit");
  unit->setCurrentIndex(unit->findText("°C"));
  // Ts = 500.634586040728 K (the command line's), less 273.15.
  QVERIFY2(Readout("ts").startsWith("227.48458604072") && Readout("ts").endsWith(" °C"),
           qPrintable(Readout("ts")));
  // The small label beside the readout gives the other unit, so with Celsius chosen it shows
  // kelvin.
  QCOMPARE(Find<QLabel>("readout_ts_units")->text(), QStringLiteral("500.635 K"));
  QStringList titles;
  for (const QAbstractAxis* axis :
       window_->PlotView(ExplorerWindow::Plot::Profile)->chart()->axes()) {
    titles << axis->titleText();
  }
  QVERIFY2(titles.contains(QStringLiteral("air temperature (°C)")), qPrintable(titles.join(", ")));
  // A way of showing, not a change of the set.
  QCOMPARE(window_->SetText(), set);
  QCOMPARE(window_->UndoStack()->count(), steps);
  unit->setCurrentIndex(unit->findText("K"));
  QVERIFY(Readout("ts").startsWith("500.634586040728 K"));
}

void ExplorerTest::axisKeepsARangeThatStillFits_data() {
  QTest::addColumn<double>("high");  // the values' top, from 0, after 0 ... 6.3 set 0 ... 8
  QTest::addColumn<double>("shownHigh");
  QTest::newRow("a little lower stays") << 5.0 << 8.0;
  // 4 is exactly half of the 8 shown, and the range stays. At 3.5 it is less than half, and the
  // range is made anew: 3.5 / 5 = 0.7 gives a step of 1 and a top of 4.
  QTest::newRow("half the range stays") << 4.0 << 8.0;
  QTest::newRow("less than half shrinks") << 3.5 << 4.0;
  QTest::newRow("beyond the top grows") << 9.0 << 10.0;
}

void ExplorerTest::axisKeepsARangeThatStillFits() {
  QFETCH(double, high);
  QFETCH(double, shownHigh);
  QValueAxis axis;
  // Sets up the range the rows start from: 6.3 / 5 = 1.26 gives a step of 2 and a top of 8. The
  // second call, on the same axis, decides whether to keep it.
  SetRoundRange(&axis, 0, 6.3);
  QCOMPARE(axis.max(), 8.0);
  SetRoundRange(&axis, 0, high);
  QCOMPARE(axis.min(), 0.0);
  QCOMPARE(axis.max(), shownHigh);
}

// Makes the main() that creates the application and runs the class. The moc file is included after
// it because the class with Q_OBJECT is declared in this source file and not in a header, so moc's
// code has to be compiled where the class is known.
QTEST_MAIN(ExplorerTest)
#include "explorer_test.moc"
