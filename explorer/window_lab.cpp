// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lab tools: cases kept for comparison, the fit to measurements and the presets
// from the physics of air, and what they draw over the plots.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <utility>

#include "explorer/beam_chart.h"
#include "explorer/chart_overlay.h"
#include "explorer/comparison_panel.h"
#include "explorer/explorer_window.h"
#include "explorer/eye_view_dialog.h"
#include "explorer/fit_dialog.h"
#include "explorer/map_chart.h"
#include "explorer/physics_presets.h"
#include "explorer/plot_data_dialog.h"
#include "explorer/profile_chart.h"
#include "explorer/readouts_panel.h"
#include "explorer/set_history.h"
#include "explorer/transfer_chart.h"
#include "study/calibration_presets.h"
#include "study/celsius.h"
#include "study/fit.h"
#include "study/parameter_file.h"
#include "study/view_field.h"
#include "study/view_ray.h"

namespace caldeor::explorer {

namespace {

constexpr double kMilli = 1000;

}  // namespace

void ExplorerWindow::CreateLabTools(QMenu* tools) {
  beamOverlay_ = std::make_unique<ChartOverlay>(beamChart_->chart());
  profileOverlay_ = std::make_unique<ChartOverlay>(profileChart_->chart());
  mapOverlay_ = std::make_unique<ChartOverlay>(mapChart_->chart());
  connect(comparison_, &ComparisonPanel::PinnedChanged, this, &ExplorerWindow::ShowOverlays);
  QAction* keep = tools->addAction(QString(), this, [this] {
    QString error;
    if (!comparison_->Keep(&error)) ShowFileError(error);
  });
  keep->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  QAction* removeAll = tools->addAction(QString(), comparison_, &ComparisonPanel::RemoveAll);
  tools->addSeparator();
  QAction* fit = tools->addAction(QString(), this, [this] { ShowFitDialog(); });
  if (!FitAvailable()) fit->setEnabled(false);
  QAction* eyeView = tools->addAction(QString(), this, [this] { ShowEyeView(); });
  QAction* fan = tools->addAction(QString());
  fan->setObjectName(QStringLiteral("ray_fan"));
  fan->setCheckable(true);
  connect(fan, &QAction::toggled, this, [this](bool on) {
    rayFan_ = on;
    ShowEyeViewCase();
  });
  QAction* plotData = tools->addAction(QString(), this, [this] { ShowPlotData(); });
  plotData->setObjectName(QStringLiteral("show_plot_data"));
  texts_.Add([=, this] {
    keep->setText(tr("&Keep for comparison"));
    removeAll->setText(tr("&Remove all kept cases"));
    fit->setText(tr("&Fit to measurements…"));
    if (!FitAvailable()) fit->setStatusTip(tr("Not in this build: the fit needs GSL"));
    eyeView->setText(tr("&What the eye sees…"));
    fan->setText(tr("Show the e&ye's ray fan"));
    plotData->setText(tr("Plot &data…"));
  });
}

PlotDataDialog* ExplorerWindow::ShowPlotData() {
  if (plotData_ == nullptr) {
    plotData_ = new PlotDataDialog({beamChart_, profileChart_, mapChart_}, this);
    if (eyeView_ != nullptr) plotData_->AddPlot(eyeView_->Transfer());
  }
  plotData_->show();
  plotData_->raise();
  plotData_->activateWindow();
  return plotData_;
}

EyeViewDialog* ExplorerWindow::ShowEyeView() {
  if (eyeView_ == nullptr) {
    eyeView_ = new EyeViewDialog(this);
    if (plotData_ != nullptr) plotData_->AddPlot(eyeView_->Transfer());
    // The field in the units the angle's box is shown in.
    if (auto* unit = inputs_->findChild<QComboBox*>(QStringLiteral("angle_unit"))) {
      connect(unit, &QComboBox::currentIndexChanged, eyeView_, &EyeViewDialog::SetAngleUnit);
    }
  }
  eyeView_->SetAngleUnit(inputs_->AngleUnit());
  eyeView_->show();
  eyeView_->raise();
  ShowEyeViewCase();
  return eyeView_;
}

void ExplorerWindow::ShowEyeViewCase() {
  const bool viewShown = eyeView_ != nullptr && eyeView_->isVisible();
  if (!viewShown && !rayFan_ && !fanShown_) return;
  std::optional<RayAir> air;
  if (const auto& study = session_.Study()) {
    try {
      air = CaseAir(study->conditions, session_.Parameters());
    } catch (const Failure&) {
    }
  }
  if (viewShown) eyeView_->ShowCase(air, session_.Inputs().wall);

  // The fan: a few of the view's rays, to the wall or as far as the beam plot goes.
  std::vector<BeamChart::FanRay> fan;
  if (rayFan_ && air) {
    constexpr int kFanRays = 13;
    constexpr int kPointsPerRay = 48;
    const EyeViewDialog::Settings s =
        eyeView_ ? eyeView_->CurrentSettings() : EyeViewDialog::Settings{};
    const std::optional<double> wall = session_.Inputs().wall;
    const std::vector<PathPoint>& path = session_.Path();
    const double reach =
        wall && *wall > 0 ? *wall : std::max(1.0, path.empty() ? 1.0 : path.back().x);
    try {
      for (int i = 0; i < kFanRays; ++i) {
        const double angle = FieldAngle(s.from, s.to, kFanRays, i);
        BeamChart::FanRay ray;
        ray.path = RayPath(*air, angle, reach, kPointsPerRay);
        ray.meetsFloor = TraceRay(*air, angle, reach).meets == RayEnd::Floor;
        fan.push_back(std::move(ray));
      }
    } catch (const Failure&) {
      fan.clear();
    }
  }
  beamChart_->ShowRayFan(fan);
  fanShown_ = !fan.empty();
}

FitDialog* ExplorerWindow::ShowFitDialog() {
  if (fitDialog_ == nullptr) {
    fitDialog_ = new FitDialog(this);
    // The set as it is when asked, through a set file's own reading: the measurements' missing
    // columns take its case as --params of the saved set would give them.
    fitDialog_->SetStartSource([this] {
      const ParameterFile set = ReadParameterFile(SetText());
      return FitDialog::Start{set.parameters, DefaultsOf(set)};
    });
    connect(fitDialog_, &FitDialog::MeasurementsLoaded, this, &ExplorerWindow::ShowOverlays);
    // Only the free parameters change: whatever was edited while the fit ran stays.
    connect(fitDialog_, &FitDialog::ApplyRequested, this, [this](const FitResult& result) {
      {
        const QScopedValueRollback loading(loading_, true);
        SetParameters(WithFitted(session_.Parameters(), result));
      }
      QStringList names;
      for (const FittedParameter& p : result.parameters) {
        names << QString::fromStdString(p.name);
      }
      history_->Record(SetText(), [names] {
        return FitDialog::tr("Fit of %1").arg(names.join(QStringLiteral(", ")));
      });
    });
  }
  fitDialog_->show();
  fitDialog_->raise();
  return fitDialog_;
}

bool ExplorerWindow::ApplyCalibrationPreset(const QString& name, QString* error) {
  const CalibrationPreset* preset = FindPreset(name.toStdString());
  if (preset == nullptr) {
    if (error) *error = tr("No preset %1").arg(name);
    return false;
  }
  return ApplyCalibration(
      *preset, [name] { return tr("Preset %1").arg(PhysicsPresets::ShownName(name)); }, error);
}

bool ExplorerWindow::ApplyCalibration(const CalibrationPreset& values, QString* error) {
  return ApplyCalibration(
      values,
      [name = QString::fromStdString(values.name)] { return PhysicsPresets::ShownName(name); },
      error);
}

bool ExplorerWindow::ApplyCalibration(const CalibrationPreset& values, TranslatedStep::Name step,
                                      QString* error) {
  // Through the set's own reading, as a file of the same values would go in: one step.
  const std::string text = WriteParameterFile(ApplyPreset(values, ReadParameterFile(SetText())));
  bool applied = false;
  {
    const QScopedValueRollback loading(loading_, true);
    applied = ApplySetText(text, error);
  }
  if (applied) history_->Record(SetText(), std::move(step));
  return applied;
}

void ExplorerWindow::ShowOverlays() {
  if (!beamOverlay_) return;
  const bool celsius = readoutsPanel_->Temperatures() == TemperatureUnit::Celsius;
  // Each kept case has one colour in every plot, named once, with its caption, in the beam
  // plot's legend, which stands at its side with room for a line each. The lower plots'
  // legends run in one row under plots half as wide, where a few cases more would cut every
  // name to nothing: they draw the kept cases without entries.
  QList<ChartOverlay::Series> beams, profiles, curves, points;
  for (const PinnedCase& pinned : comparison_->Pinned().Cases()) {
    ChartOverlay::Series beam{pinned.caption, {}, false};
    for (const PathPoint& p : pinned.path) beam.points.append({p.x, p.z * kMilli});
    beams << beam;
    ChartOverlay::Series profile{pinned.caption, {}, false, false};
    for (const AirSample& s : pinned.profile) {
      profile.points.append({celsius ? CelsiusFromKelvin(s.T) : s.T, s.z * kMilli});
    }
    profiles << profile;
    ChartOverlay::Series curve{pinned.caption, {}, false, false};
    for (const BeamConditions& c : pinned.curve)
      curve.points.append({c.JQ, c.criticalAngle * kMilli});
    curves << curve;
    points.append(
        {pinned.label, {{pinned.study.conditions.JQ, pinned.study.Teta * kMilli}}, true, false});
  }
  beamOverlay_->Show(QStringLiteral("pinned"), beams);
  profileOverlay_->Show(QStringLiteral("pinned"), profiles);
  mapOverlay_->Show(QStringLiteral("pinned"), curves + points);

  // Measured values where they belong: critical angles on the map at its height and pressure,
  // distances and wall heights on the beam plot for the current case's own inputs.
  QList<QPointF> angles, onBeam;
  const auto& study = session_.Study();
  if (fitDialog_ && fitDialog_->Measurements() && study) {
    const BeamConditions& c = study->conditions;
    for (const MeasuredRow& row : fitDialog_->Measurements()->rows) {
      // A row is read only where the Run keeps its inputs as they are.
      const auto [JQ, h, P, Teta] = row.stored;
      const bool sameConditions = h == c.h && P == c.P;
      const bool sameCase = sameConditions && JQ == c.JQ && Teta == study->Teta;
      for (const MeasuredValue& v : row.values) {
        if (v.quantity == MeasuredQuantity::CriticalAngle && sameConditions) {
          angles.append({JQ, v.value * kMilli});
        } else if (sameCase && v.quantity == MeasuredQuantity::FloorDistance) {
          onBeam.append({v.value, 0});
        } else if (sameCase && v.quantity == MeasuredQuantity::WallHeight && row.wall) {
          onBeam.append({*row.wall, v.value * kMilli});
        } else if (sameCase && v.quantity == MeasuredQuantity::TurningDistance &&
                   study->turningHeight) {
          onBeam.append({v.value, *study->turningHeight * kMilli});
        }
      }
    }
  }
  const QString measured = tr("Measured");
  mapOverlay_->Show(QStringLiteral("measured"),
                    angles.isEmpty() ? QList<ChartOverlay::Series>{}
                                     : QList<ChartOverlay::Series>{{measured, angles, true}});
  beamOverlay_->Show(QStringLiteral("measured"),
                     onBeam.isEmpty() ? QList<ChartOverlay::Series>{}
                                      : QList<ChartOverlay::Series>{{measured, onBeam, true}});
}

}  // namespace caldeor::explorer
