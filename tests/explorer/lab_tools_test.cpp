// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's lab tools on Qt's offscreen platform: cases kept for comparison, the presets
// from the physics of air and the fit to measurements, checked against caldeor-cli's values.
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QXYSeries>
#include <QtTest>
#include <memory>

#include "explorer/comparison_panel.h"
#include "explorer/explorer_window.h"
#include "explorer/fit_dialog.h"
#include "explorer_test_support.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

// caldeor-cli's output for the arguments, every line.
QStringList Cli(const QStringList& arguments) {
  QProcess cli;
  cli.start(QStringLiteral(CALDEOR_CLI), arguments);
  if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
  return QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The texts a chart's legend draws beside its visible markers, as drawn: elided where the
// legend had no room for them.
QStringList LegendTexts(QChartView* view) {
  QStringList texts;
  QList<QGraphicsItem*> items = view->chart()->legend()->childItems();
  while (!items.isEmpty()) {
    QGraphicsItem* item = items.takeFirst();
    if (!item->isVisible()) continue;
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texts << text->toPlainText();
    items << item->childItems();
  }
  return texts;
}

// The names of a chart's series.
QStringList SeriesNames(QChartView* view) {
  QStringList names;
  for (QAbstractSeries* series : view->chart()->series()) names << series->name();
  return names;
}

// A cell's text as the comparison's table shows it.
QString Cell(const QTableView* table, int row, int column) {
  return table->model()->index(row, column).data().toString();
}

QXYSeries* SeriesNamed(QChartView* view, const QString& name) {
  for (QAbstractSeries* series : view->chart()->series()) {
    if (series->name() == name) return static_cast<QXYSeries*>(series);
  }
  return nullptr;
}

}  // namespace

class LabToolsTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  void keptCasesStandBesideThisCaseWithTheCommandLinesValues();
  void keptCasesAreDrawnInEveryPlotAndComeBack();
  void keptCasesAreRemovedOneByOneOrAllAtOnce();
  void theTablesColumnsFitTheirTextsWhetherShownOrHidden();
  void aSceneSetsParametersAndInputsAsOneStep();
  void theHelpersGiveTheCommandLinesCalibrations();
  void theHelpersShowTheirSourcesWhole();
  void legendsNameEveryKeptCase();
  void aFitRunsOffTheInterfaceThreadAndAppliesAsOneStep();
  void aParameterWithoutInfluenceGetsNoValue();
  void aFitStartsFromTheSetAsItIsAndApplyChangesOnlyTheFreeParameters();
  void theMeasurementsTakeTheCaseAsItIsWhenTheFitStarts();
  void residualsThatOverflowAreNamed();
  void filesAreReadByTheOneRuleForText_data();
  void filesAreReadByTheOneRuleForText();

 private:
  void SetCase(const QString& flux, const QString& height, const QString& angle);
  QString MeasurementFile(const QString& name, const QString& free);
};

void LabToolsTest::initTestCase() { StartTests(QStringLiteral("Caldeor Explorer lab tests")); }

void LabToolsTest::init() { OpenWindow(); }

void LabToolsTest::cleanup() {
  window_.reset();
  QSettings().clear();
}

void LabToolsTest::SetCase(const QString& flux, const QString& height, const QString& angle) {
  Type("flux", flux);
  Type("height", height);
  Type("angle", angle);
}

void LabToolsTest::keptCasesStandBesideThisCaseWithTheCommandLinesValues() {
  SetCase("500", "0.005", "0.002");
  QString error;
  QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  SetCase("1000", "0.002", "0.004");
  QTest::mouseClick(Find<QAbstractButton>("keep_case"), Qt::LeftButton);
  SetCase("250", "0.01", "0.001");

  const QStringList a =
      Cli({"--flux", "500", "--height", "0.005", "--angle", "0.002", "--format", "csv"});
  const QStringList b =
      Cli({"--flux", "1000", "--height", "0.002", "--angle", "0.004", "--format", "csv"});
  const QStringList current =
      Cli({"--flux", "250", "--height", "0.01", "--angle", "0.001", "--format", "csv"});
  QCOMPARE(a.size(), 2);
  QCOMPARE(b.size(), 2);
  // The table: this case, then A and its difference, B and its difference, in the CLI's rows.
  auto* table = Find<QTableView>("comparison_table");
  QVERIFY(table);
  QCOMPARE(table->model()->columnCount(), 5);
  const QStringList columns = a[0].split(',');
  QCOMPARE(table->model()->rowCount(), columns.size());
  for (int r = 0; r < columns.size(); ++r) {
    QCOMPARE(table->model()->headerData(r, Qt::Vertical).toString(), columns[r]);
    QCOMPARE(Cell(table, r, 0), current[1].split(',')[r]);
    QCOMPARE(Cell(table, r, 1), a[1].split(',')[r]);
    QCOMPARE(Cell(table, r, 3), b[1].split(',')[r]);
  }
  // Ts of A against this case: 500.634586040728 - 403.501... as the program writes numbers.
  const int ts = static_cast<int>(columns.indexOf("Ts"));
  const double difference = a[1].split(',')[ts].toDouble() - current[1].split(',')[ts].toDouble();
  // Shown to ten digits.
  QVERIFY(std::fabs(Cell(table, ts, 2).toDouble() - difference) < 1e-9 * std::fabs(difference));
  QCOMPARE(Cell(table, static_cast<int>(columns.indexOf("outcome")), 4),
           b[1].split(',')[columns.indexOf("outcome")] ==
                   current[1].split(',')[columns.indexOf("outcome")]
               ? QString()
               : QStringLiteral("differs"));

  // The CSV export: the CLI's header and rows, in the order kept.
  const QString path = files_.filePath("kept.csv");
  QVERIFY2(window_->Comparison()->ExportCsv(path, &error), qPrintable(error));
  QCOMPARE(ReadAll(path), a[0] + '\n' + a[1] + '\n' + b[1] + '\n');
}

void LabToolsTest::keptCasesAreDrawnInEveryPlotAndComeBack() {
  SetCase("500", "0.005", "0.002");
  QString error;
  QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  const QString caption = window_->Comparison()->Pinned().Cases().at(0).caption;
  QVERIFY2(caption.startsWith(QStringLiteral("A: 500 W/m², 5 mm")), qPrintable(caption));
  SetCase("800", "0.003", "0.001");
  for (auto plot :
       {ExplorerWindow::Plot::Beam, ExplorerWindow::Plot::Profile, ExplorerWindow::Plot::Map}) {
    QVERIFY2(SeriesNames(window_->PlotView(plot)).contains(caption),
             qPrintable(SeriesNames(window_->PlotView(plot)).join(" | ")));
    QVERIFY(SeriesNamed(window_->PlotView(plot), caption)->count() > 1);
  }
  // The kept case's point on the map, at its flux and angle in mrad.
  QXYSeries* point = SeriesNamed(window_->PlotView(ExplorerWindow::Plot::Map), "A");
  QVERIFY(point);
  QCOMPARE(point->at(0), QPointF(500, 2));

  // At the next start it is there again.
  window_.reset();
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(window_->Comparison()->Pinned().Cases().size(), size_t{1});
  QCOMPARE(window_->Comparison()->Pinned().Cases().at(0).caption, caption);
}

void LabToolsTest::keptCasesAreRemovedOneByOneOrAllAtOnce() {
  QString error;
  for (const char* flux : {"100", "200", "300"}) {
    Type("flux", flux);
    QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  }
  auto* table = Find<QTableView>("comparison_table");
  // Select B's column and remove it: A and C remain, C is now B.
  table->selectColumn(3);
  QTest::mouseClick(Find<QAbstractButton>("remove_kept"), Qt::LeftButton);
  const auto& cases = window_->Comparison()->Pinned().Cases();
  QCOMPARE(cases.size(), size_t{2});
  QCOMPARE(cases[0].study.conditions.JQ, 100.0);
  QCOMPARE(cases[1].study.conditions.JQ, 300.0);
  QCOMPARE(cases[1].label, QStringLiteral("B"));
  QCOMPARE(table->model()->columnCount(), 5);
  QTest::mouseClick(Find<QAbstractButton>("remove_all_kept"), Qt::LeftButton);
  QVERIFY(window_->Comparison()->Pinned().Cases().empty());
  QCOMPARE(table->model()->columnCount(), 1);
  QVERIFY(!SeriesNames(window_->PlotView(ExplorerWindow::Plot::Map)).contains("A"));
}

// Seven kept cases, more than the six colours: every entry a legend draws has its name, and
// each case is named once, in the beam plot's legend, with its caption.
void LabToolsTest::legendsNameEveryKeptCase() {
  QString error;
  const QStringList fluxes = {"100", "200", "300", "400", "500", "600", "700"};
  for (const QString& flux : fluxes) {
    Type("flux", flux);
    QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  }
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QStringList named;
  for (auto plot :
       {ExplorerWindow::Plot::Beam, ExplorerWindow::Plot::Profile, ExplorerWindow::Plot::Map}) {
    QChartView* view = window_->PlotView(plot);
    view->chart()->legend()->update();
    QCoreApplication::processEvents();
    int shown = 0;
    for (QLegendMarker* marker : view->chart()->legend()->markers()) shown += marker->isVisible();
    const QStringList texts = LegendTexts(view);
    QCOMPARE(texts.size(), shown);
    for (const QString& text : texts) QVERIFY2(!text.isEmpty(), qPrintable(texts.join(" | ")));
    named << texts;
  }
  for (int i = 0; i < fluxes.size(); ++i) {
    const QString caption = QStringLiteral("%1: %2 W/m²").arg(QChar('A' + i)).arg(fluxes[i]);
    QCOMPARE(named.filter(caption).size(), 1);
  }
  // None by its letter alone, as the map's point of a kept case once was.
  for (int i = 0; i < fluxes.size(); ++i) QVERIFY(!named.contains(QString(QChar('A' + i))));
}

void LabToolsTest::theTablesColumnsFitTheirTextsWhetherShownOrHidden() {
  auto* table = Find<QTableView>("comparison_table");
  auto* tabs = Find<QTabWidget>("side_tabs");
  QVERIFY(table && tabs);
  const auto widths = [table] {
    QList<int> result;
    for (int c = 0; c < table->model()->columnCount(); ++c) result << table->columnWidth(c);
    return result;
  };
  const auto fitted = [&] {
    const QList<int> shown = widths();
    table->resizeColumnsToContents();
    return shown == widths();
  };
  QString error;
  SetCase("20", "0.005", "0.002");
  QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  // Cases of other widths of texts while the table is hidden, then shown.
  QVERIFY(!table->isVisible());
  SetCase("1000", "0.0125", "0.00015");
  tabs->setCurrentWidget(window_->Comparison());
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY(table->isVisible());
  QVERIFY(fitted());
  // And while it is in sight.
  SetCase("20", "0.005", "0.002");
  QVERIFY(fitted());
}

void LabToolsTest::aSceneSetsParametersAndInputsAsOneStep() {
  const QString name = QStringLiteral("Laser over a hot plate, wall at 10 m");
  const QStringList json = Cli({"calibrate", "--preset", name, "--format", "json"});
  QVERIFY(!json.isEmpty());
  const QJsonObject preset = QJsonDocument::fromJson(json.join('\n').toUtf8()).object();
  const ModelParameters before = window_->Parameters();
  const int steps = window_->UndoStack()->index();

  auto* presets = Find<QComboBox>("physics_preset");
  QVERIFY(presets);
  presets->setCurrentText(name);
  QVERIFY(Find<QLabel>("physics_preset_source")->text().contains("alpha is constant"));
  QTest::mouseClick(Find<QAbstractButton>("apply_physics_preset"), Qt::LeftButton);

  const QJsonObject parameters = preset["parameters"].toObject();
  QCOMPARE(window_->Parameters().alpha, parameters["alpha"].toDouble());
  QCOMPARE(window_->Parameters().a, parameters["a"].toDouble());
  QCOMPARE(window_->Parameters().T0, 293.15);
  QCOMPARE(window_->Parameters().b, 0.0);
  QCOMPARE(Find<QDoubleSpinBox>("flux")->value(), 1000.0);
  QCOMPARE(Find<QDoubleSpinBox>("height")->value(), 0.005);
  QVERIFY(Find<QCheckBox>("wall_enabled")->isChecked());
  QCOMPARE(Find<QDoubleSpinBox>("wall")->value(), 10.0);
  QCOMPARE(window_->UndoStack()->index(), steps + 1);
  window_->UndoStack()->undo();
  QCOMPARE(window_->Parameters().alpha, before.alpha);
  QCOMPARE(window_->Parameters().a, before.a);
}

void LabToolsTest::theHelpersGiveTheCommandLinesCalibrations() {
  const auto value = [](const QStringList& arguments, const char* key) {
    return QJsonDocument::fromJson(Cli(arguments).join('\n').toUtf8()).object()[key].toDouble();
  };
  const double a =
      value({"calibrate", "refractivity", "--humidity", "50", "--format", "json"}, "a");
  const double alpha = value({"calibrate", "heat", "--length", "0.3", "--width", "0.2",
                              "--emissivity", "0.9", "--flux", "500", "--format", "json"},
                             "alpha");
  QVERIFY(a > 0.07 && alpha > 5);
  QTest::mouseClick(Find<QAbstractButton>("air_helpers_button"), Qt::LeftButton);
  auto* helpers = window_->findChild<QDialog*>("air_helpers");
  QVERIFY(helpers);
  QVERIFY(helpers->findChild<QLabel*>("refractivity_source")->text().contains("Ciddor"));
  QVERIFY(
      helpers->findChild<QLabel*>("heat_transfer_source")->text().contains("alpha is constant"));
  const int steps = window_->UndoStack()->index();
  QTest::mouseClick(helpers->findChild<QAbstractButton*>("apply_refractivity"), Qt::LeftButton);
  QCOMPARE(window_->Parameters().a, a);
  QCOMPARE(window_->Parameters().b, 0.0);
  QTest::mouseClick(helpers->findChild<QAbstractButton*>("apply_heat_transfer"), Qt::LeftButton);
  QCOMPARE(window_->Parameters().alpha, alpha);
  QCOMPARE(window_->Parameters().T0, 293.15);
  QCOMPARE(window_->UndoStack()->index(), steps + 2);
  // Out of the helper's range: said, and nothing to apply.
  auto* wavelength = helpers->findChild<QDoubleSpinBox*>("wavelength");
  auto* pressure = helpers->findChild<QDoubleSpinBox*>("air_pressure");
  wavelength->setValue(633);
  pressure->setValue(10000);
  auto* temperature = helpers->findChild<QDoubleSpinBox*>("air_temperature");
  temperature->setValue(20);
  helpers->findChild<QCheckBox*>("by_dew_point")->setChecked(true);
  helpers->findChild<QDoubleSpinBox*>("dew_point")->setValue(30);
  QVERIFY(helpers->findChild<QLabel*>("refractivity_source")->text().contains("dew point"));
  QVERIFY(!helpers->findChild<QAbstractButton*>("apply_refractivity")->isEnabled());
  // Air that cannot exist: at 100 °C the saturated vapour (101418 Pa) exceeds the whole 10 kPa.
  helpers->findChild<QCheckBox*>("by_dew_point")->setChecked(false);
  helpers->findChild<QDoubleSpinBox*>("relative_humidity")->setValue(100);
  temperature->setValue(100);
  const QString refused = helpers->findChild<QLabel*>("refractivity_source")->text();
  QVERIFY2(refused.startsWith("no such air: at 100 deg C, 10000 Pa and 100 % relative humidity"),
           qPrintable(refused));
  QVERIFY(!helpers->findChild<QAbstractButton*>("apply_refractivity")->isEnabled());
  // Below 0 °C the box holds a frost point, the vapour over ice, as --frost-point takes it.
  const double frosty = value({"calibrate", "refractivity", "--temperature", "-10", "--frost-point",
                               "-15", "--format", "json"},
                              "a");
  pressure->setValue(101325);
  temperature->setValue(-10);
  helpers->findChild<QCheckBox*>("by_dew_point")->setChecked(true);
  helpers->findChild<QDoubleSpinBox*>("dew_point")->setValue(-15);
  QVERIFY(helpers->findChild<QLabel*>("refractivity_source")->text().contains("frost point -15"));
  QTest::mouseClick(helpers->findChild<QAbstractButton*>("apply_refractivity"), Qt::LeftButton);
  QCOMPARE(window_->Parameters().a, frosty);
}

// Each source text has the height its lines need at its width, as the dialog opens and after a
// longer text comes in.
void LabToolsTest::theHelpersShowTheirSourcesWhole() {
  QTest::mouseClick(Find<QAbstractButton>("air_helpers_button"), Qt::LeftButton);
  auto* helpers = window_->findChild<QDialog*>("air_helpers");
  QVERIFY(helpers);
  QVERIFY(QTest::qWaitForWindowExposed(helpers));
  const auto whole = [&] {
    for (const char* name : {"refractivity_source", "heat_transfer_source"}) {
      auto* label = helpers->findChild<QLabel*>(name);
      if (label == nullptr) return QStringLiteral("no %1").arg(name);
      const int needed = label->heightForWidth(label->width());
      if (label->height() < needed || label->visibleRegion().boundingRect().height() < needed) {
        return QStringLiteral("%1: %2 px high, %3 wide, its text needs %4: %5")
            .arg(name)
            .arg(label->height())
            .arg(label->width())
            .arg(needed)
            .arg(label->text());
      }
    }
    return QString();
  };
  QCoreApplication::processEvents();
  QVERIFY2(whole().isEmpty(), qPrintable(whole()));
  helpers->findChild<QCheckBox*>("by_dew_point")->setChecked(true);
  helpers->findChild<QDoubleSpinBox*>("emissivity")->setValue(0.5);
  QCoreApplication::processEvents();
  QVERIFY2(whole().isEmpty(), qPrintable(whole()));
}

QString LabToolsTest::MeasurementFile(const QString& name, const QString& free) {
  Q_UNUSED(free);
  // Critical angles made by caldeor-cli under alpha 6 and a 0.08, at 5 mm.
  const QStringList rows = Cli({"--flux", "100:1000:100", "--height", "0.005", "--param", "alpha=6",
                                "--param", "a=0.08", "--format", "csv"});
  const QStringList header = rows.value(0).split(',');
  const auto column = [&](const char* c) { return static_cast<int>(header.indexOf(c)); };
  QString text = QStringLiteral("flux,height,critical_angle,sigma_critical_angle\n");
  for (int i = 1; i < rows.size(); ++i) {
    const QStringList f = rows[i].split(',');
    text += f[column("flux")] + ',' + f[column("height")] + ',' + f[column("critical_angle")] +
            QStringLiteral(",1e-6\n");
  }
  const QString path = files_.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  return path;
}

void LabToolsTest::aFitRunsOffTheInterfaceThreadAndAppliesAsOneStep() {
  Type("height", "0.005");
  const QString path = MeasurementFile("angles.csv", "alpha,a");
  FitDialog* dialog = window_->ShowFitDialog();
  QString error;
  QVERIFY2(dialog->LoadMeasurements(path, &error), qPrintable(error));
  // The measured angles on the map, at their fluxes, in mrad.
  QXYSeries* measured = SeriesNamed(window_->PlotView(ExplorerWindow::Plot::Map), "Measured");
  QVERIFY(measured);
  QCOMPARE(measured->count(), 10);
  QCOMPARE(measured->at(0).x(), 100.0);

  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->SetFree({"alpha", "a"});
  dialog->StartFit();
  // The fit is on its way, not done: its result comes back through the event loop.
  QVERIFY(dialog->Running());
  QVERIFY(!dialog->Result());
  QVERIFY(dialog->findChild<QAbstractButton*>("cancel_fit")->isEnabled());
  QVERIFY(!dialog->findChild<QAbstractButton*>("start_fit")->isEnabled());
  QVERIFY(finished.wait(30000));
  QVERIFY(!dialog->Running());
  QVERIFY(dialog->Result());
  QCOMPARE(dialog->Result()->status, FitStatus::Converged);
  const double alpha = dialog->Result()->fitted.alpha;
  QVERIFY2(std::fabs(alpha - 6) < 1e-4, qPrintable(QString::number(alpha, 'g', 17)));
  QVERIFY(std::fabs(dialog->Result()->fitted.a - 0.08) < 1e-6);
  auto* table = dialog->findChild<QTableWidget*>("fit_result");
  QCOMPARE(table->rowCount(), 2);
  QVERIFY(table->item(0, 3)->text().startsWith(QStringLiteral("± ")));

  const int steps = window_->UndoStack()->index();
  QTest::mouseClick(dialog->findChild<QAbstractButton*>("apply_fit"), Qt::LeftButton);
  QCOMPARE(window_->Parameters().alpha, alpha);
  QCOMPARE(window_->UndoStack()->index(), steps + 1);
  QCOMPARE(window_->UndoStack()->undoText(), QStringLiteral("Fit of alpha, a"));
  window_->UndoStack()->undo();
  QCOMPARE(window_->Parameters().alpha, 2.5732);
  QCOMPARE(window_->Parameters().a, 0.1321);
}

void LabToolsTest::aParameterWithoutInfluenceGetsNoValue() {
  const QString path = MeasurementFile("angles.csv", "alpha,Pmin");
  FitDialog* dialog = window_->ShowFitDialog();
  QString error;
  // A device without end is refused, not read for ever.
  QVERIFY(!dialog->LoadMeasurements(QStringLiteral("/dev/zero"), &error));
  QCOMPARE(error, QStringLiteral("Cannot read /dev/zero: it is not a regular file"));
  QVERIFY2(dialog->LoadMeasurements(path, &error), qPrintable(error));
  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->SetFree({"alpha", "Pmin"});
  dialog->StartFit();
  QVERIFY(finished.wait(30000));
  QCOMPARE(dialog->Result()->status, FitStatus::Undetermined);
  QVERIFY(dialog->findChild<QLabel*>("fit_status")
              ->text()
              .contains("Pmin is not determined: the measurements do not depend on it"));
  QVERIFY(!dialog->findChild<QAbstractButton*>("apply_fit")->isEnabled());
  QCOMPARE(dialog->findChild<QTableWidget*>("fit_result")->item(1, 3)->text(),
           QStringLiteral("not available"));
}

// The dialog stays open beside the window: edits made after the file was loaded count for the
// fit, and edits made while it ran stay when it is applied.
void LabToolsTest::aFitStartsFromTheSetAsItIsAndApplyChangesOnlyTheFreeParameters() {
  Type("height", "0.005");
  const QString path = MeasurementFile("angles.csv", "alpha,a");
  FitDialog* dialog = window_->ShowFitDialog();
  QString error;
  QVERIFY2(dialog->LoadMeasurements(path, &error), qPrintable(error));
  // On the Calibration tab, after the file is loaded: a start for alpha, and Pmax.
  TypeParameter("alpha", "5.5");
  TypeParameter("Pmax", "1.5");
  QCOMPARE(window_->Parameters().alpha, 5.5);
  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->SetFree({"alpha", "a"});
  dialog->StartFit();
  QVERIFY(finished.wait(30000));
  QCOMPARE(dialog->Result()->status, FitStatus::Converged);
  QCOMPARE(dialog->Result()->parameters.at(0).start, 5.5);
  QCOMPARE(dialog->Result()->parameters.at(1).start, 0.1321);
  QCOMPARE(dialog->Result()->fitted.Pmax, 1.5);
  const double alpha = dialog->Result()->parameters.at(0).value;
  const double a = dialog->Result()->parameters.at(1).value;

  // T0 changed after the fit: Apply takes alpha and a, and leaves T0 as it now is.
  TypeParameter("T0", "300");
  const int steps = window_->UndoStack()->index();
  QTest::mouseClick(dialog->findChild<QAbstractButton*>("apply_fit"), Qt::LeftButton);
  QCOMPARE(window_->Parameters().alpha, alpha);
  QCOMPARE(window_->Parameters().a, a);
  QCOMPARE(window_->Parameters().T0, 300.0);
  QCOMPARE(window_->Parameters().Pmax, 1.5);
  QCOMPARE(window_->UndoStack()->index(), steps + 1);
  window_->UndoStack()->undo();
  QCOMPARE(window_->Parameters().alpha, 5.5);
  QCOMPARE(window_->Parameters().a, 0.1321);
  QCOMPARE(window_->Parameters().T0, 300.0);
}

void LabToolsTest::theMeasurementsTakeTheCaseAsItIsWhenTheFitStarts() {
  Type("height", "0.005");
  const QString path = files_.filePath("flux-only.csv");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("flux,critical_angle\n500,0.003\n900,0.004\n");
  }
  FitDialog* dialog = window_->ShowFitDialog();
  QString error;
  QVERIFY2(dialog->LoadMeasurements(path, &error), qPrintable(error));
  QCOMPARE(dialog->Measurements()->rows.at(0).stored[1], 0.005);
  Type("height", "0.02");
  Type("pressure", "1.2");
  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->SetFree({"a"});
  dialog->StartFit();
  QVERIFY(finished.wait(30000));
  QVERIFY(dialog->Result());
  for (const FitResidual& r : dialog->Result()->residuals) {
    QCOMPARE(r.inputs[1], 0.02);
    QCOMPARE(r.inputs[2], 1.2);
  }
}

// By hand, under the start-up set Ts = JQ / 2.5732 + 306.324: the residuals (model - measured)
// / 1e-300 are near 1e302, whose squares overflow.
void LabToolsTest::residualsThatOverflowAreNamed() {
  const QString path = files_.filePath("tiny.csv");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("flux,Ts,sigma_Ts\n500,400,1e-300\n600,420,1e-300\n");
  }
  FitDialog* dialog = window_->ShowFitDialog();
  QString error;
  QVERIFY2(dialog->LoadMeasurements(path, &error), qPrintable(error));
  QSignalSpy finished(dialog, &FitDialog::FitFinished);
  dialog->SetFree({"alpha"});
  dialog->StartFit();
  QVERIFY(finished.wait(30000));
  const QString status = dialog->findChild<QLabel*>("fit_status")->text();
  QVERIFY2(status.startsWith("not converged: the residuals overflow: chi^2, their sum of squares, "
                             "exceeds the largest double; the largest, (model - measured) / "
                             "sigma at line 3, Ts"),
           qPrintable(status));
  QVERIFY2(!status.contains("Jacobian"), qPrintable(status));
  QVERIFY(!dialog->findChild<QAbstractButton*>("apply_fit")->isEnabled());
}

// The explorer reads measurements and sets as the command line and the module do: other
// encodings are named, and a NUL or a Latin-1 byte is written as \xNN, the message whole.
void LabToolsTest::filesAreReadByTheOneRuleForText_data() {
  QTest::addColumn<bool>("measurements");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  QTest::newRow("measurements in UTF-16")
      << true
      << QByteArray(
             "\xFF\xFE"
             "f\0l\0u\0x\0",
             10)
      << QStringLiteral(
             "coded: line 1, the file is UTF-16 text (it starts with a UTF-16 byte "
             "order mark); save it as UTF-8");
  QTest::newRow("a NUL in a measured value")
      << true
      << QByteArray(
             "flux,Ts\n500,5\0"
             "0\n",
             15)
      << QStringLiteral("coded: line 2, Ts: '5\\x000' is not a valid floating point value");
  QTest::newRow("Latin-1 in a column's name")
      << true << QByteArray("flux,T\xE9\n500,5\n")
      << QStringLiteral("coded: line 1, header: unknown column 'T\\xe9'; the columns are");
  QTest::newRow("a set in UTF-32")
      << false
      << QByteArray(
             "\xFF\xFE\0\0"
             "a\0\0\0",
             8)
      << QStringLiteral(
             "coded: line 1: the file is UTF-32 text (it starts with a UTF-32 byte "
             "order mark); save it as UTF-8");
  QTest::newRow("a NUL in a set's value")
      << false << QByteArray("a = 0.1\nb = 0\0 and more\n", 24)
      << QStringLiteral(
             "coded: line 2: b: '0\\x00 and more' is not a valid floating point "
             "value");
}

void LabToolsTest::filesAreReadByTheOneRuleForText() {
  QFETCH(bool, measurements);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  const QString path = files_.filePath(QStringLiteral("coded"));
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString error;
  if (measurements) {
    QVERIFY(!window_->ShowFitDialog()->LoadMeasurements(path, &error));
  } else {
    QVERIFY(!window_->LoadSet(QFile::encodeName(path), &error));
  }
  QVERIFY2(error.startsWith(message), qPrintable(error));
}

QTEST_MAIN(LabToolsTest)
#include "lab_tools_test.moc"
