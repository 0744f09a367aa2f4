// SPDX-License-Identifier: GPL-3.0-or-later
// The case a set file holds, as every companion reads it: its inputs checked with their lines,
// the wall's one rule, the Run's rules on each value, and the set written back exactly.
#include "study/set_case.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "commands/number_text.h"
#include "study/parameter_file.h"
#include "study/parameter_warnings.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"
#include "support/bits.h"

using namespace caldeor;

namespace {

TEST(ReadParameterFile, ChecksEachInputOnItsLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;  // empty: the file is taken
  };
  const Case cases[] = {
      {"a number", "flux = 500\n", ""},
      {"a range of three numbers", "flux = 0:1000:500\n", ""},
      {"a wall at the source", "wall = 0\n", ""},
      {"a wall far away", "wall = 250000\n", ""},
      {"a wall below 0", "a = 1\nwall = -1\n",
       "line 2: wall: the wall distance must be 0 m or more"},
      {"a wall as a range", "wall = 0:1:1\n",
       "line 1: wall: '0:1:1' is not a valid floating point value"},
      {"an input that is not a number", "\nangle = steep\n",
       "line 2: angle: 'steep' is not a valid floating point value"},
      {"a range of two parts", "height = 0.001:2\n",
       "line 1: height: '0.001:2' is not a range START:STOP:STEP of three numbers"},
      {"a range with an empty part", "height = 0.001::2\n",
       "line 1: height: '' is not a valid floating point value"},
      {"a range beyond the double range", "pressure = 1:1e999:1\n",
       "line 1: pressure: Floating point overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadParameterFile(c.text);
      EXPECT_STREQ(c.message, "") << "accepted";
    } catch (const ParameterFileError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ReadSetCase, TakesEachValueAsARunStoresIt) {
  const ParameterFile set = ReadParameterFile(
      "# mine\nflux = 2500\nheight = 0.0025\npressure = 0.1\nangle = 0.012345678\nwall = 0\n");
  EXPECT_EQ(set.inputLines.at("flux"), 2);
  EXPECT_EQ(set.inputLines.at("wall"), 6);
  const SetCase c = ReadSetCase(set);
  EXPECT_EQ(c.flux, 1000);      // clamped to the flux's top
  EXPECT_EQ(c.height, 0.003);   // to the millimetre, half up
  EXPECT_EQ(c.pressure, 0.3);   // clamped to Pmin
  EXPECT_EQ(c.angle, 0.01235);  // to 1E-5 rad
  ASSERT_TRUE(c.wall.has_value());
  EXPECT_EQ(Bits(*c.wall), Bits(0.0));
}

TEST(ReadSetCase, GivesTheStartValuesWhereTheSetIsSilent) {
  const SetCase c = ReadSetCase(ReadParameterFile("a = 0.08\n"));
  EXPECT_EQ(c.flux, 0);
  EXPECT_EQ(c.height, 1);
  EXPECT_EQ(c.pressure, 1);
  EXPECT_EQ(c.angle, 0);
  EXPECT_FALSE(c.wall.has_value());
}

TEST(ReadSetCase, RefusesWhatOneCaseCannotTakeWithItsLine) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"a range", "height = 0.005\nflux = 0:1000:500\n", 2,
       "line 2: flux: '0:1000:500' is a range; one case takes one value"},
      // 1e17 atm times 100 steps lies beyond the 64-bit integers the rounding goes through.
      {"a pressure beyond the rounding", "Pmin = 1e17\nPmax = 1e17\npressure = 1\n", 3,
       "line 3: pressure: Invalid floating point operation"},
      {"the start pressure beyond the rounding", "Pmin = 1e17\nPmax = 1e17\n", 0,
       "pressure: Invalid floating point operation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadSetCase(ReadParameterFile(c.text));
      ADD_FAILURE() << "accepted";
    } catch (const ParameterFileError& error) {
      EXPECT_EQ(error.Line(), c.line);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(SetFileOf, WritesEachValueSoItReadsBackBitForBit) {
  ModelParameters p;
  p.T0 = 306.324;
  p.alpha = 2.5732;
  p.hDa = 0.1 + 0.2;
  p.hAa = 430;
  p.hDb = 0.193;
  p.hAb = 48;
  p.a = 0.1321;
  p.b = 0.03283;
  p.Pmin = 0.3;
  p.Pmax = 2;
  const SetCase c{0x1.3333333333334p-2, 0.005, 1.23, 0.00321, 0.30000000000000004};
  const std::string text = WriteParameterFile(SetFileOf(p, c));
  EXPECT_NE(text.find("\nflux = 0.30000000000000004\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nheight = 0.005\n"), std::string::npos) << text;
  const SetCase back = ReadSetCase(ReadParameterFile(text));
  EXPECT_EQ(Bits(back.flux), Bits(c.flux));
  EXPECT_EQ(Bits(back.height), Bits(c.height));
  EXPECT_EQ(Bits(back.pressure), Bits(c.pressure));
  EXPECT_EQ(Bits(back.angle), Bits(c.angle));
  EXPECT_EQ(Bits(*back.wall), Bits(*c.wall));
}

TEST(RoundTripText, WritesPlainNumbersWhereTheyAreShortAndExponentsBeyond) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{250000, "250000"},
               {0.0004, "0.0004"},
               {2.5, "2.5"},
               {0.00001, "1e-05"},
               {1e17, "1e+17"},
               {-0.0, "-0"},
               {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RoundTripText(c.value), c.text);
  }
}

TEST(WallDistance, TakesZeroAndMoreAndNothingElse) {
  EXPECT_EQ(Bits(ReadWallDistance("0")), Bits(0.0));
  EXPECT_EQ(ReadWallDistance(" 2.5 "), 2.5);
  EXPECT_EQ(ReadWallDistance("1e300"), 1e300);
  EXPECT_THROW(ReadWallDistance("-0.001"), WallDistanceError);
  EXPECT_THROW(ReadWallDistance("far"), ConversionError);
  EXPECT_THROW(AcceptWallDistance(std::numeric_limits<double>::infinity()), WallDistanceError);
  EXPECT_THROW(AcceptWallDistance(std::numeric_limits<double>::quiet_NaN()), WallDistanceError);
}

// A zero amplitude or decay height is not negative; the smallest negative one is.
TEST(ParameterWarnings, NameNegativeAmplitudesAndDecayHeightsButNotZero) {
  ModelParameters p = ReadParameterFile("").parameters;
  for (double ModelParameters::*member :
       {&ModelParameters::hAa, &ModelParameters::hAb, &ModelParameters::hDb}) {
    ModelParameters zero = p;
    zero.*member = 0;
    for (const ParameterWarning& w : ParameterWarnings(zero, 500)) {
      EXPECT_NE(w.kind, ParameterWarning::Kind::NegativeAmplitude);
      EXPECT_NE(w.kind, ParameterWarning::Kind::NegativeDecayHeight);
    }
  }
  p.hAb = -1e-300;
  const std::vector<ParameterWarning> warnings = ParameterWarnings(p, 500);
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings[0].kind, ParameterWarning::Kind::NegativeAmplitude);
  EXPECT_EQ(warnings[0].name, "hAb");
  EXPECT_EQ(warnings[0].value, -1e-300);
}

}  // namespace
