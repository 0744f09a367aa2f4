// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/optical.h"

#include <gtest/gtest.h>

#include "commands/calibration_table.h"
#include "model/failure.h"
#include "model/thermal.h"

using namespace caldeor;

namespace {

struct BeamCase {
  const char* name;
  double JQ;
  double h;
  double P;
  double Teta;
  BeamOutcome expected;
};

class OpticalModelTest : public ::testing::Test {
 protected:
  OpticalModelTest() { LoadDefaults(parameters); }

  BeamOutcome Outcome(const BeamCase& c) const {
    const double Ts = thermal.SurfaceTemperature(c.JQ);
    const double Th = thermal.HeightTemperature(c.h, c.JQ);
    return DecideBeam(optical.RefractiveIndex(Th, c.P), BeamCosine(c.Teta),
                      optical.RefractiveIndex(Ts, c.P));
  }

  ModelParameters parameters;
  ThermalModel thermal{parameters};
  OpticalModel optical{parameters};
};

TEST_F(OpticalModelTest, BeamOutcomes) {
  const BeamCase cases[] = {
      {"uniform air, level beam: the factor tips it to the wall", 0, 1, 1, 0, BeamOutcome::Wall},
      {"uniform air, slanted beam", 0, 1, 1, 0.00001, BeamOutcome::Floor},
      {"flux 100 at 1 cm", 100, 0.01, 1, 0.001, BeamOutcome::Wall},
      {"flux 500 at 5 mm", 500, 0.005, 1, 0.002, BeamOutcome::Wall},
      {"flux 1000 at 2 mm, just shallow enough", 1000, 0.002, 1, 0.003, BeamOutcome::Wall},
      {"flux 1000 at 2 mm, just too steep", 1000, 0.002, 1, 0.004, BeamOutcome::Floor},
      {"flux 1000 at 1 mm, 2 atm, steep", 1000, 0.001, 2, 0.05, BeamOutcome::Floor},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Outcome(c), c.expected);
  }
}

TEST_F(OpticalModelTest, RefractiveIndexFollowsTheShownFormula) {
  EXPECT_EQ(optical.RefractiveIndex(306.324, 1),
            0x1.00234922b7d34p+0);  // each step rounded to 64 bits, the last to double
  EXPECT_EQ(optical.RefractiveIndex(300, 0), 1);
  EXPECT_LT(optical.RefractiveIndex(-300, 1), 1);  // no check: a negative temperature proceeds
}

TEST_F(OpticalModelTest, ZeroKelvinFails) {
  EXPECT_THROW(optical.RefractiveIndex(0, 1), DivisionByZeroError);
  EXPECT_THROW(optical.RefractiveIndex(0, 0), InvalidOperationError);
}

TEST(BeamCosine, CarriesTheGrazingFactor) {
  EXPECT_EQ(BeamCosine(0), 0x1.000000000002dp+0);  // 1 + 1e-14, rounded to extended, then double
  EXPECT_GT(BeamCosine(0), 1.0);
}

TEST(BeamDecision, ComparesTheExtendedProduct) {
  // 1 + 2^-52 times 1 - 2^-53 rounds to 1 + 2^-53 in extended, above 1 but equal to 1 as a double.
  EXPECT_EQ(DecideBeam(1 + 0x1p-52, 1 - 0x1p-53, 1), BeamOutcome::Wall);
  EXPECT_EQ(DecideBeam(1, 1, 1), BeamOutcome::Floor);
}

TEST(OutcomeSentence, NamesWhereTheBeamEnds) {
  EXPECT_EQ(OutcomeSentence(BeamOutcome::Wall), "Light Beam hits the wall");
  EXPECT_EQ(OutcomeSentence(BeamOutcome::Floor), "Light Beam hits the Floor");
}

}  // namespace
