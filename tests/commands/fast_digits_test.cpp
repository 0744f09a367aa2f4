// SPDX-License-Identifier: GPL-3.0-or-later
// The number writer's integer-only digits (FastDigits), which every number the window shows
// goes through, against the backend's general conversion, over millions of values, and against
// hand-built ties whose rounding is known without either.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "commands/number_text_digits.h"

using namespace caldeor;

namespace {

std::string Describe(const DecimalDigits& d) {
  return "0." + std::string(d.digits, static_cast<size_t>(d.count)) + "E" +
         std::to_string(d.exponent);
}

// Compares the fast digits of x with the general ones; false when the fast path declines (it
// may, and the general conversion answers then).
bool ExpectSameDigits(Extended x) {
  DecimalDigits fast;
  if (!FastDigits(Decompose(x), fast)) return false;
  const DecimalDigits general = GeneralDigits(x);
  EXPECT_EQ(Describe(fast), Describe(general))
      << "significand " << Decompose(x).significand << ", exponent " << Decompose(x).exponent;
  return true;
}

constexpr std::uint64_t PowerOfFive(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 5;
  return p;
}

TEST(FastDigits, MatchesTheGeneralConversionOverRandomValues) {
  std::mt19937_64 random(20261222);
  int served = 0;
  for (int i = 0; i < 2000000 && !HasFailure(); ++i) {
    const std::uint64_t significand = random() | UINT64_C(1) << 63;
    // 2^-78 x 2^63 ~ 3E-5 up to 2^-14 x 2^64 ~ 1.1E15: the served range and a little beyond.
    const int exponent = -78 + static_cast<int>(random() % 65);
    served += ExpectSameDigits(Extended::Scaled(significand, exponent));
  }
  // Most of them lie inside 1E-4 ... 1E15, where the fast path must answer.
  EXPECT_GT(served, 1500000);
}

TEST(FastDigits, MatchesTheGeneralConversionOnTheWindowsSteps) {
  // The values the window shows are quotients by its scales: tenths of a kelvin, millimetres,
  // hundredths of an atmosphere, 1E-5 rad, and the calibration's short decimals.
  const int scales[] = {10, 100, 1000, 100000};
  for (int scale : scales) {
    SCOPED_TRACE(scale);
    for (int k = 1; k <= 1000000 && !HasFailure(); ++k) {
      ExpectSameDigits(Extended(k) / Extended(scale));
    }
  }
}

// A value exactly half-way between two 15-digit decimals at decimal exponent E is
// (10q + 5) x 10^(E - 16) with 10^14 <= q < 10^15. With n = 16 - E that is r / 2^n where
// r = (2q + 1) / 5^(n - 1) must be an odd integer: each odd r in range gives a tie, and its
// correct digits are q or q + 1, whichever is even.
TEST(FastDigits, RoundsExactTiesToEven) {
  std::mt19937_64 random(7);
  int ties = 0;
  for (int E = -3; E <= 15; ++E) {
    SCOPED_TRACE(E);
    const int n = 16 - E;
    const std::uint64_t five = PowerOfFive(n - 1);
    const std::uint64_t lowest = (UINT64_C(200000000000001) + five - 1) / five;
    const std::uint64_t highest = UINT64_C(1999999999999999) / five;
    ASSERT_LE(lowest, highest);
    const std::uint64_t span = highest - lowest + 1;
    const int draws = span < 20000 ? static_cast<int>(span) : 20000;
    for (int i = 0; i < draws && !HasFailure(); ++i) {
      std::uint64_t r =
          span < 20000 ? lowest + static_cast<std::uint64_t>(i) : lowest + random() % span;
      if (i == 0 && span >= 20000) r = highest;  // includes the top, where 999...9.5 carries
      if ((r & 1u) == 0) continue;
      const std::uint64_t q = (r * five - 1) / 2;
      const Extended tie = Extended::Scaled(r, -n);
      std::uint64_t rounded = (q & 1u) != 0 ? q + 1 : q;
      int exponent = E;
      if (rounded == UINT64_C(1000000000000000)) {
        rounded = UINT64_C(100000000000000);
        ++exponent;
      }
      std::string digits = std::to_string(rounded);
      while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
      // The digits the writer uses: the fast ones where it answers, else the general ones.
      DecimalDigits used;
      if (!FastDigits(Decompose(tie), used)) used = GeneralDigits(tie);
      EXPECT_EQ(Describe(used), "0." + digits + "E" + std::to_string(exponent))
          << r << " / 2^" << n;
      ExpectSameDigits(tie);
      // One unit of the last place either side is no longer a tie.
      const ExtendedParts parts = Decompose(tie);
      ExpectSameDigits(Extended::Scaled(parts.significand + 1, parts.exponent));
      ExpectSameDigits(Extended::Scaled(parts.significand - 1, parts.exponent));
      ++ties;
    }
  }
  EXPECT_GT(ties, 100000);
}

}  // namespace
