// SPDX-License-Identifier: GPL-3.0-or-later
// A fit of alpha and a to 50 measured critical angles, beside the 50 studies of the same rows
// that one evaluation of its model makes.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/number_text.h"
#include "study/beam_study.h"
#include "study/calibration.h"
#include "study/fit.h"

using namespace caldeor;

namespace {

// The critical angles at 20 ... 1000 W/m^2 and 5 mm under alpha 6 and a 0.08, with 0.2 %
// uncertainty.
MeasurementSet Angles() {
  ModelParameters truth = DefaultParameters();
  truth.alpha = 6;
  truth.a = 0.08;
  MeasurementSet set;
  set.weighted = true;
  for (int i = 1; i <= 50; ++i) {
    const std::string flux = std::to_string(20 * i);
    const double angle = StudyConditions(flux, "0.005", "1", truth).criticalAngle;
    set.rows.push_back({i + 1,
                        {flux, "0.005", "1", "0"},
                        std::nullopt,
                        {{MeasuredQuantity::CriticalAngle, angle, 0.002 * angle}}});
  }
  return set;
}

void BM_FitTwoParametersToFiftyAngles(benchmark::State& state) {
  const MeasurementSet set = Angles();
  const ModelParameters start = DefaultParameters();
  const std::vector<FreeParameter> free = ParseFreeParameters("alpha,a");
  int iterations = 0;
  for (auto _ : state) {
    const FitResult result = FitMeasurements(set, start, free);
    if (result.status != FitStatus::Converged) state.SkipWithError("the fit did not converge");
    iterations = result.iterations;
    benchmark::DoNotOptimize(result.chi2);
  }
  state.counters["iterations"] = iterations;
}
BENCHMARK(BM_FitTwoParametersToFiftyAngles)->Unit(benchmark::kMillisecond);

// The reference: the 50 rows studied once each, every value but the path.
void BM_FiftyStudies(benchmark::State& state) {
  const MeasurementSet set = Angles();
  const ModelParameters start = DefaultParameters();
  for (auto _ : state) {
    for (const MeasuredRow& row : set.rows) {
      const BeamStudy study =
          StudyCase(row.inputs[0], row.inputs[1], row.inputs[2], row.inputs[3], start);
      benchmark::DoNotOptimize(study.margin);
    }
  }
}
BENCHMARK(BM_FiftyStudies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
