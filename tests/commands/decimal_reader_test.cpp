// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/decimal_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/number_text.h"

using namespace caldeor;

namespace {

struct DecimalCase {
  const char* text;
  bool beyond;  // beyond the extended range
  bool negative;
  std::uint64_t significand;  // 0 for a zero
  int exponent;
};

// From tests/tools/make_decimal_cases.py (exact rational arithmetic): ties, carries, the edges
// of the range and of the subnormals.
const DecimalCase kCases[] = {
      {"0.1", false, false, 0xCCCCCCCCCCCCCCCDu, -67},
      {"-0.1", false, true, 0xCCCCCCCCCCCCCCCDu, -67},
      {"1", false, false, 0x8000000000000000u, -63},
      {"2", false, false, 0x8000000000000000u, -62},
      {"0.5", false, false, 0x8000000000000000u, -64},
      {"306.3", false, false, 0x9926666666666666u, -55},
      {"0.012345678", false, false, 0xCA4586D071D08572u, -70},
      {"340.55407448581234", false, false, 0xAA46EBE9AA0E568Du, -55},
      {"123456789012345678901234567890", false, false, 0xC77487FB61B9F077u, 33},
      {"1.0000000000000000000542101086242752217003726400434970855712890625", false, false, 0x8000000000000000u, -63},
      {"1.0000000000000000000542101086242752217003726400434970855712890626", false, false, 0x8000000000000001u, -63},
      {"1.0000000000000000000542101086242752217003726400434970855712890624", false, false, 0x8000000000000000u, -63},
      {"1.0000000000000000001626303258728256651011179201304912567138671875", false, false, 0x8000000000000002u, -63},
      {"18446744073709551615", false, false, 0xFFFFFFFFFFFFFFFFu, 0},
      {"18446744073709551616", false, false, 0x8000000000000000u, 1},
      {"18446744073709551617", false, false, 0x8000000000000000u, 1},
      {"36893488147419103231", false, false, 0x8000000000000000u, 2},
      {"1e400", false, false, 0xDA763FC8CB9FF9E6u, 1265},
      {"1e-400", false, false, 0x95FE7E07C91EFAFAu, -1392},
      {"1.18973149535723176502e4932", false, false, 0xFFFFFFFFFFFFFFFFu, 16320},
      {"1.18973149535723176508e4932", true, false, 0, 0},
      {"1.2e4932", true, false, 0, 0},
      {"1e4933", true, false, 0, 0},
      {"3.3621031431120935063e-4932", false, false, 0x8000000000000000u, -16445},
      {"3.6451995318824746025e-4951", false, false, 0x8000000000000000u, -16508},
      {"1.8225997659412373012e-4951", false, false, 0x0000000000000000u, 0},
      {"1.8225997659412373013e-4951", false, false, 0x8000000000000000u, -16508},
      {"1e-4951", false, false, 0x0000000000000000u, 0},
      {"1e-5000", false, false, 0x0000000000000000u, 0},
      {"5e-4951", false, false, 0x8000000000000000u, -16508},
      {"0.0000000000000000000000000000001234e30", false, false, 0xFCB923A29C779A6Bu, -67},
      {"12345678901234567890123456789012345678901234567890e-40", false, false, 0x932C05A43F35BA6Fu, -33},
};

TEST(DecimalReader, RoundsEachTextCorrectlyToExtended) {
  for (const DecimalCase& c : kCases) {
    SCOPED_TRACE(c.text);
    ExtendedParts parts;
    ASSERT_EQ(ReadDecimalParts(c.text, parts), !c.beyond);
    if (c.beyond) continue;
    EXPECT_EQ(parts.negative, c.negative);
    EXPECT_EQ(parts.significand, c.significand);
    EXPECT_EQ(parts.exponent, c.exponent);
  }
}

// The same table through ParseNumber: each backend's reader must give the same bits.
TEST(DecimalReader, ParseNumberOfThisBackendAgrees) {
  for (const DecimalCase& c : kCases) {
    SCOPED_TRACE(c.text);
    if (c.beyond) {
      EXPECT_THROW(ParseNumber(c.text, "."), ConversionError);
      continue;
    }
    const ExtendedParts parts = Decompose(ParseNumber(c.text, "."));
    EXPECT_EQ(parts.significand, c.significand);
    if (c.significand == 0) continue;
    EXPECT_EQ(parts.negative, c.negative);
    EXPECT_EQ(parts.exponent, c.exponent);
  }
}

TEST(DecimalReader, SignedZerosAndZerosWrittenLong) {
  const struct {
    const char* text;
    bool negative;
  } zeros[] = {{"0", false}, {"-0", true}, {"0.000", false}, {"-0e99999", true},
               {"000.000e-99999999999999999999", false}};
  for (const auto& z : zeros) {
    SCOPED_TRACE(z.text);
    ExtendedParts parts;
    ASSERT_TRUE(ReadDecimalParts(z.text, parts));
    EXPECT_EQ(parts.significand, 0u);
    EXPECT_EQ(parts.negative, z.negative);
  }
}

TEST(DecimalReader, LongTextsKeepEveryDigitThatDecides) {
  // 1 + 2^-64 is a tie; a nonzero digit 20,000 places further down breaks it upwards, and a
  // string of zeros there changes nothing.
  const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
  const std::string zeros(20000, '0');
  ExtendedParts parts;
  ASSERT_TRUE(ReadDecimalParts(tie + zeros + "1", parts));
  EXPECT_EQ(parts.significand, 0x8000000000000001u);
  ASSERT_TRUE(ReadDecimalParts(tie + zeros, parts));
  EXPECT_EQ(parts.significand, 0x8000000000000000u);
  // A huge exponent with many digits in front still overflows or vanishes, without delay.
  EXPECT_FALSE(ReadDecimalParts(std::string(30000, '9') + "e999999999999", parts));
  ASSERT_TRUE(ReadDecimalParts("0." + std::string(30000, '0') + "1", parts));
  EXPECT_EQ(parts.significand, 0u);
  // 30,000 integer digits: 10^29999 is far beyond the range.
  EXPECT_FALSE(ReadDecimalParts("1" + std::string(29999, '0') + "e-25000", parts));
  ASSERT_TRUE(ReadDecimalParts("1" + std::string(29999, '0') + "e-29999", parts));
  EXPECT_EQ(parts.significand, 0x8000000000000000u);
  EXPECT_EQ(parts.exponent, -63);
}

// Two independent ways to the same bits: the shortcut's one extended operation and the
// big-integer division, over digit strings of every length it takes and every power it takes.
TEST(DecimalReader, ShortcutAgreesWithTheExactReader) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int length = 1; length <= 19; ++length) {
    for (int power = -27; power <= 27; ++power) {
      std::string digits;
      for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + next() % 10);
      if (digits[0] == '0') digits[0] = '7';
      const std::string text = (next() % 2 ? "-" : "") + digits + "e" + std::to_string(power);
      SCOPED_TRACE(text);
      Extended quick;
      ASSERT_TRUE(ReadShortDecimal(text, quick));
      ExtendedParts exact;
      ASSERT_TRUE(ReadDecimalParts(text, exact));
      const ExtendedParts parts = Decompose(quick);
      EXPECT_EQ(parts.negative, exact.negative);
      EXPECT_EQ(parts.significand, exact.significand);
      EXPECT_EQ(parts.exponent, exact.exponent);
    }
  }
  Extended unused;
  for (const char* text : {"12345678901234567890", "1e28", "1e-28", "0", "-0.000", "1e99999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadShortDecimal(text, unused));
  }
}

}  // namespace
