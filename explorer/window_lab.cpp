// SPDX-License-Identifier: GPL-3.0-or-later
// The window's lab tools: cases kept for comparison, the fit to measurements and the presets
// from the physics of air, and what they draw over the plots.
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QUndoStack>

#include "explorer/beam_chart.h"
#include "explorer/chart_overlay.h"
#include "explorer/comparison_panel.h"
#include "explorer/explorer_window.h"
#include "explorer/eye_view_dialog.h"
#include "study/view_field.h"
#include "study/view_ray.h"
#include "explorer/fit_dialog.h"
#include "explorer/map_chart.h"
#include "explorer/profile_chart.h"
#include "explorer/readouts_panel.h"
#include "explorer/set_history.h"
#include "study/calibration_presets.h"
#include "study/celsius.h"
#include "study/fit.h"
#include "study/parameter_file.h"
#include "study/run_rules.h"
#include "study/text_reading.h"

namespace {

constexpr double kMilli = 1000;

// A measured row's input as the Run stores it, or none when it does not read.
std::optional<double> Stored(const std::string& text, double (*accept)(double)) {
  try {
    return accept(ReadText(text));
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

void ExplorerWindow::CreateLabTools(QMenu* tools) {
  beamOverlay_ = std::make_unique<ChartOverlay>(beamChart_->chart());
  profileOverlay_ = std::make_unique<ChartOverlay>(profileChart_->chart());
  mapOverlay_ = std::make_unique<ChartOverlay>(mapChart_->chart());
  connect(comparison_, &ComparisonPanel::PinnedChanged, this, &ExplorerWindow::ShowOverlays);
  QAction* keep = tools->addAction(QStringLiteral("&Keep for comparison"), this, [this] {
    QString error;
    if (!comparison_->Keep(&error)) ShowFileError(error);
  });
  keep->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  tools->addAction(QStringLiteral("&Remove all kept cases"), comparison_,
                   &ComparisonPanel::RemoveAll);
  tools->addSeparator();
  QAction* fit =
      tools->addAction(QStringLiteral("&Fit to measurements…"), this, [this] { ShowFitDialog(); });
  if (!FitAvailable()) {
    fit->setEnabled(false);
    fit->setStatusTip(QStringLiteral("Not in this build: the fit needs GSL"));
  }
  tools->addAction(QStringLiteral("&What the eye sees…"), this, [this] { ShowEyeView(); });
  QAction* fan = tools->addAction(QStringLiteral("Show the e&ye's ray fan"));
  fan->setObjectName(QStringLiteral("ray_fan"));
  fan->setCheckable(true);
  connect(fan, &QAction::toggled, this, [this](bool on) {
    rayFan_ = on;
    ShowEyeViewCase();
  });
}

EyeViewDialog* ExplorerWindow::ShowEyeView() {
  if (eyeView_ == nullptr) {
    eyeView_ = new EyeViewDialog(this);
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
  if (study_) {
    try {
      air = CaseAir(study_->conditions, parameters_);
    } catch (const Failure&) {
    }
  }
  if (viewShown) eyeView_->ShowCase(air, inputs_->WallDistance());

  // The fan: a few of the view's rays, to the wall or as far as the beam plot goes.
  std::vector<BeamChart::FanRay> fan;
  if (rayFan_ && air) {
    constexpr int kFanRays = 13;
    constexpr int kPointsPerRay = 48;
    const EyeViewDialog::Settings s = eyeView_ ? eyeView_->CurrentSettings()
                                               : EyeViewDialog::Settings{};
    const std::optional<double> wall = inputs_->WallDistance();
    const double reach = wall && *wall > 0 ? *wall : std::max(1.0, path_.empty() ? 1.0
                                                                                : path_.back().x);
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
    connect(fitDialog_, &FitDialog::MeasurementsLoaded, this, &ExplorerWindow::ShowOverlays);
    connect(fitDialog_, &FitDialog::ApplyRequested, this,
            [this](const ModelParameters& fitted, const QString& name) {
              loading_ = true;
              SetParameters(fitted);
              loading_ = false;
              history_->Record(SetText(), name);
            });
  }
  const auto texts = inputs_->CaseTexts();
  fitDialog_->SetStart(parameters_, {texts.flux, texts.height, texts.pressure, texts.angle},
                       inputs_->WallDistance());
  fitDialog_->show();
  fitDialog_->raise();
  return fitDialog_;
}

bool ExplorerWindow::ApplyCalibrationPreset(const QString& name, QString* error) {
  const CalibrationPreset* preset = FindPreset(name.toStdString());
  if (preset == nullptr) {
    if (error) *error = QStringLiteral("No preset %1").arg(name);
    return false;
  }
  CalibrationPreset named = *preset;
  named.name = "Preset " + preset->name;
  return ApplyCalibration(named, error);
}

bool ExplorerWindow::ApplyCalibration(const CalibrationPreset& values, QString* error) {
  // Through the set's own reading, as a file of the same values would go in: one step.
  const std::string text = WriteParameterFile(ApplyPreset(values, ReadParameterFile(SetText())));
  loading_ = true;
  const bool applied = ApplySetText(text, error);
  loading_ = false;
  if (applied) history_->Record(SetText(), QString::fromStdString(values.name));
  return applied;
}

void ExplorerWindow::ShowOverlays() {
  if (!beamOverlay_) return;
  const bool celsius = readoutsPanel_->Temperatures() == TemperatureUnit::Celsius;
  QList<ChartOverlay::Series> beams, profiles, curves, points;
  for (const PinnedCase& pinned : comparison_->Pinned().Cases()) {
    ChartOverlay::Series beam{pinned.caption, {}, false};
    for (const PathPoint& p : pinned.path) beam.points.append({p.x, p.z * kMilli});
    beams << beam;
    ChartOverlay::Series profile{pinned.caption, {}, false};
    for (const AirSample& s : pinned.profile) {
      profile.points.append({celsius ? CelsiusFromKelvin(s.T) : s.T, s.z * kMilli});
    }
    profiles << profile;
    ChartOverlay::Series curve{pinned.caption, {}, false};
    for (const BeamConditions& c : pinned.curve)
      curve.points.append({c.JQ, c.criticalAngle * kMilli});
    curves << curve;
    points.append({pinned.label, {{pinned.study.conditions.JQ, pinned.study.Teta * kMilli}}, true});
  }
  beamOverlay_->Show(QStringLiteral("pinned"), beams);
  profileOverlay_->Show(QStringLiteral("pinned"), profiles);
  mapOverlay_->Show(QStringLiteral("pinned"), curves + points);

  // Measured values where they belong: critical angles on the map at its height and pressure,
  // distances and wall heights on the beam plot for the current case's own inputs.
  QList<QPointF> angles, onBeam;
  if (fitDialog_ && fitDialog_->Measurements() && study_) {
    const BeamConditions& c = study_->conditions;
    for (const MeasuredRow& row : fitDialog_->Measurements()->rows) {
      const auto h = Stored(row.inputs[1], AcceptHeight);
      std::optional<double> P;
      try {
        P = AcceptPressure(ReadText(row.inputs[2]), parameters_);
      } catch (const Failure&) {
      }
      const auto JQ = Stored(row.inputs[0], AcceptFlux);
      const auto Teta = Stored(row.inputs[3], AcceptAngle);
      const bool sameConditions = h == c.h && P == c.P;
      const bool sameCase = sameConditions && JQ == c.JQ && Teta == study_->Teta;
      for (const MeasuredValue& v : row.values) {
        if (v.quantity == MeasuredQuantity::CriticalAngle && sameConditions && JQ) {
          angles.append({*JQ, v.value * kMilli});
        } else if (sameCase && v.quantity == MeasuredQuantity::FloorDistance) {
          onBeam.append({v.value, 0});
        } else if (sameCase && v.quantity == MeasuredQuantity::WallHeight && row.wall) {
          onBeam.append({*row.wall, v.value * kMilli});
        } else if (sameCase && v.quantity == MeasuredQuantity::TurningDistance &&
                   study_->turningHeight) {
          onBeam.append({v.value, *study_->turningHeight * kMilli});
        }
      }
    }
  }
  const QString measured = QStringLiteral("Measured");
  mapOverlay_->Show(QStringLiteral("measured"),
                    angles.isEmpty() ? QList<ChartOverlay::Series>{}
                                     : QList<ChartOverlay::Series>{{measured, angles, true}});
  beamOverlay_->Show(QStringLiteral("measured"),
                     onBeam.isEmpty() ? QList<ChartOverlay::Series>{}
                                      : QList<ChartOverlay::Series>{{measured, onBeam, true}});
}
