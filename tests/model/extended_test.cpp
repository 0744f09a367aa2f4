// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "model/failure.h"
#include "support/threads.h"

using namespace caldeor;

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

TEST(Extended, NeverHoldsANaNOrAnInfinity) {
  // Cast to void: the statement "Extended(std::numeric_limits<double>::infinity());" would
  // declare a variable named infinity, as clang reads it.
  EXPECT_THROW(static_cast<void>(Extended(std::numeric_limits<double>::quiet_NaN())),
               InvalidOperationError);
  EXPECT_THROW(static_cast<void>(Extended(std::numeric_limits<double>::infinity())), OverflowError);
  EXPECT_THROW(Extended(-std::numeric_limits<double>::infinity()), OverflowError);
  EXPECT_THROW(Extended::Scaled(1, 16384), OverflowError);
  EXPECT_THROW(Extended::Scaled(1, 16383) * 2, OverflowError);
  EXPECT_EQ(kLargest - Extended::Scaled(1, 16383), Extended::Scaled(0x7FFFFFFFFFFFFFFFu, 16320));
}

struct SubnormalCase {
  const char* name;
  Extended value;
  std::uint64_t significand;  // as Decompose gives it: the top bit set
  int exponent;
};

TEST(Extended, SubnormalsRoundToTheBitsTheyKeep) {
  // The smallest normal is 2^-16382 and the smallest subnormal 2^-16445.
  const Extended smallestNormal = Extended::Scaled(1, -16382);
  const SubnormalCase cases[] = {
      {"half the smallest normal is exact", smallestNormal / 2, 0x8000000000000000u, -16446},
      {"the smallest subnormal", Extended::Scaled(1, -16445), 0x8000000000000000u, -16508},
      {"1.5 x the smallest rounds to even, up", Extended::Scaled(3, -16446), 0x8000000000000000u,
       -16507},
      {"2.5 x the smallest rounds to even, down", Extended::Scaled(5, -16446),
       0x8000000000000000u, -16507},
      // (2^64 - 1) x 2^-16450 keeps 59 bits and carries into 2^-16386.
      {"a 64-bit significand loses its low bits", Extended::Scaled(0xFFFFFFFFFFFFFFFFu, -16450),
       0x8000000000000000u, -16449},
      // 0xAAAAAAAAAAAAAAAB x 2^-16505 is 10.67 units of 2^-16445: 11 of them.
      {"a product rounds once, to the bits kept", Extended(1) / 3 * Extended::Scaled(1, -16440),
       0xB000000000000000u, -16505},
  };
  for (const SubnormalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ExtendedParts parts = Decompose(c.value);
    EXPECT_EQ(parts.significand, c.significand);
    EXPECT_EQ(parts.exponent, c.exponent);
  }
  EXPECT_EQ(Extended::Scaled(1, -16446), Extended(0));  // half the smallest: a tie, to even 0
  EXPECT_EQ(Extended::Scaled(3, -16447), Extended::Scaled(1, -16445));  // above the tie
}

struct FunctionCase {
  const char* name;
  Extended (*function)(const Extended&);
  Extended argument;
  bool negative;
  std::uint64_t significand;
  int exponent;
};

// How many extended units a result lies from the expected one, for results of one sign.
[[maybe_unused]] std::uint64_t UnitsApart(const ExtendedParts& a, const ExtendedParts& b) {
  if (a.exponent == b.exponent) {
    return a.significand > b.significand ? a.significand - b.significand
                                         : b.significand - a.significand;
  }
  const ExtendedParts& low = a.exponent < b.exponent ? a : b;
  const ExtendedParts& high = a.exponent < b.exponent ? b : a;
  if (high.exponent != low.exponent + 1) return ~std::uint64_t{0};
  // One binade apart: count in units of the higher one.
  return (high.significand - (std::uint64_t{1} << 63)) + (~low.significand >> 1) + 1;
}

// The functions as pointers of one type, whichever backend's signatures they have.
Extended ExpOf(const Extended& x) { return Exp(x); }
Extended CosOf(const Extended& x) { return Cos(x); }
Extended SqrtOf(const Extended& x) { return Sqrt(x); }
Extended AsinOf(const Extended& x) { return Asin(x); }
Extended LogOf(const Extended& x) { return Log(x); }

TEST(Extended, FunctionsAreCorrectlyRounded) {
  // From tests/tools/make_function_cases.py (mpmath at 300 bits, rounded once).
  const FunctionCase cases[] = {
      {"Exp", ExpOf, Extended::Scaled(0x1u, 0), false, 0xADF85458A2BB4A9Bu, -62},
      {"Exp", ExpOf, Extended::Scaled(0x8000000000000000u, -64), false, 0xD3094C70F034DE4Cu, -63},
      {"Exp", ExpOf, Extended::Scaled(0xA3D70A3D70A3D70Au, -70), false, 0x814952E9791133E8u, -63},
      {"Exp", ExpOf, -Extended::Scaled(0x8000000000000000u, -60), false, 0xAFE10820813D65E0u, -75},
      {"Exp", ExpOf, Extended::Scaled(0xB17217F7D1CF79ACu, -63), false, 0x8000000000000000u, -61},
      {"Exp", ExpOf, Extended::Scaled(0x2C00u, 0), false, 0xB7284EA2B9432AE7u, 16187},
      {"Exp", ExpOf, -Extended::Scaled(0x2C00u, 0), false, 0xB2E7FB85501ABDAFu, -16314},
      {"Cos", CosOf, Extended::Scaled(0x1u, 0), false, 0x8A51407DA8345C92u, -64},
      {"Cos", CosOf, Extended::Scaled(0xC90FDAA22168C235u, -63), true, 0xECE675D1FC8F8CBBu, -129},
      {"Cos", CosOf, Extended::Scaled(0x8000000000000000u, -70), false, 0xFFFE0000AAAA93E9u, -64},
      {"Cos", CosOf, Extended::Scaled(0x3u, 0), true, 0xFD7025F42F2E9308u, -64},
      {"Cos", CosOf, Extended::Scaled(0x9C40u, 0), false, 0xA52A2F728881CE70u, -65},
      {"Sqrt", SqrtOf, Extended::Scaled(0x2u, 0), false, 0xB504F333F9DE6484u, -63},
      {"Sqrt", SqrtOf, Extended::Scaled(0x3u, 0), false, 0xDDB3D742C265539Eu, -63},
      {"Sqrt", SqrtOf, Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67), false, 0xA1E89B12424876DAu, -65},
      {"Asin", AsinOf, Extended::Scaled(0x8000000000000000u, -64), false, 0x860A91C16B9B2C23u, -64},
      {"Asin", AsinOf, Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67), false, 0xCD2493B01BC41E02u, -67},
      {"Asin", AsinOf, Extended::Scaled(0xFFFFFFFFFFFFFFFFu, -64), false, 0xC90FDAA16C63CF01u, -63},
      {"Log", LogOf, Extended::Scaled(0x2u, 0), false, 0xB17217F7D1CF79ACu, -64},
      {"Log", LogOf, Extended::Scaled(0xAu, 0), false, 0x935D8DDDAAA8AC17u, -62},
      {"Log", LogOf, Extended::Scaled(0xCCCCCCCCCCCCCCCDu, -67), true, 0x935D8DDDAAA8AC17u, -62},
      {"Log", LogOf, Extended::Scaled(0x9C40u, 0), false, 0xA98BD0DCA4E29B4Cu, -60},
  };
  for (const FunctionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ExtendedParts parts = Decompose(c.function(c.argument));
    EXPECT_EQ(parts.negative, c.negative);
#if defined(CALDEOR_SOFTWARE_ARITHMETIC)
    EXPECT_EQ(parts.significand, c.significand);
    EXPECT_EQ(parts.exponent, c.exponent);
#else
    // The C library's logarithm may miss by one unit; the hardware's square root and the
    // core's own exponential, cosine and arcsine may not.
    const ExtendedParts expected{c.negative, c.significand, c.exponent};
    const std::string name = c.name;
    EXPECT_LE(UnitsApart(parts, expected), name == "Log" ? 1u : 0u);
#endif
  }
}

TEST(Extended, FunctionsFaultAsTheFloatingPointUnitDoes) {
  const FaultCase cases[] = {
      {"root of a negative number", [] { return Sqrt(-1); }, "Invalid floating point operation"},
      {"arcsine beyond 1", [] { return Asin(Extended(1) + Extended::Scaled(1, -63)); },
       "Invalid floating point operation"},
      {"logarithm of zero", [] { return Log(0); }, "Floating point division by zero"},
      {"logarithm of minus zero", [] { return Log(-Extended(0)); },
       "Floating point division by zero"},
      {"logarithm of a negative number", [] { return Log(-2); },
       "Invalid floating point operation"},
      {"exp just past the largest value", [] { return Exp(Extended(11357) - 0.2); },
       "Floating point overflow"},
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
  EXPECT_EQ(Sqrt(-Extended(0)), Extended(0));
  EXPECT_GT(Exp(Extended(11356)), Extended(1));  // e^11356 ~ 1.0E4932 stays inside
}

// The extended range must hold on every thread (caldeor-cli computes on several), not only on
// the one that first used it: MPFR keeps its exponent range per thread.
TEST(Extended, RangeAndSubnormalsHoldOnANewThread) {
  if (!ThreadsStart()) GTEST_SKIP() << "this build starts no threads";
  bool overflowed = false;
  ExtendedParts tiny;
  std::thread worker([&] {
    try {
      (void)(kLargest * 2);
    } catch (const OverflowError&) {
      overflowed = true;
    }
    tiny = Decompose(Extended::Scaled(3, -16446));
  });
  worker.join();
  EXPECT_TRUE(overflowed);
  EXPECT_EQ(tiny.significand, 0x8000000000000000u);
  EXPECT_EQ(tiny.exponent, -16507);
}

}  // namespace
