// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/rounding.h"

#include <gtest/gtest.h>

#include "model/failure.h"

using namespace caldeor;

namespace {

struct RoundCase {
  const char* name;
  Extended value;
  int64_t expected;
};

TEST(RoundToInteger, RoundsToNearestWithTiesToEven) {
  const RoundCase cases[] = {
      {"tie down to even", 2.5, 2},
      {"tie up to even", 3.5, 4},
      {"negative tie", -2.5, -2},
      {"just above a tie", Extended::Scaled(0xA000000000000001u, -62), 3},  // 2.5 + 2^-62
      {"below half", Extended::Scaled(0x999999999999999Au, -62), 2},        // 2.4
      {"largest exact", INT64_MAX, INT64_MAX},
      {"smallest", INT64_MIN, INT64_MIN},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToInteger(c.value), c.expected);
  }
}

TEST(RoundToInteger, BeyondTheIntegerRangeIsAnInvalidOperation) {
  EXPECT_THROW(RoundToInteger(Extended::Scaled(1, 63)), InvalidOperationError);
  EXPECT_THROW(RoundToInteger(-Extended::Scaled(0x8000000000000001u, 0)), InvalidOperationError);
  EXPECT_THROW(RoundToInteger(1e300), InvalidOperationError);
}

struct QuantizeCase {
  const char* name;
  double value;
  int64_t scale;
  Extended expected;
};

TEST(Quantize, RoundsTheExtendedProduct) {
  const QuantizeCase cases[] = {
      {"millimetres", 1.23456, 1000, Extended::Scaled(0x9E147AE147AE147Bu, -63)},
      {"angle steps", 0.012345678, 100000, Extended::Scaled(0xCA57A786C226809Du, -70)},
      // The double nearest 0.0025 lies above it; the extended product keeps that.
      {"just above a half step", 0.0025, 1000, Extended::Scaled(0xC49BA5E353F7CED9u, -72)},
      {"exact tie goes to even (down)", 0.25, 10, Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -66)},
      {"exact tie goes to even (up)", 0.75, 10, Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -64)},
      {"tenths of a kelvin", 306.25, 10, Extended::Scaled(0x991999999999999Au, -55)},
  };
  for (const QuantizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Quantize(c.value, c.scale), c.expected);
  }
}

}  // namespace
