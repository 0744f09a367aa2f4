// SPDX-License-Identifier: GPL-3.0-or-later
// The fit reports each iteration and stops when told to.
#include <gtest/gtest.h>

#include "commands/calibration_table.h"
#include "study/fit.h"

using namespace caldeor;

namespace {

MeasurementSet SurfaceTemperatures() {
  // Ts = JQ / alpha + T0 with alpha 6 and T0 306.324, computed by hand: 100 / 6 + 306.324 ...
  MeasurementSet set;
  set.weighted = true;
  const double fluxes[] = {100, 400, 700, 1000};
  for (int i = 0; i < 4; ++i) {
    const double Ts = fluxes[i] / 6 + 306.324;
    set.rows.push_back({i + 2,
                        {std::to_string(static_cast<int>(fluxes[i])), "1", "1", "0"},
                        std::nullopt,
                        {{MeasuredQuantity::Ts, Ts, 0.1}}});
  }
  return set;
}

TEST(FitProgress, IsToldEachIterationAndCancelsWhenItAnswersNo) {
  ModelParameters start;
  LoadDefaults(start);
  int calls = 0;
  const FitResult cancelled =
      FitMeasurements(SurfaceTemperatures(), start, ParseFreeParameters("alpha"), {},
                      [&](int iteration, double chi2) {
                        ++calls;
                        EXPECT_EQ(iteration, 1);
                        EXPECT_GE(chi2, 0);
                        return false;
                      });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cancelled.status, FitStatus::Cancelled);
  EXPECT_FALSE(cancelled.parameters.at(0).error);

  const FitResult done =
      FitMeasurements(SurfaceTemperatures(), start, ParseFreeParameters("alpha"));
  EXPECT_EQ(done.status, FitStatus::Converged);
  ASSERT_TRUE(done.parameters.at(0).error);
  // Exact values: within a hundredth of the standard error that sigma 0.1 K gives.
  EXPECT_NEAR(done.fitted.alpha, 6, 0.01 * *done.parameters.at(0).error);
}

}  // namespace
