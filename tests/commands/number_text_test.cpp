// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/number_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace caldeor;

namespace {

struct ParseCase {
  const char* name;
  std::string text;
  const char* separator;
  Extended expected;
};

TEST(ParseNumber, ReadsTheAcceptedGrammar) {
  const ParseCase cases[] = {
      {"spaces around", "  12.5  ", ".", 12.5},
      {"exponent", "1e3", ".", 1000},
      {"capital exponent with sign", "25E-1", ".", 2.5},
      {"explicit plus", "+7", ".", 7},
      {"negative zero", "-0", ".", 0},
      {"comma locale", "12,5", ",", 12.5},
      {"no digit after the separator", "3.", ".", 3},
      {"no digit before the separator", ".5", ".", 0.5},
      {"rounded correctly to extended, not to double", "0.1", ".",
       Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67)},
      {"many digits", "3.14159265358979323846264338327950288", ".",
       Extended::Scaled(0xC90FDAA22168C235u, -62)},
      {"beyond double but inside extended", "1E400", ".",
       Extended::Scaled(0xDA763FC8CB9FF9E6u, 1265)},
      {"underflow is silent", "1e-5000", ".", 0},
      {"a fraction under a huge negative exponent is zero",
       "0.00003e-4000000000000000000000000000000024", ".", 0},
      {"leading zeros make up for a large exponent", "0." + std::string(200000, '0') + "5e200000",
       ".", 0.5},
      {"the smallest subnormal", "3.6451995318824746025e-4951", ".", Extended::Scaled(1, -16445)},
      {"multi-byte separator",
       "1\xd9\xab"
       "5",
       "\xd9\xab", 1.5},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseNumber(c.text, c.separator), c.expected);
  }
}

TEST(ParseNumber, RefusesEverythingElseWithTheTextAsTyped) {
  const char* refused[] = {
      "",
      " ",
      "abc",
      "12,5",
      "1.2.3",
      "1e",
      "1e+",
      "e5",
      ".",
      "-",
      "+-1",
      "1 2",
      "\t1",
      "1\t",
      "0x10",
      "inf",
      "nan",
      "1,000.5",
      "\xd9\xa1",
      "1e5000",
      "-1e5000",
      "1_0",
      "1.5f",
      "\n1",
      "0.5e4000000000000000000000000",
      "1e99999999999999999999999999",
  };
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    try {
      ParseNumber(text, ".");
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

// A separator of several bytes (the Arabic decimal separator U+066B is D9 AB) is matched whole:
// a text holding only its first byte, or another character that begins the same, is refused.
TEST(ParseNumber, SeparatorOfSeveralBytesIsMatchedWhole) {
  const std::string separator = "\xd9\xab";
  EXPECT_EQ(ParseNumber("12" + separator + "5", separator), Extended(12.5));
  for (const std::string text : {"12\xd9",
                                 "12\xd9"
                                 "5",
                                 "12\xd9\xa1",
                                 "12\xd9\xa1"
                                 "5"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseNumber(text, separator), ConversionError);
  }
}

TEST(ParseNumber, MessageCarriesTheTextVerbatim) {
  const std::string texts[] = {"%s%n%x",
                               std::string("1\0"
                                           "2",
                                           3),
                               "<b>1</b>"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    try {
      ParseNumber(text, ".");
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.Message(), "'" + text + "' is not a valid floating point value");
    }
  }
}

struct FormatCase {
  const char* name;
  Extended value;
  const char* separator;
  const char* expected;
};

TEST(FormatNumber, WritesFifteenSignificantDigits) {
  const FormatCase cases[] = {
      {"zero", 0, ".", "0"},
      {"negative zero", -0.0, ".", "0"},
      {"one decimal", 306.3, ".", "306.3"},
      {"integer", 2, ".", "2"},
      {"smallest fixed exponent", 0.0001, ".", "0.0001"},
      {"first scientific below", 0.00001, ".", "1E-5"},
      {"largest fixed", 123456789012345.0, ".", "123456789012345"},
      {"first scientific above", 1e15, ".", "1E15"},
      {"fixed padded with zeros", 1e14, ".", "100000000000000"},
      {"scientific with digits", 1.5e20, ".", "1.5E20"},
      {"negative scientific", -Extended::Scaled(0x8637BD05AF6C69B6u, -85), ".", "-2.5E-7"},
      {"negative fixed", -0.012, ".", "-0.012"},
      {"rounded to 15 digits", Extended::Scaled(0xAAAAAAAAAAAAAAABu, -65), ".",
       "0.333333333333333"},
      {"rounding carries into a new digit", Extended::Scaled(0xFFFFFFFFFFFFFF48u, -64), ".", "1"},
      {"comma separator", 306.324, ",", "306,324"},
      {"double default shown short", 2.5732, ".", "2.5732"},
      {"quantised temperature", Extended::Scaled(0xFA4CCCCCCCCCCCCDu, -55), ".", "500.6"},
      {"beyond the double range", Extended::Scaled(0xDA763FC8CB9FF9E6u, 1265), ".", "1E400"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatNumber(c.value, c.separator), c.expected);
  }
}

TEST(NumberText, FormattedValuesReadBackToTheSameText) {
  const Extended values[] = {306.324,
                             Extended::Scaled(0xA7C5AC471B478423u, -80),    // 1E-5
                             Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67),    // 0.1
                             Extended::Scaled(0xF12064FDF3B645A2u, -47),    // 123456.789
                             -Extended::Scaled(0xF1EB8FD5AA4BDCBEu, -725),  // -9.87654321E-200
                             1e300};
  for (const Extended& value : values) {
    SCOPED_TRACE(ToDouble(value));
    const std::string text = FormatNumber(value, ".");
    EXPECT_EQ(FormatNumber(ParseNumber(text, "."), "."), text);
  }
}

}  // namespace
