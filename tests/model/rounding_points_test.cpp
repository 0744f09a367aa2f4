// SPDX-License-Identifier: GPL-3.0-or-later
// Where the model rounds to double. Every expected value below comes from a second computation
// of the same formulas, tests/tools/make_reference_values.py (mpmath at 64-bit precision), and
// each row was chosen there because moving one rounding point changes the double it gives: a
// quotient JQ / alpha stored as a double, the profile's partial sum stored as a double, or the
// grazing factor held as a double instead of an extended constant.
#include <gtest/gtest.h>

#include "commands/calibration_table.h"
#include "model/optical.h"
#include "model/thermal.h"

namespace {

class RoundingPointsTest : public ::testing::Test {
 protected:
  RoundingPointsTest() { LoadDefaults(parameters); }
  ModelParameters parameters;
  ThermalModel model{parameters};
};

TEST_F(RoundingPointsTest, SurfaceTemperatureKeepsTheQuotientExtended) {
  struct Case {
    const char* name;
    double JQ;
    double expected;
  };
  const Case cases[] = {
      {"flux 739", 739, 0x1.28c1ed08682a1p+9},
      {"flux 780", 780, 0x1.30b968ea00efdp+9},
      {"flux 944", 944, 0x1.5097587064069p+9},
      {"flux 985", 985, 0x1.588ed451fccc5p+9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.SurfaceTemperature(c.JQ), c.expected);
  }
}

TEST_F(RoundingPointsTest, AirTemperatureKeepsThePartialSumExtended) {
  struct Case {
    const char* name;
    double h;
    double z0;
    double expected;
  };
  const Case cases[] = {
      {"h 0.0052 above 0.01", 0.0052, 0.01, 0x1.350cb5a393696p+9},
      {"h 0.01 above 0.01", 0.01, 0.01, 0x1.21e1748eb999ep+9},
      {"h 0.02 above 0", 0.02, 0, 0x1.21e1748eb999ep+9},
      {"h 0.02 above 0.03", 0.02, 0.03, 0x1.b1807ced5ae30p+8},
      {"h 0.05 above 0", 0.05, 0, 0x1.b1807ced5ae30p+8},
      {"h 0.05 above 0.03", 0.05, 0.03, 0x1.75551df821fd9p+8},
      {"h 0.1 above 0.01", 0.1, 0.01, 0x1.5b4aff182f316p+8},
      {"h 0.1 above 0.03", 0.1, 0.03, 0x1.5232690294dfcp+8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.AirTemperature(c.h, c.z0), c.expected);
  }
}

TEST_F(RoundingPointsTest, HeightTemperatureThroughTheBisection) {
  struct Case {
    const char* name;
    double h;
    double JQ;
    double expected;
  };
  const Case cases[] = {
      {"flux 21 at 0.0052 m", 0.0052, 21, 0x1.3a445321ad586p+8},
      {"flux 21 at 0.001 m", 0.001, 21, 0x1.3a714f7e76363p+8},
      {"flux 21 at 0.002 m", 0.002, 21, 0x1.3a6681f622234p+8},
      {"flux 250 at 0.001 m", 0.001, 250, 0x1.9161d493fcef7p+8},
      {"flux 500 at 0.0052 m", 0.0052, 500, 0x1.dc7c784cbfba4p+8},
      {"flux 500 at 0.01 m", 0.01, 500, 0x1.c94df5fdfe255p+8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.HeightTemperature(c.h, c.JQ), c.expected);
  }
}

TEST(BeamCosineRounding, HoldsTheGrazingFactorExtended) {
  struct Case {
    const char* name;
    double Teta;
    double expected;
  };
  const Case cases[] = {
      {"angle 0.00106", 0.00106, 0x1.ffffed262cdf7p-1},
      {"angle 0.00155", 0.00155, 0x1.ffffd7b157dd8p-1},
      {"angle 0.00505", 0.00505, 0x1.fffe5423d4538p-1},
      {"angle 0.00666", 0.00666, 0x1.fffd17d6da54ep-1},
      {"angle 0.00911", 0.00911, 0x1.fffa8fa21c25ep-1},
      {"angle 0.00981", 0.00981, 0x1.fff9b17069a42p-1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BeamCosine(c.Teta), c.expected);
  }
}

}  // namespace
