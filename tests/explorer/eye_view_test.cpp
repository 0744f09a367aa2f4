// SPDX-License-Identifier: GPL-3.0-or-later
// "What the eye sees" in the explorer on Qt's offscreen platform: the study's picture and
// rays, following the case, with its changes undone and its exports the command line's.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QtTest>
#include <cmath>
#include <cstring>

#include "commands/calibration_table.h"
#include "explorer/eye_view_dialog.h"
#include "explorer/plot_data_dialog.h"
#include "explorer_test_support.h"
#include "study/beam_study.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

// Holds the eye view against references worked out separately: RenderView for the pixels, the
// command line program for the exported rays, and the view's own field for the plot data table.
// Tests type a case into the main window, often through RoadWithWall, and then expect the open
// dialog to follow it. Each test row gets a fresh window from init, and cleanup drops it with its
// settings, so no undo step carries over. Cli gives an empty array on a timeout or a non-zero
// exit, which then shows up as a mismatch with the exported file.
QByteArray Cli(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), arguments);
  if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
  return cli.readAllStandardOutput();
}

}  // namespace

// QObject has to be the first base, as moc requires. Qt Test runs the private slots in the order
// they are declared, and takes a slot ending in _data as the source of rows for the slot of the
// same name.
class EyeViewTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartTests(QStringLiteral("Caldeor Explorer eye view tests")); }
  void init() { OpenWindow(); }
  void cleanup() {
    // The window goes before the settings are emptied, so anything it stored while closing would
    // be cleared too.
    window_.reset();
    QSettings().clear();
  }
  void showsTheStudysPictureOfTheCase();
  void followsTheCaseAndUndoesItsOwnChanges();
  void exportsTheCommandLinesRaysAndThePicture();
  void saysWhyItShowsNothing();
  void drawsTheRayFanOnTheBeamPlotOnDemand();
  void transferCurveIsAmongThePlotData_data();
  void transferCurveIsAmongThePlotData();

 private:
  EyeViewDialog* RoadWithWall();
};

// These values are repeated as text for StudyConditions and for the command line's arguments, and
// the wall's 200 for RenderView. A change here has to be made there as well, or the comparisons no
// longer describe one case.
EyeViewDialog* EyeViewTest::RoadWithWall() {
  Type("flux", "1000");
  Type("height", "1.5");
  Find<QCheckBox>("wall_enabled")->setChecked(true);
  Type("wall", "200");
  return window_->ShowEyeView();
}

void EyeViewTest::showsTheStudysPictureOfTheCase() {
  EyeViewDialog* view = RoadWithWall();
  QVERIFY2(view->Message().isEmpty(), qPrintable(view->Message()));
  const QImage& picture = view->Picture();
  QCOMPARE(picture.width(), EyeViewDialog::kColumns);
  QCOMPARE(picture.height(), EyeViewDialog::kRows);
  // The same pixels as the study draws for the same case and field.
  ModelParameters p;
  LoadDefaults(p);
  const RayAir air = CaseAir(StudyConditions("1000", "1.5", "1", p), p);
  const EyeViewDialog::Settings s = view->CurrentSettings();
  // Only the height and the stripe are carried over, so the reference holds for a dialog whose
  // other target settings are untouched.
  ViewTarget target;
  target.height = s.targetHeight;
  target.stripe = s.stripe;
  const ViewPicture expected =
      RenderView(air, 200, s.from, s.to, EyeViewDialog::kColumns, EyeViewDialog::kRows,
                 DefaultWidthField(s.from, s.to, EyeViewDialog::kColumns, EyeViewDialog::kRows),
                 target);
  for (int r = 0; r < picture.height(); ++r) {
    // Rows are compared one at a time because QImage pads each scan line to a multiple of four
    // bytes, while the study's rgb is packed. A width of 101 would take 303 bytes in rgb but 304
    // in the image.
    QVERIFY(std::memcmp(picture.constScanLine(r),
                        expected.rgb.data() + size_t(r) * size_t(picture.width()) * 3,
                        size_t(picture.width()) * 3) == 0);
  }
  QVERIFY(view->Field());
  // The heated case has one inverted band; the next test sees it vanish at zero flux.
  QCOMPARE(view->Field()->invertedBands.size(), size_t{1});
}

void EyeViewTest::followsTheCaseAndUndoesItsOwnChanges() {
  EyeViewDialog* view = RoadWithWall();
  // A copy, not a reference as in the test above, so it keeps the first picture when the dialog
  // draws another.
  const QImage road = view->Picture();
  Type("flux", "0");
  QVERIFY(view->Picture() != road);
  QVERIFY(view->Field()->invertedBands.empty());
  Type("flux", "1000");
  QCOMPARE(view->Picture(), road);

  auto* stripe = view->findChild<QDoubleSpinBox*>(QStringLiteral("view_stripe"));
  auto* kind = view->findChild<QComboBox*>(QStringLiteral("view_target"));
  stripe->setValue(0.2);
  kind->setCurrentIndex(1);
  QCOMPARE(view->CurrentSettings().kind, TargetKind::Checker);
  // Two edits make two steps. The count also shows that typing the flux twice above put nothing on
  // the dialog's own stack.
  QCOMPARE(view->UndoStack()->count(), 2);
  view->UndoStack()->undo();
  QCOMPARE(view->CurrentSettings().kind, TargetKind::Stripes);
  // Undo has to move the control back as well as the setting, and without pushing a new step,
  // which would discard the redo used below.
  QCOMPARE(kind->currentIndex(), 0);
  view->UndoStack()->undo();
  QCOMPARE(view->CurrentSettings().stripe, 0.1);
  QCOMPARE(stripe->value(), 0.1);
  QCOMPARE(view->Picture(), road);
  view->UndoStack()->redo();
  QCOMPARE(view->CurrentSettings().stripe, 0.2);

  // The field in the explorer's angle unit, its value in rad whatever the unit.
  auto* from = view->findChild<QDoubleSpinBox*>(QStringLiteral("view_from"));
  QCOMPARE(from->suffix(), QStringLiteral(" rad"));
  Find<QComboBox>("angle_unit")->setCurrentIndex(1);
  QCOMPARE(from->suffix(), QStringLiteral(" mrad"));
  QCOMPARE(from->value(), -0.004);
}

void EyeViewTest::exportsTheCommandLinesRaysAndThePicture() {
  EyeViewDialog* view = RoadWithWall();
  const QString csv = files_.filePath(QStringLiteral("rays.csv"));
  const QString png = files_.filePath(QStringLiteral("view.png"));
  QString error;
  QVERIFY2(view->ExportRaysCsv(QFile::encodeName(csv), &error), qPrintable(error));
  QVERIFY2(view->ExportPicture(QFile::encodeName(png), &error), qPrintable(error));
  const EyeViewDialog::Settings s = view->CurrentSettings();
  // Seventeen significant digits bring a double back exactly, so the program works from the same
  // field bounds as the dialog. Fewer could shift the ray angles and break the byte for byte
  // comparison.
  const QByteArray expected =
      Cli({"view", "--flux", "1000", "--height", "1.5", "--wall", "200", "--field",
           QString::number(s.from, 'g', 17) + ':' + QString::number(s.to, 'g', 17), "--rows",
           QString::number(EyeViewDialog::kRows)});
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), expected);
  QImage written(png);
  // A PNG may load in another pixel format, and QImage's comparison fails on differing formats
  // even where the colours agree.
  QCOMPARE(written.convertToFormat(QImage::Format_RGB888), view->Picture());
}

void EyeViewTest::saysWhyItShowsNothing() {
  EyeViewDialog* view = window_->ShowEyeView();  // the start-up case has no wall
  QVERIFY(view->Picture().isNull());
  QVERIFY(view->Message().contains(QStringLiteral("wall")));
  // Chosen while there is still no wall. Once the wall is added, the missing picture is the reason
  // left to report.
  view->findChild<QComboBox*>(QStringLiteral("view_target"))->setCurrentIndex(2);
  Find<QCheckBox>("wall_enabled")->setChecked(true);
  Type("wall", "10");
  QVERIFY(view->Message().contains(QStringLiteral("picture")));
  QString error;
  // Nothing creates none.png in the test folder, so opening it must fail with a message that names
  // it.
  QVERIFY(!view->OpenTargetPicture(files_.filePath(QStringLiteral("none.png")), &error));
  QVERIFY(error.contains(QStringLiteral("none.png")));
}

void EyeViewTest::drawsTheRayFanOnTheBeamPlotOnDemand() {
  Type("flux", "1000");
  Type("height", "1.5");
  Find<QCheckBox>("wall_enabled")->setChecked(true);
  Type("wall", "200");
  auto* beam = Find<QChartView>("beam_plot");
  // Reads the chart afresh at each call and keeps names rather than series pointers, since
  // switching the fan adds and removes series.
  const auto fan = [&] {
    QStringList names;
    for (QAbstractSeries* series : beam->chart()->series()) {
      if (series->name().startsWith(QStringLiteral("Eye's rays"))) names << series->name();
    }
    return names;
  };
  QVERIFY(fan().isEmpty());
  auto* action = window_->findChild<QAction*>(QStringLiteral("ray_fan"));
  QVERIFY(action);
  action->setChecked(true);
  // 13 rays of the default field from -4 to 28 mrad: those from 25 mrad down meet the floor
  // before the wall at 200 m (the vanishing line of caldeor-cli view for this case).
  const QStringList names = fan();
  // Spread evenly, 13 rays over 32 mrad lie about 2.67 mrad apart. The last three are at 22.67,
  // 25.33 and 28 mrad, so two pass the 25 mrad line and meet the floor, and the other 11 meet the
  // wall.
  QCOMPARE(names.size(), 13);
  QCOMPARE(names.count(QStringLiteral("Eye's rays to the floor")), 2);
  QCOMPARE(names.count(QStringLiteral("Eye's rays to the wall")), 11);
  action->setChecked(false);
  QVERIFY(fan().isEmpty());
}

void EyeViewTest::transferCurveIsAmongThePlotData_data() {
  QTest::addColumn<bool>("eyeFirst");  // what the eye sees opened before Tools > Plot data
  // Each row runs between its own init and cleanup, so both orders start from a window with
  // neither dialog opened by the test.
  QTest::newRow("the eye's view first") << true;
  QTest::newRow("the plot data first") << false;
}

// The transfer curve's points as a table, beside the window's plots, whichever is opened first:
// one row a ray that meets the wall, its angle in mrad and its height on the wall.
void EyeViewTest::transferCurveIsAmongThePlotData() {
  QFETCH(bool, eyeFirst);
  // Stays null in the eye-first row until the view is open; nothing may use it before then.
  PlotDataDialog* data = eyeFirst ? nullptr : window_->ShowPlotData();
  EyeViewDialog* view = RoadWithWall();
  if (eyeFirst) data = window_->ShowPlotData();
  QCoreApplication::processEvents();
  auto* tabs = data->findChild<QTabWidget*>("plot_data_tabs");
  QVERIFY(tabs);
  QCOMPARE(tabs->count(), 4);
  QCOMPARE(tabs->tabText(3), QStringLiteral("Transfer curve"));
  auto* table = data->findChild<QTableView*>("transfer_plot_data");
  QVERIFY(table);
  QCOMPARE(table->accessibleName(), QStringLiteral("Transfer curve as a table"));
  QVERIFY(view->Field());
  std::vector<std::pair<double, double>> meeting;  // mrad, m
  for (const ViewRay& ray : view->Field()->rays) {
    // Rays without a wall height are skipped, as the table skips them, so a row number is also an
    // index into this list. Angles go from rad to mrad.
    if (ray.wallHeight) meeting.emplace_back(ray.angle * 1000, *ray.wallHeight);
  }
  QAbstractItemModel* model = table->model();
  // Needed for the loop below: with no rows its last row would be -1.
  QVERIFY(!meeting.empty());
  QCOMPARE(model->rowCount(), static_cast<int>(meeting.size()));
  QCOMPARE(model->headerData(0, Qt::Horizontal).toString(),
           QStringLiteral("angle below the horizontal (mrad)"));
  QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("wall height (m)"));
  // The first and the last ray, each to the six digits a table shows.
  for (const int row : {0, model->rowCount() - 1}) {
    const auto [angle, height] = meeting[static_cast<size_t>(row)];
    const double shownAngle = model->index(row, 0).data().toString().toDouble();
    const double shownHeight = model->index(row, 1).data().toString().toDouble();
    // Rounding to six significant digits is off by at most 5e-6 of the value, so 1e-5 leaves room.
    // For example, 12.34567 shown as 12.3457 differs by 0.00003 where about 0.00012 is allowed.
    // The small constant covers values at or near zero.
    QVERIFY2(std::abs(shownAngle - angle) <= 1e-5 * std::abs(angle) + 1e-9,
             qPrintable(QString::number(shownAngle)));
    QVERIFY2(std::abs(shownHeight - height) <= 1e-5 * std::abs(height) + 1e-12,
             qPrintable(QString::number(shownHeight)));
  }
}

// Creates the QApplication that widgets need before the test object. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(EyeViewTest)
#include "eye_view_test.moc"
