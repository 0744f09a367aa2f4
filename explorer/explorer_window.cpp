// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/explorer_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <csignal>
#include <exception>

#include "explorer/accessible_roles.h"
#include "explorer/beam_chart.h"
#include "explorer/calibration_panel.h"
#include "explorer/chart_export.h"
#include "explorer/chart_overlay.h"
#include "explorer/comparison_panel.h"
#include "explorer/failure_text.h"
#include "explorer/fit_dialog.h"
#include "explorer/inputs_panel.h"
#include "explorer/language.h"
#include "explorer/map_chart.h"
#include "explorer/physics_presets.h"
#include "explorer/profile_chart.h"
#include "explorer/readouts_panel.h"
#include "explorer/set_files.h"
#include "explorer/set_history.h"
#include "explorer/warning_texts.h"
#include "study/calibration.h"
#include "study/run_rules.h"

namespace caldeor::explorer {

namespace {

SetCase CaseOf(const InputsPanel::Values& values) {
  return {values.flux, values.height, values.pressure, values.angle, values.wall};
}

// Scrolls a panel of the side when the window is too low for all of it; the panel keeps its
// own height when there is more room.
QScrollArea* Scrolled(QWidget* panel) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(panel);
  layout->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidget(page);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  return scroll;
}

// The window's first size where no earlier one is kept: as large as it was designed for, but
// never beyond the screen's free area (1366 x 768 at scale 1, 2560 x 1440 at scale 2).
QSize FirstSize(const QWidget* window) {
  const QSize designed(1280, 820);
  const QScreen* screen = window->screen();
  if (screen == nullptr) return designed;
  const QSize room = screen->availableSize() * 0.95;
  return designed.boundedTo(room).expandedTo(window->minimumSizeHint());
}

}  // namespace

ExplorerWindow::ExplorerWindow(QWidget* parent) : QMainWindow(parent) {
  InstallAccessibleRoles();
  // The window's files (sets, exports, its settings, the file dialogs' history) are written from
  // several places and threads: a write past the file size limit then fails with "File too
  // large", which is reported, instead of ending the window with its unsaved work.
  std::signal(SIGXFSZ, SIG_IGN);
  setObjectName(QStringLiteral("explorer"));
  setAcceptDrops(true);
  history_ = new SetHistory(
      [this](const std::string& text) {
        QString error;
        // Every text here was written by SetText, which the reader takes back whole.
        ApplySetText(text, &error);
      },
      this);
  files_ = new SetFiles(
      this, history_,
      [this](const QString& path, QString* error) {
        // One step for the whole set, named after the file.
        bool loaded = false;
        {
          const QScopedValueRollback loading(loading_, true);
          loaded = LoadSet(path, error);
        }
        if (loaded) {
          history_->Record(SetText(),
                           [file = QFileInfo(path).fileName()] { return tr("Open %1").arg(file); });
        }
        return loaded;
      },
      [this](const QString& path, QString* error) { return SaveSet(path, error); });

  beamChart_ = new BeamChart;
  beamChart_->setObjectName(QStringLiteral("beam_plot"));
  profileChart_ = new ProfileChart;
  profileChart_->setObjectName(QStringLiteral("profile_plot"));
  mapChart_ = new MapChart;
  mapChart_->setObjectName(QStringLiteral("map_plot"));
  connect(mapChart_, &MapChart::Picked, this, &ExplorerWindow::PickFromMap);

  lowerPlots_ = new QSplitter(Qt::Horizontal);
  lowerPlots_->addWidget(profileChart_);
  lowerPlots_->addWidget(mapChart_);
  plots_ = new QSplitter(Qt::Vertical);
  plots_->addWidget(beamChart_);
  plots_->addWidget(lowerPlots_);

  // The side: the inputs always in sight, under them the readouts and the calibration as tabs,
  // each whole at the first size and scrolling when the window is made lower.
  auto* side = new QWidget;
  auto* sideLayout = new QVBoxLayout(side);
  // The Inputs' title keeps a layout's margin from the menu bar and the window's edge, as the
  // plots' frames keep theirs.
  sideLayout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin),
                                 style()->pixelMetric(QStyle::PM_LayoutTopMargin), 0, 0);
  inputs_ = new InputsPanel(side);
  connect(inputs_, &InputsPanel::Edited, this,
          [this] { session_.SetInputs(CaseOf(inputs_->CurrentValues())); });
  sideLayout->addWidget(inputs_);
  readoutsPanel_ = new ReadoutsPanel;
  connect(readoutsPanel_, &ReadoutsPanel::TemperaturesChanged, this,
          &ExplorerWindow::ShowTemperatures);
  calibration_ = new CalibrationPanel;
  calibration_->ShowParameters(session_.Parameters());
  connect(calibration_, &CalibrationPanel::ParametersChanged, this, &ExplorerWindow::SetParameters);
  // The tab names the panel: the panels' own titles would only repeat it.
  readoutsPanel_->HideTitle();
  calibration_->HideTitle();
  sideTabs_ = new QTabWidget(side);
  sideTabs_->setObjectName(QStringLiteral("side_tabs"));
  sideTabs_->setDocumentMode(true);
  sideTabs_->addTab(Scrolled(readoutsPanel_), {});
  sideTabs_->widget(0)->setObjectName(QStringLiteral("readouts_tab"));
  auto* presets = new PhysicsPresets;
  connect(presets, &PhysicsPresets::PresetChosen, this, [this](const QString& name) {
    QString error;
    if (!ApplyCalibrationPreset(name, &error)) ShowFileError(error);
  });
  connect(presets, &PhysicsPresets::ValuesChosen, this, [this](const CalibrationPreset& values) {
    QString error;
    if (!ApplyCalibration(values, &error)) ShowFileError(error);
  });
  auto* calibrationPage = new QWidget;
  auto* calibrationLayout = new QVBoxLayout(calibrationPage);
  calibrationLayout->setContentsMargins(0, 0, 0, 0);
  calibrationLayout->addWidget(calibration_);
  calibrationLayout->addWidget(presets);
  sideTabs_->addTab(Scrolled(calibrationPage), {});
  sideTabs_->widget(1)->setObjectName(QStringLiteral("calibration_tab"));
  comparison_ = new ComparisonPanel;
  sideTabs_->addTab(comparison_, {});
  texts_.Add([this] {
    sideTabs_->setTabText(0, tr("Read&outs"));
    sideTabs_->setTabText(1, tr("&Calibration"));
    sideTabs_->setTabText(2, tr("Compariso&n"));
  });
  sideLayout->addWidget(sideTabs_, 1);

  auto* central = new QSplitter(Qt::Horizontal);
  central->setObjectName(QStringLiteral("central"));
  central->addWidget(side);
  central->addWidget(plots_);
  central->setStretchFactor(1, 1);
  central->setChildrenCollapsible(false);
  setCentralWidget(central);
  CreateMenus();

  side_ = side;
  const int sideWidth = FitSide();
  resize(FirstSize(this));
  central->setSizes({sideWidth, width() - sideWidth});
  // The profile and the map share their row evenly: each has three axes' labels to fit.
  const int plotsWidth = width() - sideWidth;
  lowerPlots_->setSizes({plotsWidth / 2, plotsWidth - plotsWidth / 2});
  plots_->setSizes({height() * 2 / 5, height() - height() * 2 / 5});
  session_.AddObserver(this);
  RestoreState();
  history_->Reset(SetText());
}

ExplorerWindow::~ExplorerWindow() = default;

// The side as wide as the readouts of a case with the longest texts ask for, whatever the
// font, scale and language; the plots take the rest.
int ExplorerWindow::FitSide() {
  readoutsPanel_->ShowLongestTexts();
  inputs_->ShowLongestTexts();
  // The side's own layout caches its hints until it is shown, so ask each panel, and add the
  // margins of the scrolled page it sits on (captions in French need all of it). The
  // calibration's page holds the presets below the panel, as wide in French.
  int sideWidth = 0;
  for (QWidget* panel : {static_cast<QWidget*>(inputs_), static_cast<QWidget*>(readoutsPanel_),
                         calibration_->parentWidget()}) {
    // A page not shown yet is not polished, and its layouts keep the hints of its last texts.
    panel->ensurePolished();
    for (QLayout* layout : panel->findChildren<QLayout*>()) layout->invalidate();
    int width = panel->sizeHint().width();
    for (const QWidget* page = panel->parentWidget(); page && page != side_;
         page = page->parentWidget()) {
      if (const QLayout* layout = page->layout()) {
        const QMargins margins = layout->contentsMargins();
        width += margins.left() + margins.right();
      }
      if (qobject_cast<const QScrollArea*>(page)) break;
    }
    sideWidth = std::max(sideWidth, width);
  }
  // The side's own margins, which hold the pages apart from the window's edge.
  const QMargins side = side_->layout()->contentsMargins();
  sideWidth += side.left() + side.right();
  sideWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  side_->setMinimumWidth(sideWidth);
  return sideWidth;
}

// After the base class, which hands the change on to every panel: the side is then measured
// with the panels' new texts.
bool ExplorerWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
  return handled;
}

// The panels set their own texts again on the same event; what the window composes from the
// case (readouts, titles, failures, warnings) is shown again, and numbers take the language's
// locale.
void ExplorerWindow::Retranslate() {
  setLocale(QLocale());
  // The steps first: Edit > Undo and Redo are named after them.
  history_->Retranslate();
  texts_.Apply();
  files_->Retranslate();
  FitSide();
  // The same case shown again, nothing computed again: no step to undo.
  const bool loading = loading_;
  loading_ = true;
  SessionChanged(session_, {true, true, true});
  loading_ = loading;
}

// A unit is a way of showing: nothing is computed again, and there is nothing to undo.
void ExplorerWindow::ShowTemperatures() {
  profileChart_->SetCelsius(readoutsPanel_->Temperatures() == TemperatureUnit::Celsius);
  ShowReadouts();
  if (const auto& study = session_.Study()) {
    try {
      profileChart_->ShowProfile(*study, session_.Parameters());
    } catch (const Failure& failure) {
      profileChart_->ShowFailure(FailureText(failure.Message()));
    }
  }
}

bool ExplorerWindow::OpenSet(const QString& path, QString* error) {
  return files_->Open(path, error);
}

QUndoStack* ExplorerWindow::UndoStack() const { return history_->Stack(); }

QString ExplorerWindow::SetPath() const { return files_->Path(); }

void ExplorerWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!SetFiles::DroppedSet(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ExplorerWindow::dropEvent(QDropEvent* event) {
  const QString path = SetFiles::DroppedSet(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  QString error;
  if (!OpenSet(path, &error)) ShowFileError(error);
}

void ExplorerWindow::ExportWithDialog(Plot plot, const QString& format) {
  const QString suffix = format.toLower();
  const QString path =
      QFileDialog::getSaveFileName(this, tr("Export the plot"), QStringLiteral("plot.") + suffix,
                                   tr("%1 files (*.%2)").arg(format, suffix));
  if (path.isEmpty()) return;
  QString error;
  if (!ExportPlot(plot, path, &error)) ShowFileError(error);
}

void ExplorerWindow::SaveCsvWithDialog(bool map) {
  const QString path = QFileDialog::getSaveFileName(
      this, map ? tr("Export the map") : tr("Export the beam path"),
      map ? QStringLiteral("map.csv") : QStringLiteral("beam-path.csv"), tr("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  QString error;
  if (!(map ? ExportMapCsv(path, &error) : ExportPathCsv(path, &error))) ShowFileError(error);
}

void ExplorerWindow::ShowFileError(const QString& error) {
  QMessageBox::warning(this, windowTitle(), error);
}

void ExplorerWindow::SetParameters(const ModelParameters& parameters) {
  // The pressure's box takes the new parameters' range first: the case is what it then holds.
  inputs_->FitPressureRange(parameters);
  session_.SetParametersAndInputs(parameters, CaseOf(inputs_->CurrentValues()));
}

void ExplorerWindow::PickFromMap(double JQ, double Teta) { session_.PickFluxAndAngle(JQ, Teta); }

void ExplorerWindow::SessionChanged(const ExplorerSession& session,
                                    const ExplorerSession::Change& change) {
  const ModelParameters& parameters = session.Parameters();
  const SetCase& in = session.Inputs();
  if (change.parameters) calibration_->ShowParameters(parameters);
  // Each box shows the value the Run's rules stored.
  inputs_->ShowValues({in.flux, in.height, in.pressure, in.angle, in.wall}, parameters);
  failure_.clear();
  if (const auto& failed = session.Failed()) {
    failure_ =
        failed->fromStudy ? FailureText(failed->message) : QString::fromStdString(failed->message);
  }

  const std::optional<BeamStudy>& study = session.Study();
  if (study) {
    const BeamConditions& c = study->conditions;
    inputs_->ShowStored(c.JQ, c.h, c.P, study->Teta);
    beamChart_->ShowBeam(*study, session.Path(), in.wall);
    try {
      profileChart_->ShowProfile(*study, parameters);
    } catch (const Failure& failure) {
      profileChart_->ShowFailure(FailureText(failure.Message()));
    }
  } else {
    inputs_->ClearAngleUnits();
    beamChart_->ShowFailure(failure_);
    profileChart_->ShowFailure(failure_);
  }
  if (change.curve) {
    // Waits for the curve, studied while the case was shown.
    const CriticalAngleCurve& curve = session.Curve();
    if (curve.failure.empty()) {
      mapChart_->ShowCurve(curve.points);
    } else {
      mapChart_->ShowFailure(FailureText(curve.failure));
    }
  }
  if (study) mapChart_->ShowCase(study->conditions.JQ, study->Teta);
  ShowReadouts();
  const double JQ = study ? study->conditions.JQ : AcceptFlux(in.flux);
  calibration_->ShowWarnings(WarningTexts(ParameterWarnings(parameters, JQ), locale()));
  comparison_->ShowCurrent(study, session.SetText());
  ShowOverlays();
  ShowEyeViewCase();
  // Every change, whatever made it, becomes one step to undo.
  if (!loading_) history_->Record(session.SetText());
}

void ExplorerWindow::ShowReadouts() {
  const auto& study = session_.Study();
  readouts_ =
      study ? StudyReadouts(*study, locale(), readoutsPanel_->Temperatures()) : QList<Readout>();
  readoutsPanel_->Show(readouts_, failure_);
}

void ExplorerWindow::CopyReadouts() {
  QString text = ReadoutsText(readouts_);
  if (!failure_.isEmpty()) text += failure_ + '\n';
  QApplication::clipboard()->setText(text);
}

QChartView* ExplorerWindow::PlotView(Plot plot) const {
  switch (plot) {
    case Plot::Beam:
      return beamChart_;
    case Plot::Profile:
      return profileChart_;
    case Plot::Map:
      return mapChart_;
  }
  return nullptr;
}

}  // namespace caldeor::explorer
