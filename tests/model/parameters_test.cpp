// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/parameters.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "model/optical.h"
#include "model/run_state.h"
#include "model/thermal.h"

using namespace caldeor;

namespace {

TEST(ModelParameters, StartAtZeroUntilTheDefaultsAreLoaded) {
  const ModelParameters fresh;
  EXPECT_EQ(fresh.T0, 0);
  EXPECT_EQ(fresh.Pmax, 0);
  const RunState run;
  EXPECT_EQ(run.Ts, 0);
  EXPECT_TRUE(run.ResultText.empty());
}

// The models keep a reference to their parameter set: a temporary set would dangle, so building
// a model from one must not compile.
static_assert(std::is_constructible_v<ThermalModel, ModelParameters&>);
static_assert(std::is_constructible_v<ThermalModel, const ModelParameters&>);
static_assert(!std::is_constructible_v<ThermalModel, ModelParameters>);
static_assert(!std::is_constructible_v<ThermalModel, ModelParameters&&>);
static_assert(!std::is_constructible_v<ThermalModel, const ModelParameters&&>);
static_assert(std::is_constructible_v<OpticalModel, const ModelParameters&>);
static_assert(!std::is_constructible_v<OpticalModel, ModelParameters>);
static_assert(!std::is_constructible_v<OpticalModel, const ModelParameters&&>);

}  // namespace
