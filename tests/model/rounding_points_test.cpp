// SPDX-License-Identifier: GPL-3.0-or-later
// Where the model rounds to double. Every expected value below comes from a second computation
// of the same formulas, tests/tools/make_reference_values.py (mpmath at 64-bit precision), and
// each row was chosen there because moving one rounding point changes the double it gives: a
// quotient JQ / alpha stored as a double, the profile's partial sum or height sum stored as a
// double, its terms summed in another order, a step of the refractive index stored as a double,
// or the grazing factor held as a double instead of an extended constant.
#include <gtest/gtest.h>

#include "commands/calibration_table.h"
#include "model/optical.h"
#include "model/thermal.h"

using namespace caldeor;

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

// Rare cases, found by a search in the generator: the height sum stored as a double, or the two
// exponentials summed before T0, changes the last bit only here.
TEST_F(RoundingPointsTest, AirTemperatureKeepsTheHeightSumExtendedAndSumsInOrder) {
  struct Case {
    const char* name;
    double h;
    double z0;
    double expected;
  };
  const Case cases[] = {
      // caught if h + z0 were a double
      {"h 0.003 above -0.0456789123", 0.003, -0.0456789123, 0x1.f386ba6cbf59ap+10},
      {"h 0.004 above -0.0456789123", 0.004, -0.0456789123, 0x1.e6e596ffba861p+10},
      {"h 0.006 above 0.0123456789", 0.006, 0.0123456789, 0x1.282c3ee01223cp+9},
      // caught if the exponentials were summed first
      {"h 1.167 above 0.0163919371", 1.167, 0.0163919371, 0x1.326da5e476138p+8},
      {"h 0.766 above -0.0085239732", 0.766, -0.0085239732, 0x1.334598d19b1c4p+8},
      {"h 1.214 above 0.2130867230", 1.214, 0.2130867230, 0x1.325a7f9f56afcp+8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(model.AirTemperature(c.h, c.z0), c.expected);
  }
}

// ((a P) + (b P) P) / T + 1 with every step extended; rare cases again, from the generator.
TEST_F(RoundingPointsTest, RefractiveIndexKeepsEachStepExtended) {
  struct Case {
    const char* name;
    double T;
    double P;
    double expected;
  };
  const Case cases[] = {
      // caught if the numerator were a double
      {"T 387.655 at 0.6 atm", 387.655, 0.6, 0x1.000f65c657b10p+0},
      {"T 698.655 at 1.86 atm", 698.655, 1.86, 0x1.0021b3b7225dbp+0},
      {"T 310.373 at 1.69 atm", 310.373, 1.69, 0x1.0042f03c90156p+0},
      // caught if P times P were a double
      {"T 413.6 at 1.73 atm", 413.6, 1.73, 0x1.0033c7dce0d26p+0},
      // caught if the quotient were a double
      {"T 686.86 at 0.71 atm", 686.86, 0.71, 0x1.000a872ce2b51p+0},
      {"T 678.544 at 0.93 atm", 678.544, 0.93, 0x1.000e9ba589249p+0},
      {"T 438.763 at 0.82 atm", 438.763, 0.82, 0x1.00137a0e4c2bbp+0},
  };
  const OpticalModel optical(parameters);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(optical.RefractiveIndex(c.T, c.P), c.expected);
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
