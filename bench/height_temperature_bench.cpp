// SPDX-License-Identifier: GPL-3.0-or-later
// HeightTemperature(0.005 m, 500 W/m^2) with the defaults, and the 64 extended exponentials
// the same call takes when every step is evaluated in extended (the filter answers most steps
// in double precision instead): the references both benchmark programs measure beside their
// own figures.
#include <benchmark/benchmark.h>

#include <vector>

#include "commands/calibration_table.h"
#include "model/extended.h"
#include "model/parameters.h"
#include "model/thermal.h"

using namespace caldeor;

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

// The exponents of the 32 profile evaluations of HeightTemperature(h, JQ) evaluated wholly in
// extended: the midpoints the model's own bisection visits, then the offset it returns, each
// over both decay heights as AirTemperature divides them.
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
BENCHMARK(BM_SixtyFourExponentials)->Unit(benchmark::kMicrosecond);

}  // namespace
