// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/text_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "commands/number_text.h"
#include "support/bits.h"

using namespace caldeor;

namespace {

TEST(RoundTripText, IsTheShortestTextThatReadsBackBitForBit) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"a calibration value", 306.324, "306.324"},
      {"an integer", 500, "500"},
      {"a small value", 1e-5, "1e-05"},
      {"negative zero", -0.0, "-0"},
      {"the smallest subnormal", 0x1p-1074, "5e-324"},
      {"the largest double", 0x1.fffffffffffffp+1023, "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundTripText(c.value), c.text);
    EXPECT_EQ(Bits(ReadText(RoundTripText(c.value))), Bits(c.value));
  }
}

TEST(RoundTripText, AddsDigitsWhereTheExtendedReaderWouldRoundTheShortestTextAway) {
  // mpmath: 0.01637995917465364 rounded to 64 bits and then to 53 is 0x1.0c5e873dc1c84p-6,
  // the neighbour of the double whose shortest text it is.
  const double value = 0x1.0c5e873dc1c85p-6;
  EXPECT_EQ(Bits(ReadText("0.01637995917465364")), Bits(0x1.0c5e873dc1c84p-6));
  const std::string text = RoundTripText(value);
  EXPECT_GT(text.size(), std::string("0.01637995917465364").size());
  EXPECT_EQ(Bits(ReadText(text)), Bits(value));
}

TEST(RoundTripText, GivesValuesThatAreNotFiniteTextsARunRefuses) {
  EXPECT_EQ(RoundTripText(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(RoundTripText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(RoundTripText(-std::numeric_limits<double>::infinity()), "-inf");
  for (const char* text : {"nan", "inf", "-inf"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadText(text), ConversionError);
  }
}

}  // namespace
