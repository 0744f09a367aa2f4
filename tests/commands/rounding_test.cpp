#include "commands/rounding.h"

#include <gtest/gtest.h>

#include "model/failure.h"

namespace {

struct RoundCase {
  const char* name;
  long double value;
  int64_t expected;
};

TEST(RoundToInteger, RoundsToNearestWithTiesToEven) {
  const RoundCase cases[] = {
      {"tie down to even", 2.5L, 2},     {"tie up to even", 3.5L, 4},
      {"negative tie", -2.5L, -2},       {"just above a tie", 2.5L + 0x1p-62L, 3},
      {"below half", 2.4L, 2},           {"largest exact", 0x1p63L - 1, INT64_MAX},
      {"smallest", -0x1p63L, INT64_MIN},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToInteger(c.value), c.expected);
  }
}

TEST(RoundToInteger, BeyondTheIntegerRangeIsAnInvalidOperation) {
  EXPECT_THROW(RoundToInteger(0x1p63L), InvalidOperationError);
  EXPECT_THROW(RoundToInteger(-0x1p63L - 1), InvalidOperationError);
  EXPECT_THROW(RoundToInteger(1e300L), InvalidOperationError);
}

struct QuantizeCase {
  const char* name;
  double value;
  long double scale;
  long double expected;
};

TEST(Quantize, RoundsTheExtendedProduct) {
  const QuantizeCase cases[] = {
      {"millimetres", 1.23456, 1000, 1235.0L / 1000},
      {"angle steps", 0.012345678, 100000, 1235.0L / 100000},
      // The double nearest 0.0025 lies above it; the extended product keeps that.
      {"just above a half step", 0.0025, 1000, 3.0L / 1000},
      {"exact tie goes to even (down)", 0.25, 10, 2.0L / 10},
      {"exact tie goes to even (up)", 0.75, 10, 8.0L / 10},
      {"tenths of a kelvin", 306.25, 10, 3062.0L / 10},
  };
  for (const QuantizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Quantize(c.value, c.scale).Value(), c.expected);
  }
}

}  // namespace
