#include "model/parameters.h"

#include <gtest/gtest.h>

#include "model/run_state.h"

namespace {

TEST(ModelParameters, StartAtZeroUntilTheDefaultsAreLoaded) {
  const ModelParameters fresh;
  EXPECT_EQ(fresh.T0, 0);
  EXPECT_EQ(fresh.Pmax, 0);
  const RunState run;
  EXPECT_EQ(run.Ts, 0);
  EXPECT_TRUE(run.ResultText.empty());
}

TEST(ModelParameters, LoadDefaultsGivesTheBuiltInCalibration) {
  ModelParameters p;
  LoadDefaults(p);
  EXPECT_EQ(p.T0, 306.324);
  EXPECT_EQ(p.alpha, 2.5732);
  EXPECT_EQ(p.hDa, 0.032);
  EXPECT_EQ(p.hAa, 430);
  EXPECT_EQ(p.hDb, 0.193);
  EXPECT_EQ(p.hAb, 48);
  EXPECT_EQ(p.a, 0.1321);
  EXPECT_EQ(p.b, 0.03283);
  EXPECT_EQ(p.Pmin, 0.3);
  EXPECT_EQ(p.Pmax, 2);
}

TEST(ModelParameters, DefaultsAreAssignedInStartUpOrder) {
  const double ModelParameters::*order[] = {
      &ModelParameters::T0,   &ModelParameters::alpha, &ModelParameters::hDa, &ModelParameters::hAa,
      &ModelParameters::hDb,  &ModelParameters::hAb,   &ModelParameters::a,   &ModelParameters::b,
      &ModelParameters::Pmin, &ModelParameters::Pmax};
  ASSERT_EQ(std::size(kParameterDefaults), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(kParameterDefaults[i].member, order[i]);
}

}  // namespace
