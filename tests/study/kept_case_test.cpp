// SPDX-License-Identifier: GPL-3.0-or-later
// A case kept for comparison: studied from its set as a Run takes the set's values, and named
// as spreadsheets name their columns.
#include "study/kept_case.h"

#include <gtest/gtest.h>

#include <string>

#include "study/calibration.h"
#include "study/failure.h"
#include "study/parameter_file.h"

using namespace caldeor;

namespace {

TEST(KeptCaseLabel, CountsInLettersWithoutAZero) {
  // Where a letter carries: after Z, AZ, ZZ (26 + 26 * 26 = 702 names of one or two letters).
  struct Case {
    std::size_t index;
    const char* label;
  } cases[] = {{0, "A"},   {1, "B"},   {25, "Z"},   {26, "AA"},  {27, "AB"},
               {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(KeptCaseLabel(c.index), c.label);
  }
}

TEST(StudyKeptCase, StudiesTheSetsValuesAsARunStoresThem) {
  const std::string set = "alpha = 6\nflux = 5000\nheight = 0.0025\nangle = 0.002\nwall = 4\n";
  const KeptCase kept = StudyKeptCase(set);
  EXPECT_EQ(kept.set, set);
  EXPECT_EQ(kept.parameters.alpha, 6);
  // The flux above 1000 W/m^2 is held at 1000, the height taken to the millimetre.
  EXPECT_EQ(kept.study.conditions.JQ, 1000);
  EXPECT_EQ(kept.study.conditions.h, 0.003);
  EXPECT_EQ(kept.study.Teta, 0.002);
  EXPECT_EQ(kept.study.wallDistance, 4);
  // The profile from the floor to a quarter above the beam, in 100 steps.
  ASSERT_EQ(kept.profile.size(), size_t{101});
  EXPECT_EQ(kept.profile.front().z, 0);
  EXPECT_DOUBLE_EQ(kept.profile.back().z, 0.003 * 1.25);
  // The map's curve at its height, every 2 W/m^2.
  ASSERT_EQ(kept.curve.size(), size_t{501});
  EXPECT_EQ(kept.curve.back().JQ, 1000);
  EXPECT_EQ(kept.curve.back().h, 0.003);
  // The kept case's own point is on its curve, and its path starts at the source.
  EXPECT_EQ(kept.curve.back().criticalAngle, kept.study.conditions.criticalAngle);
  ASSERT_FALSE(kept.path.empty());
  EXPECT_EQ(kept.path.front().x, 0);
}

TEST(StudyKeptCase, ABadSetIsRefusedWithItsLineAndAFailingOneWithItsMessage) {
  try {
    StudyKeptCase("flux = lots\n");
    ADD_FAILURE() << "a flux of 'lots' was kept";
  } catch (const ParameterFileError& error) {
    EXPECT_STREQ(error.what(), "line 1: flux: 'lots' is not a valid floating point value");
  }
  try {
    StudyKeptCase("hDa = 0\nflux = 500\nheight = 0.005\n");
    ADD_FAILURE() << "a decay height of 0 was kept";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Message(), "Floating point division by zero");
  }
}

}  // namespace
