// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core: the floor of HeightTemperature (the 64 extended exponentials it cannot
// avoid, at the very arguments one HeightTemperature(0.005, 500) evaluates), measured beside
// HeightTemperature itself, and the number text conversions.
#include <benchmark/benchmark.h>

#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "model/extended.h"
#include "model/parameters.h"
#include "model/thermal.h"

namespace {

// The exponents of the 32 profile evaluations of HeightTemperature(h, JQ): the midpoints the
// model's own bisection visits, then the offset it returns, each over both decay heights as
// AirTemperature divides them.
std::vector<Extended> ExponentsOfOneRun(const ModelParameters& p, double h, double JQ) {
  const ThermalModel model(p);
  std::vector<Extended> exponents;
  const auto add = [&](const Extended& s) {
    exponents.push_back(-s / p.hDa);
    exponents.push_back(-s / p.hDb);
  };
  const double z0 = model.ProfileOffset(JQ, [&](double mid) { add(Extended(0) + mid); });
  add(Extended(h) + z0);
  return exponents;
}

void BM_SixtyFourExponentials(benchmark::State& state) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  const std::vector<Extended> exponents = ExponentsOfOneRun(parameters, 0.005, 500);
  for (auto _ : state) {
    Extended sum(0);
    for (const Extended& x : exponents) {
      benchmark::DoNotOptimize(x);
      sum = sum + Exp(x);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_SixtyFourExponentials);

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber("  0.012345678  ", "."));
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& state) {
  Extended x = ParseNumber("340.55407448581234", ".");  // 17 digits: all 15 shown
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatNumber(x, "."));
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
