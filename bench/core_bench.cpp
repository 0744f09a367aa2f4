// The numeric core: the floor of HeightTemperature (the 64 extended exponentials it cannot
// avoid, at the very arguments one HeightTemperature(0.005, 500) evaluates), measured beside
// HeightTemperature itself, and the number text conversions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "model/parameters.h"
#include "model/thermal.h"

namespace {

// The exponents of the 32 profile evaluations: 31 bisection steps and the final height.
std::vector<long double> ExponentsOfOneRun(const ModelParameters& p, double h, double JQ) {
  const ThermalModel model(p);
  const double target = model.SurfaceTemperature(JQ);
  std::vector<long double> exponents;
  double lo = ThermalModel::kBracketLow;
  double hi = ThermalModel::kBracketHigh;
  for (int step = 0; step < ThermalModel::kBisectionSteps; ++step) {
    const double mid = static_cast<double>((static_cast<long double>(lo) + hi) / 2);
    exponents.push_back(-static_cast<long double>(mid) / p.hDa);
    exponents.push_back(-static_cast<long double>(mid) / p.hDb);
    (model.AirTemperature(0, mid) >= target ? lo : hi) = mid;
  }
  const long double s = static_cast<long double>(h) + model.ProfileOffset(JQ);
  exponents.push_back(-s / p.hDa);
  exponents.push_back(-s / p.hDb);
  return exponents;
}

void BM_SixtyFourExponentials(benchmark::State& state) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  const std::vector<long double> exponents = ExponentsOfOneRun(parameters, 0.005, 500);
  for (auto _ : state) {
    long double sum = 0;
    for (long double x : exponents) {
      benchmark::DoNotOptimize(x);
      sum += std::exp(x);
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
  long double x = 340.55407448581234L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatNumber(x, "."));
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
