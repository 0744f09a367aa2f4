// SPDX-License-Identifier: GPL-3.0-or-later
// DoubleToChars writes std::to_chars' characters: where the standard library has to_chars for
// doubles (libstdc++), its fallback is compared with it over many values of every kind;
// everywhere (libc++ 13 too, where the fallback is the one used), a table of texts known by hand.
// CALDEOR_DOUBLE_CHARS_CASES sets the number of random values of each kind (default 100,000).
#include "study/double_chars.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>
#include <version>

using namespace caldeor;

namespace {

using Format = std::chars_format;

std::string Written(double value) {
  char buffer[400];
  const auto [end, error] = DoubleToChars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Written(double value, Format format) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] = DoubleToChars(buffer, buffer + sizeof buffer, value, format);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Written(double value, Format format, int precision) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] = DoubleToChars(buffer, buffer + sizeof buffer, value, format, precision);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

TEST(DoubleToChars, WritesTheShortestTextThatReadsBack) {
  struct Case {
    const char* name;
    double value;
    Format format;
    const char* text;
  };
  const Case cases[] = {
      {"a tenth, scientific", 0.1, Format::scientific, "1e-01"},
      {"a tenth, fixed", 0.1, Format::fixed, "0.1"},
      {"a tenth, general", 0.1, Format::general, "0.1"},
      {"a calibration value", 306.324, Format::general, "306.324"},
      {"negative zero", -0.0, Format::general, "-0"},
      {"zero, scientific", 0.0, Format::scientific, "0e+00"},
      // general is fixed for exponents from -4 to 5, scientific beyond
      {"general's last fixed exponent", 123456, Format::general, "123456"},
      {"general's first scientific exponent", 1234567, Format::general, "1.234567e+06"},
      {"general's last small fixed exponent", 0.0001, Format::general, "0.0001"},
      {"general's first small scientific exponent", 0.00001, Format::general, "1e-05"},
      {"fixed, a whole number", 250000, Format::fixed, "250000"},
      {"fixed, three exponent digits", 1e100, Format::scientific, "1e+100"},
      // 0.1 + 0.2 is the double above 0.3: 0.30000000000000004 (17 digits)
      {"seventeen digits", 0.1 + 0.2, Format::general, "0.30000000000000004"},
      {"the smallest subnormal", 0x1p-1074, Format::scientific, "5e-324"},
      {"the smallest normal", 0x1p-1022, Format::scientific, "2.2250738585072014e-308"},
      {"the largest double", 0x1.fffffffffffffp+1023, Format::general, "1.7976931348623157e+308"},
      // 2^53 + 2 is even: its shortest text is its integer
      {"above 2^53", 9007199254740994.0, Format::fixed, "9007199254740994"},
      {"a negative value", -2.5, Format::scientific, "-2.5e+00"},
      {"infinity", std::numeric_limits<double>::infinity(), Format::general, "inf"},
      {"minus infinity", -std::numeric_limits<double>::infinity(), Format::fixed, "-inf"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), Format::general, "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.value, c.format), c.text);
  }
}

TEST(DoubleToChars, WritesTheShorterOfFixedAndScientificWithoutAFormat) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"an angle", 0.002, "0.002"},
      {"scientific is shorter", 1e-5, "1e-05"},
      // "0.0001" has 6 characters, "1e-04" 5
      {"scientific by one character", 0.0001, "1e-04"},
      // "0.001" and "1e-03" have 5 characters each: fixed wins the tie
      {"a tie goes to fixed", 0.001, "0.001"},
      {"a large round number", 1e22, "1e+22"},
      {"a large number with digits", 123456789012.0, "123456789012"},
      {"negative zero", -0.0, "-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.value), c.text);
  }
}

TEST(DoubleToChars, WritesAGivenNumberOfDigitsCorrectlyRounded) {
  struct Case {
    const char* name;
    double value;
    Format format;
    int precision;
    const char* text;
  };
  const Case cases[] = {
      // 0.1 is 0.1000000000000000055511151231257827... exactly
      {"a tenth to 17 digits", 0.1, Format::general, 17, "0.10000000000000001"},
      {"a tenth to 25 digits", 0.1, Format::general, 25, "0.1000000000000000055511151"},
      {"a tenth, scientific", 0.1, Format::scientific, 3, "1.000e-01"},
      {"general drops trailing zeros", 0.5, Format::general, 17, "0.5"},
      {"the largest double to 16 decimals", 0x1.fffffffffffffp+1023, Format::scientific, 16,
       "1.7976931348623157e+308"},
      // 2.5 is a tie: to even
      {"a tie to even", 2.5, Format::fixed, 0, "2"},
      {"general, scientific beyond the precision", 1234567.0, Format::general, 3, "1.23e+06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c.value, c.format, c.precision), c.text);
  }
}

TEST(DoubleToChars, SaysWhenTheTextDoesNotFit) {
  char buffer[4];
  EXPECT_EQ(DoubleToChars(buffer, buffer + sizeof buffer, 0.12345, Format::general).ec,
            std::errc::value_too_large);
  EXPECT_EQ(DoubleToChars(buffer, buffer + sizeof buffer, 0.12345, Format::general, 17).ec,
            std::errc::value_too_large);
  const auto fits = DoubleToChars(buffer, buffer + sizeof buffer, 0.25, Format::general);
  ASSERT_EQ(fits.ec, std::errc());
  EXPECT_EQ(std::string(buffer, fits.ptr), "0.25");
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint64_t Cases() {
  const char* text = std::getenv("CALDEOR_DOUBLE_CHARS_CASES");
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 100000;
}

std::string Standard(double value) {
  char buffer[400];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Fallback(double value) {
  char buffer[400];
  const auto [end, error] = detail::FallbackDoubleToChars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Standard(double value, Format format) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Standard(double value, Format format, int precision) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Fallback(double value, Format format) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] =
      detail::FallbackDoubleToChars(buffer, buffer + sizeof buffer, value, format);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

std::string Fallback(double value, Format format, int precision) {
  char buffer[400];  // the longest: DBL_MAX fixed with 19 decimals, 329
  const auto [end, error] =
      detail::FallbackDoubleToChars(buffer, buffer + sizeof buffer, value, format, precision);
  return error == std::errc() ? std::string(buffer, end) : "(error)";
}

// The values compared: every power of two (where the gap below is half the gap above), their
// neighbours, random bit patterns (every binade, subnormals too), random short decimals (whose
// shortest text has few digits, ties among them), and integers around 2^53 and 10^16.
std::vector<double> Values() {
  std::vector<double> values = {0.0, -0.0, 5e-324, 1e23, 9.5, 0.3, 1e-7, 123456.5};
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0));
    values.push_back(std::nextafter(power, HUGE_VAL));
  }
  std::mt19937_64 random(20270105);
  const std::uint64_t count = Cases();
  for (std::uint64_t i = 0; i < count; ++i) {
    const double value = FromBits(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_int_distribution<int> digits(1, 17);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (std::uint64_t i = 0; i < count; ++i) {
    const int n = digits(random);
    std::string text = std::to_string(random() % 9 + 1);
    for (int k = 1; k < n; ++k) text += static_cast<char>('0' + random() % 10);
    text += "e" + std::to_string(exponent(random));
    values.push_back(std::strtod(text.c_str(), nullptr));
  }
  for (std::int64_t k = -50; k < 50; ++k) {
    values.push_back(static_cast<double>((std::int64_t{1} << 53) + k));
    values.push_back(static_cast<double>(10000000000000000 + 2 * k));
  }
  return values;
}

TEST(DoubleToCharsFallback, WritesTheStandardLibrarysShortestTexts) {
#ifdef _WIN32
  // The fallback's shortest digits need a C library whose printf and strtod round correctly;
  // Windows' runtime does not (its strtod reads 3.839223843572815e-239 as 0x1p-792, which needs
  // 17 digits), and the program there always has the standard library's to_chars, so the
  // fallback is never used.
  GTEST_SKIP() << "the C runtime's printf and strtod do not round correctly";
#endif
  int mismatches = 0;
  for (const double value : Values()) {
    for (const Format format : {Format::scientific, Format::fixed, Format::general}) {
      const std::string expected = Standard(value, format);
      const std::string actual = Fallback(value, format);
      if (actual != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << value << " format " << static_cast<int>(format) << ": "
                      << actual << ", to_chars " << expected;
      }
    }
    if (Fallback(value) != Standard(value) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": " << Fallback(value) << ", to_chars "
                    << Standard(value);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DoubleToCharsFallback, WritesTheStandardLibrarysTextsOfAGivenPrecision) {
  int mismatches = 0;
  const std::vector<double> values = Values();
  std::mt19937_64 random(20270106);
  std::uniform_int_distribution<int> precision(0, 60);
  for (size_t i = 0; i < values.size(); ++i) {
    const double value = values[i];
    const int p = precision(random);
    for (const Format format : {Format::scientific, Format::general, Format::fixed}) {
      const int digits = format == Format::fixed ? p % 20 : p;
      const std::string expected = Standard(value, format, digits);
      const std::string actual = Fallback(value, format, digits);
      if (actual != expected && ++mismatches <= 10) {
        ADD_FAILURE() << std::hexfloat << value << " format " << static_cast<int>(format)
                      << " precision " << digits << ": " << actual << ", to_chars " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

#endif

}  // namespace
