// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer on Qt's offscreen platform: a change of one input, from the value entering
// its box to the end of painting the whole window (readouts, beam, profile and map), against
// the reference of the map's own HeightTemperature calls, one per flux of its curve.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <chrono>
#include <memory>

#include "commands/calibration_table.h"
#include "commands/run_acceptance.h"
#include "explorer/explorer_window.h"
#include "explorer/eye_view_dialog.h"
#include "model/thermal.h"
#include "study/critical_angle_curve.h"

using namespace caldeor;
using namespace caldeor::explorer;

namespace {

ExplorerWindow* g_window = nullptr;

// Everything the change set off, then the window painted to its backing store.
void PaintEverything() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  g_window->repaint();
  QCoreApplication::processEvents();
}

void BM_MapHeightTemperatureCalls(benchmark::State& state) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  const ThermalModel model(parameters);
  for (auto _ : state) {
    for (int i = 0; i <= kMapIntervals; ++i) {
      benchmark::DoNotOptimize(model.HeightTemperature(0.005, kFluxMax * i / kMapIntervals));
    }
  }
}
BENCHMARK(BM_MapHeightTemperatureCalls)->Unit(benchmark::kMillisecond);

// The map's curve itself: the study's conditions at each of its fluxes.
void BM_MapCurve(benchmark::State& state) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (auto _ : state) {
    benchmark::DoNotOptimize(StudyCriticalAngleCurve("0.005", "1", parameters, kMapIntervals));
  }
}
BENCHMARK(BM_MapCurve)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration moves one box between two values, so every one is a real change.
void ChangeBox(benchmark::State& state, const char* box, double one, double other) {
  auto* input = g_window->findChild<QDoubleSpinBox*>(QString::fromLatin1(box));
  if (input == nullptr) {
    state.SkipWithError("no such box");
    return;
  }
  bool flip = false;
  double computing = 0;  // s, from the value to the plots holding their new series
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    input->setValue(flip ? one : other);
    computing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PaintEverything();
    flip = !flip;
  }
  state.counters["computing_ms"] =
      benchmark::Counter(computing * 1e3 / static_cast<double>(state.iterations()));
  input->setValue(one);
  PaintEverything();
}
BENCHMARK_CAPTURE(ChangeBox, flux, "flux", 500.0, 501.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeBox, angle, "angle", 0.002, 0.00201)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeBox, height, "height", 0.005, 0.006)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeBox, pressure, "pressure", 1.0, 1.01)->Unit(benchmark::kMillisecond);

void BM_ChangeParameter(benchmark::State& state) {
  auto* box = g_window->findChild<QLineEdit*>(QStringLiteral("parameter_hAa"));
  if (box == nullptr) {
    state.SkipWithError("no parameter box");
    return;
  }
  bool flip = false;
  for (auto _ : state) {
    box->setText(flip ? QStringLiteral("430") : QStringLiteral("431"));
    emit box->editingFinished();
    PaintEverything();
    flip = !flip;
  }
}
BENCHMARK(BM_ChangeParameter)->Unit(benchmark::kMillisecond);

// A preset: a and b at once, each click the other preset.
void BM_Preset(benchmark::State& state) {
  auto* window = g_window->findChild<QAbstractButton*>(QStringLiteral("preset_window"));
  auto* dryAir = g_window->findChild<QAbstractButton*>(QStringLiteral("preset_dry_air"));
  if (window == nullptr || dryAir == nullptr) {
    state.SkipWithError("no presets");
    return;
  }
  bool flip = false;
  for (auto _ : state) {
    (flip ? window : dryAir)->click();
    PaintEverything();
    flip = !flip;
  }
  window->click();
  PaintEverything();
}
BENCHMARK(BM_Preset)->Unit(benchmark::kMillisecond);

// Undo and redo of a change of height, which moves every axis and the map's curve.
void BM_UndoRedo(benchmark::State& state) {
  auto* height = g_window->findChild<QDoubleSpinBox*>(QStringLiteral("height"));
  height->setValue(0.006);
  PaintEverything();
  QUndoStack* stack = g_window->UndoStack();
  bool flip = false;
  for (auto _ : state) {
    if (flip) {
      stack->redo();
    } else {
      stack->undo();
    }
    PaintEverything();
    flip = !flip;
  }
  if (flip) stack->redo();
  height->setValue(0.005);
  PaintEverything();
}
BENCHMARK(BM_UndoRedo)->Unit(benchmark::kMillisecond);

// A whole set from a file, every value and parameter new.
void BM_OpenSet(benchmark::State& state) {
  QTemporaryDir folder;
  const QString one = folder.filePath(QStringLiteral("one.caldeor"));
  const QString other = folder.filePath(QStringLiteral("other.caldeor"));
  for (const auto& [path, text] :
       {std::pair{one, QByteArray("flux = 500\nheight = 0.005\npressure = 1\nangle = 0.002\n")},
        std::pair{other, QByteArray("flux = 750\nheight = 0.006\npressure = 1.1\nangle = "
                                    "0.003\nalpha = 2.6\n")}}) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
      state.SkipWithError("cannot write the sets");
      return;
    }
  }
  bool flip = false;
  QString error;
  for (auto _ : state) {
    if (!g_window->OpenSet(flip ? one : other, &error)) {
      state.SkipWithError(qPrintable(error));
      return;
    }
    PaintEverything();
    flip = !flip;
  }
  g_window->OpenSet(one, &error);
  PaintEverything();
}
BENCHMARK(BM_OpenSet)->Unit(benchmark::kMillisecond);

// The temperatures' unit: the readouts and the profile shown again, nothing computed.
void BM_TemperatureUnit(benchmark::State& state) {
  auto* unit = g_window->findChild<QComboBox*>(QStringLiteral("temperature_unit"));
  if (unit == nullptr) {
    state.SkipWithError("no unit chooser");
    return;
  }
  for (auto _ : state) {
    unit->setCurrentIndex(1 - unit->currentIndex());
    PaintEverything();
  }
  unit->setCurrentIndex(0);
  PaintEverything();
}
BENCHMARK(BM_TemperatureUnit)->Unit(benchmark::kMillisecond);

// A change of the flux with the wall at 10 m, with "What the eye sees" (240 rays, 320 x 240
// pixels) shown and without it, side by side.
void ChangeFluxWithEyeView(benchmark::State& state, bool shown) {
  auto* wall = g_window->findChild<QCheckBox*>(QStringLiteral("wall_enabled"));
  auto* distance = g_window->findChild<QDoubleSpinBox*>(QStringLiteral("wall"));
  auto* flux = g_window->findChild<QDoubleSpinBox*>(QStringLiteral("flux"));
  wall->setChecked(true);
  distance->setValue(10);
  EyeViewDialog* view = shown ? g_window->ShowEyeView() : nullptr;
  PaintEverything();
  bool flip = false;
  for (auto _ : state) {
    flux->setValue(flip ? 500.0 : 501.0);
    PaintEverything();
    if (view) view->repaint();
    flip = !flip;
  }
  flux->setValue(500.0);
  if (view) view->hide();
  wall->setChecked(false);
  PaintEverything();
}
BENCHMARK_CAPTURE(ChangeFluxWithEyeView, without_the_view, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChangeFluxWithEyeView, with_the_view, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The user's own state is neither read nor written.
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QApplication::setApplicationName(QStringLiteral("Caldeor Explorer benchmark"));
  auto window = std::make_unique<ExplorerWindow>();
  g_window = window.get();
  // The designed size, whatever the offscreen screen's: the figures stay comparable.
  window->resize(1280, 820);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return 1;
  for (auto [box, value] :
       {std::pair{"flux", 500.0}, {"height", 0.005}, {"pressure", 1.0}, {"angle", 0.002}}) {
    window->findChild<QDoubleSpinBox*>(QString::fromLatin1(box))->setValue(value);
  }
  PaintEverything();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
