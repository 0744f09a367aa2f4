// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/thermal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commands/calibration_table.h"
#include "model/failure.h"

using namespace caldeor;

namespace {

class ThermalModelTest : public ::testing::Test {
 protected:
  ThermalModelTest() { LoadDefaults(parameters); }
  ModelParameters parameters;
  ThermalModel model{parameters};
};

TEST_F(ThermalModelTest, SurfaceTemperatureFollowsTheFluxLinearly) {
  EXPECT_EQ(model.SurfaceTemperature(0), 306.324);
  EXPECT_EQ(model.SurfaceTemperature(100), 345.1861172081455);
  EXPECT_EQ(model.SurfaceTemperature(1000), 694.945172081455);
}

TEST_F(ThermalModelTest, ProfileOffsetMatchesTheSurfaceTemperature) {
  const double z0 = model.ProfileOffset(100);
  EXPECT_NEAR(z0, 0.1138573443, 0.5e-10);
  // The profile at the returned height is within one bisection step of the target.
  EXPECT_NEAR(model.AirTemperature(0, z0), 345.1861172081455, 1e-5);
  EXPECT_NEAR(model.HeightTemperature(0.01, 100), 340.5540744858, 0.5e-10);
}

TEST_F(ThermalModelTest, NoFluxPutsTheFloorAtTheTopOfTheBracket) {
  EXPECT_EQ(model.ProfileOffset(0), 9.999999993015081);
  EXPECT_EQ(model.ProfileOffset(0), 10 - 15 * 0x1p-31);
  for (double h : {0.0, 0.001, 1.0, 2.0}) EXPECT_EQ(model.HeightTemperature(h, 0), 306.324) << h;
}

TEST_F(ThermalModelTest, TargetAboveTheBracketGivesItsLowEndPlusOneStep) {
  // The profile at -5 m is about 2e70 K; this floor is hotter still.
  parameters.alpha = 1e-70;
  EXPECT_EQ(model.ProfileOffset(1000), -5 + 15 * 0x1p-31);
}

TEST_F(ThermalModelTest, OffsetIsAlwaysOneOfTheMidpoints) {
  for (double JQ : {0.0, 1.0, 50.0, 100.0, 500.0, 999.0, 1000.0}) {
    const double z0 = model.ProfileOffset(JQ);
    SCOPED_TRACE(JQ);
    EXPECT_GT(z0, -5);
    EXPECT_LT(z0, 10);
    // Every midpoint of the bracket is -5 plus an odd multiple of 15 * 2^-31.
    const double steps = (z0 + 5) / (15 * 0x1p-31);
    EXPECT_EQ(steps, std::floor(steps));
    EXPECT_EQ(std::fmod(steps, 2), 1);
  }
}

TEST_F(ThermalModelTest, ModelReadsTheParametersAtEachCall) {
  parameters.T0 = 300;
  EXPECT_EQ(model.SurfaceTemperature(0), 300);
}

TEST_F(ThermalModelTest, DegenerateParametersFailWithTheArithmeticFailures) {
  parameters.alpha = 0;
  EXPECT_THROW(model.SurfaceTemperature(100), DivisionByZeroError);
  EXPECT_THROW(model.SurfaceTemperature(0), InvalidOperationError);
  LoadDefaults(parameters);
  parameters.hDa = 0;
  EXPECT_THROW(model.AirTemperature(0.01, 0), DivisionByZeroError);
  EXPECT_THROW(model.AirTemperature(0, 0), InvalidOperationError);
  LoadDefaults(parameters);
  parameters.hDb = 1e-10;  // exp(1e10) is beyond the extended range
  EXPECT_THROW(model.AirTemperature(-1, 0), OverflowError);
}

TEST_F(ThermalModelTest, FirstFaultInTheProfileIsTheOneReported) {
  // The first term divides 0 by 0 before the second term's exp could overflow.
  parameters.hDa = 0;
  parameters.hDb = -1e-10;
  EXPECT_THROW(model.AirTemperature(0, 0), InvalidOperationError);
}

// Both exponentials may be evaluated together, yet a fault of the first term must still win over
// one of the second, and a fault of the second must still be met. Arguments: -(h + z0) / hD.
TEST_F(ThermalModelTest, EachTermsFaultIsMetInTheOrderOfTheTerms) {
  enum Fault { kDivisionByZero, kInvalid, kOverflow };
  struct Case {
    const char* what;
    double h, hDa, hAa, hDb, hAb;
    Fault expected;
  };
  const Case cases[] = {
      // -1 / -1e-10 = 1e10: exp overflows before hDb = 0 is divided by.
      {"first exponential overflows, second divides by zero", 1, -1e-10, 430, 0, 48, kOverflow},
      // -1 / (-1 / 11000) = 11000: exp is about 1e4777, times 1e308 is beyond 1.19e4932.
      {"first product overflows, second divides by zero", 1, -1.0 / 11000, 1e308, 0, 48,
       kOverflow},
      {"first term fine, second divides by zero", 0.01, 0.032, 430, 0, 48, kDivisionByZero},
      {"first term fine, second divides 0 by 0", 0, 0.032, 430, 0, 48, kInvalid},
      {"first term fine, second exponential overflows", 1, 0.032, 430, -1e-10, 48, kOverflow},
      {"first term fine, second product overflows", 1, 0.032, 430, -1.0 / 11000, 1e308,
       kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadDefaults(parameters);
    parameters.hDa = c.hDa;
    parameters.hAa = c.hAa;
    parameters.hDb = c.hDb;
    parameters.hAb = c.hAb;
    switch (c.expected) {
      case kDivisionByZero:
        EXPECT_THROW(model.AirTemperature(c.h, 0), DivisionByZeroError);
        break;
      case kInvalid:
        EXPECT_THROW(model.AirTemperature(c.h, 0), InvalidOperationError);
        break;
      case kOverflow:
        EXPECT_THROW(model.AirTemperature(c.h, 0), OverflowError);
        break;
    }
  }
}

}  // namespace
