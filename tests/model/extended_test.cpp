// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extended.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/failure.h"

namespace {

// The largest finite value: 64 ones times 2^(16384 - 64).
const Extended kLargest = Extended::Scaled(0xFFFFFFFFFFFFFFFFu, 16320);

struct FaultCase {
  const char* name;
  std::function<Extended()> operation;
  std::string message;
};

TEST(Extended, EachFaultThrowsItsFailureWithItsMessage) {
  const FaultCase cases[] = {
      {"nonzero over zero", [] { return Extended(1) / 0.0; }, "Floating point division by zero"},
      {"negative over zero", [] { return Extended(-3) / 0.0; }, "Floating point division by zero"},
      {"zero over zero", [] { return Extended(0) / 0.0; }, "Invalid floating point operation"},
      {"exp beyond the extended range", [] { return Exp(12000); }, "Floating point overflow"},
      {"product beyond the extended range", [] { return kLargest * 2; }, "Floating point overflow"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.operation();
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.what(), c.message);
    }
  }
}

TEST(Extended, UnderflowAndInexactResultsAreSilent) {
  EXPECT_EQ(Exp(-20000), Extended(0));
  EXPECT_EQ(ToDouble(Extended(1e-300) * 1e-300), 0.0);
  EXPECT_EQ(Extended(1) / 3, Extended::Scaled(0xAAAAAAAAAAAAAAABu, -65));
}

TEST(Extended, IntermediatesKeepExtendedPrecision) {
  // 1 + 2^-60 is lost in a double but kept in the 64-bit significand.
  const Extended sum = Extended(1) + 0x1p-60;
  EXPECT_GT(sum, Extended(1));
  EXPECT_EQ(ToDouble(sum), 1.0);
}

TEST(Extended, ToDoubleRoundsToNearestAndFailsBeyondTheDoubleRange) {
  EXPECT_EQ(ToDouble(Extended(1) + 0x1.8p-53), 1.0 + 0x1p-52);  // above the half-way point
  EXPECT_EQ(ToDouble(Extended(DBL_MAX)), DBL_MAX);
  EXPECT_THROW(ToDouble(Extended(DBL_MAX) * 2), OverflowError);
  EXPECT_THROW(ToDouble(Extended::Scaled(0xDA763FC8CB9FF9E6u, 1265)), OverflowError);  // 1E400
}

}  // namespace
