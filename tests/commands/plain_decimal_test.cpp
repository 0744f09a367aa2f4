// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes' short-number reader against hand values and, over a million texts, against the
// general reader it stands in for: the same bits, or it declines.
#include "commands/plain_decimal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "commands/number_text.h"

using namespace caldeor;

namespace {

// Equal bit for bit, the sign of zero included.
bool SameBits(Extended a, Extended b) {
  const ExtendedParts x = Decompose(a);
  const ExtendedParts y = Decompose(b);
  return x.negative == y.negative && x.significand == y.significand && x.exponent == y.exponent;
}

struct Case {
  const char* name;
  std::string text;
  const char* separator;
  Extended expected;
};

TEST(ReadPlainDecimal, ReadsShortPlainNumbers) {
  const Case cases[] = {
      {"spaces around", "  12.5  ", ".", 12.5},
      {"explicit plus", "+7", ".", 7},
      {"negative", "-0.25", ".", -0.25},
      {"negative zero keeps its sign", "-0", ".", Extended(-0.0)},
      {"no digit before the separator", ".5", ".", 0.5},
      {"no digit after the separator", "3.", ".", 3},
      {"comma locale", "12,5", ",", 12.5},
      {"multi-byte separator",
       "1\xd9\xab"
       "5",
       "\xd9\xab", 1.5},
      // 0.1 rounded to 64 bits: 0xCCCCCCCCCCCCCCCC.CC... rounds up to ...CD.
      {"rounded correctly to extended", "0.1", ".", Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67)},
      // 19 digits, the most it takes: 10^19 - 1 is below 2^64 and exact.
      {"nineteen digits", "9999999999999999999", ".", Extended::Scaled(9999999999999999999u, 0)},
      {"nineteen digits, all after the separator", ".0000000000000000001", ".",
       Extended::Scaled(1, 0) / Extended::Scaled(10000000000000000000u, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Extended value;
    ASSERT_TRUE(ReadPlainDecimal(c.text, c.separator, value));
    EXPECT_TRUE(SameBits(value, c.expected));
  }
}

TEST(ReadPlainDecimal, DeclinesEverythingElse) {
  const std::pair<const char*, const char*> declined[] = {
      {"", "."},
      {" ", "."},
      {".", "."},
      {"-", "."},
      {"+-1", "."},
      {"1e3", "."},
      {"1E-5", "."},
      {"12,5", "."},
      {"1.2.3", "."},
      {"1 2", "."},
      {"\t1", "."},
      {"1\t", "."},
      {"0x10", "."},
      {"inf", "."},
      {"abc", "."},
      {"1,5E20", ","},
      // 20 digits may not fit 64 bits; the general reader takes them.
      {"12345678901234567890", "."},
      {"0.0000000000000000001", "."},
  };
  for (const auto& [text, separator] : declined) {
    SCOPED_TRACE(text);
    Extended value;
    EXPECT_FALSE(ReadPlainDecimal(text, separator, value));
  }
}

TEST(ReadPlainDecimal, AgreesWithTheGeneralReader) {
  std::mt19937_64 random(5);
  const char* const separators[] = {".", ",", "\xd9\xab"};
  int read = 0;
  for (int i = 0; i < 1000000 && !HasFailure(); ++i) {
    const char* separator = separators[random() % 3];
    std::string text(random() % 3, ' ');
    if (random() % 4 == 0) text += random() % 2 != 0 ? '-' : '+';
    const int digits = 1 + static_cast<int>(random() % 21);
    const int point =
        static_cast<int>(random() % static_cast<unsigned>(digits + 2)) - 1;  // -1: none
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += separator;
      // Mostly ordinary digits, sometimes long runs of 9s and 0s, where rounding carries.
      const int style = static_cast<int>(random() % 8);
      text += static_cast<char>('0' + (style == 0 ? 9u : style == 1 ? 0u : random() % 10));
    }
    if (point == digits) text += separator;
    text.append(random() % 3, ' ');

    Extended fast;
    if (!ReadPlainDecimal(text, separator, fast)) {
      EXPECT_GT(digits, 19) << text;
      continue;
    }
    ++read;
    EXPECT_TRUE(SameBits(fast, ParseNumber(text, separator))) << text;
  }
  EXPECT_GT(read, 800000);
}

}  // namespace
