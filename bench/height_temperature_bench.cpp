// SPDX-License-Identifier: GPL-3.0-or-later
// HeightTemperature(0.005 m, 500 W/m^2) with the defaults: the reference both benchmark programs
// measure beside their own figures.
#include <benchmark/benchmark.h>

#include "commands/calibration_table.h"
#include "model/parameters.h"
#include "model/thermal.h"

namespace {

void BM_HeightTemperature(benchmark::State& state) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  const ThermalModel model(parameters);
  double JQ = 500;
  for (auto _ : state) {
    benchmark::DoNotOptimize(JQ);
    benchmark::DoNotOptimize(model.HeightTemperature(0.005, JQ));
  }
}
BENCHMARK(BM_HeightTemperature)->Unit(benchmark::kMicrosecond);

}  // namespace
