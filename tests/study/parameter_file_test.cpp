// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/parameter_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "model/failure.h"
#include "support/bits.h"

using namespace caldeor;

namespace {

ModelParameters Defaults() {
  ModelParameters p;
  LoadDefaults(p);
  return p;
}

TEST(ReadParameterFile, TakesNamesValuesCommentsAndBlankLines) {
  struct Case {
    const char* name;
    const char* text;
    double ModelParameters::*member;
    double expected;
  };
  const Case cases[] = {
      {"one line", "a = 0.08\n", &ModelParameters::a, 0.08},
      {"no spaces", "b=0\n", &ModelParameters::b, 0},
      {"tabs and spaces", "\tT0 \t=\t 300.5  \n", &ModelParameters::T0, 300.5},
      {"comment after the value", "hDa = 0.05 # thicker layer\n", &ModelParameters::hDa, 0.05},
      {"comment lines and blank lines", "# dry air\n\n   \nhAa = 400\n# end\n",
       &ModelParameters::hAa, 400},
      {"Windows line ends", "hDb = 0.2\r\nhAb = 50\r\n", &ModelParameters::hAb, 50},
      {"no final line end", "Pmax = 3", &ModelParameters::Pmax, 3},
      {"exponent", "Pmin = 5e-1\n", &ModelParameters::Pmin, 0.5},
      // Change takes any number: no range is checked.
      {"zero alpha", "alpha = 0\n", &ModelParameters::alpha, 0},
      {"negative decay height", "hDa = -0.032\n", &ModelParameters::hDa, -0.032},
      {"Pmin above Pmax", "Pmin = 3\nPmax = 1\n", &ModelParameters::Pmin, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParameterFile file = ReadParameterFile(c.text);
    EXPECT_EQ(Bits(file.parameters.*c.member), Bits(c.expected));
    EXPECT_TRUE(file.inputs.empty());
  }
}

TEST(ReadParameterFile, LeavesUnnamedParametersAtTheirDefaults) {
  const ParameterFile file = ReadParameterFile("a = 0.08\n");
  const ModelParameters defaults = Defaults();
  for (const CalibrationEntry& entry : kCalibrationTable) {
    SCOPED_TRACE(entry.name);
    if (entry.member == &ModelParameters::a) continue;
    EXPECT_EQ(Bits(file.parameters.*entry.member), Bits(defaults.*entry.member));
  }
  const ParameterFile empty = ReadParameterFile("");
  EXPECT_EQ(Bits(empty.parameters.T0), Bits(306.324));
  EXPECT_EQ(Bits(empty.parameters.Pmax), Bits(2.0));
}

TEST(ReadParameterFile, KeepsTheCaseInputsAsTexts) {
  const ParameterFile file = ReadParameterFile(
      "flux = 500\nheight = 0.005 # 5 mm\npressure=1\nangle = 0.002\nwall = 12.5\na = 0.1\n");
  const std::map<std::string, std::string, std::less<>> expected = {{"flux", "500"},
                                                                    {"height", "0.005"},
                                                                    {"pressure", "1"},
                                                                    {"angle", "0.002"},
                                                                    {"wall", "12.5"}};
  EXPECT_EQ(file.inputs, expected);
  EXPECT_EQ(file.parameters.a, 0.1);
}

TEST(ReadParameterFile, RefusesABadLineWithItsNumber) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    std::string message;
  };
  const Case cases[] = {
      {"unknown name", "# set\na = 0.1\nT1 = 300\n", 3, "line 3: unknown name 'T1'"},
      {"names are case-sensitive", "t0 = 300\n", 1, "line 1: unknown name 't0'"},
      {"duplicate", "a = 0.1\n\nb = 0\na = 0.2\n", 4, "line 4: 'a' is already set on line 1"},
      {"duplicate input", "flux = 1\nflux = 2\n", 2, "line 2: 'flux' is already set on line 1"},
      {"no equals sign", "a = 0.1\nb 0.03\n", 2, "line 2: expected name = value, found 'b 0.03'"},
      {"no name", "= 5\n", 1, "line 1: no name before '='"},
      {"value not a number", "hAa = abc\n", 1,
       "line 1: hAa: 'abc' is not a valid floating point value"},
      {"empty value", "\n\nPmin =\n", 3, "line 3: Pmin: '' is not a valid floating point value"},
      {"empty value before a comment", "Pmin = # none\n", 1,
       "line 1: Pmin: '' is not a valid floating point value"},
      {"comma as the separator", "T0 = 306,324\n", 1,
       "line 1: T0: '306,324' is not a valid floating point value"},
      {"two values", "a = 0.1 0.2\n", 1,
       "line 1: a: '0.1 0.2' is not a valid floating point value"},
      {"beyond the double range", "alpha = 1E400\n", 1, "line 1: alpha: Floating point overflow"},
      {"line count across Windows line ends", "a = 1\r\nb = 2\r\nc = 3\r\n", 3,
       "line 3: unknown name 'c'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadParameterFile(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ParameterFileError& error) {
      EXPECT_EQ(error.Line(), c.line);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(SetParameter, SetsOneByNameAndRefusesOthers) {
  ModelParameters p = Defaults();
  EXPECT_TRUE(SetParameter(p, "hAb", " 12.5 "));
  EXPECT_EQ(p.hAb, 12.5);
  EXPECT_FALSE(SetParameter(p, "flux", "1"));  // an input, not a parameter
  EXPECT_FALSE(SetParameter(p, "Alpha", "1"));
  EXPECT_THROW(SetParameter(p, "a", "x"), ConversionError);
  EXPECT_THROW(SetParameter(p, "a", "-1e999"), OverflowError);
  EXPECT_EQ(p.a, Defaults().a);  // a failed value changes nothing
}

TEST(WriteParameterFile, WritesTheDefaultsAsTheyAreTyped) {
  ParameterFile file;
  file.parameters = Defaults();
  EXPECT_EQ(WriteParameterFile(file),
            "# Caldeor parameter set\n"
            "T0 = 306.324\nalpha = 2.5732\nhDa = 0.032\nhAa = 430\nhDb = 0.193\nhAb = 48\n"
            "a = 0.1321\nb = 0.03283\nPmin = 0.3\nPmax = 2\n");
  file.inputs = {{"angle", "0.002"}, {"flux", "500"}};
  const std::string text = WriteParameterFile(file);
  // The inputs follow the parameters, in the order flux, height, pressure, angle, wall.
  EXPECT_NE(text.find("Pmax = 2\nflux = 500\nangle = 0.002\n"), std::string::npos);
}

TEST(WriteParameterFile, ReadsBackBitForBit) {
  const double values[] = {
      0.1,
      std::nextafter(0.1, 1.0),
      1.0 / 3,
      -2.5,
      1e-300,
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::max(),
      123456789012345678.0,
      0x1.0000000000001p-1022,  // the neighbour of the smallest normal double
      0x1.fffffffffffffp+52,    // a whole number's neighbour, 2^53 - 0.5
  };
  for (double value : values) {
    SCOPED_TRACE(value);
    ParameterFile file;
    file.parameters = Defaults();
    file.parameters.T0 = value;
    file.parameters.b = -value;
    const ParameterFile back = ReadParameterFile(WriteParameterFile(file));
    EXPECT_EQ(Bits(back.parameters.T0), Bits(value));
    EXPECT_EQ(Bits(back.parameters.b), Bits(-value));
  }
  ParameterFile zero;
  zero.parameters.a = -0.0;
  EXPECT_EQ(Bits(ReadParameterFile(WriteParameterFile(zero)).parameters.a), Bits(-0.0));
}

TEST(WriteParameterFile, RefusesInputsItCouldNotReadBack) {
  const char* const bad[] = {"1 # 2", "1\n", "1\r"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    ParameterFile file;
    file.inputs = {{"flux", text}};
    EXPECT_THROW(WriteParameterFile(file), std::invalid_argument);
  }
  ParameterFile unknown;
  unknown.inputs = {{"speed", "1"}};
  EXPECT_THROW(WriteParameterFile(unknown), std::invalid_argument);
}

}  // namespace
