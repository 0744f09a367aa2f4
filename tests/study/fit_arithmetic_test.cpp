// SPDX-License-Identifier: GPL-3.0-or-later
// The fit's exponential and logarithm against values computed with mpmath at 300 bits: FitExp
// is e^x rounded to 64 bits and then to 53 (which is e^x correctly rounded except where the
// first rounding lands on a midpoint of the doubles), FitLog log v correctly rounded (the cases
// are none of the rare ones where its definition gives a neighbour).
#include "study/fit_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace caldeor;

namespace {

struct Case {
  const char* name;
  double argument;
  double expected;
};

TEST(FitExp, IsTheExtendedExponentialRoundedToDouble) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"e", 1, 0x1.5bf0a8b145769p+1},
      {"1/e", -1, 0x1.78b56362cef38p-2},
      {"sqrt e", 0.5, 0x1.a61298e1e069cp+0},
      {"near 1", 1e-5, 0x1.0000a7c5e340ep+0},
      {"large", 700, 0x1.d945df4f8ec8ep+1009},
      {"small", -700, 0x1.14f2b0fb9307fp-1010},
      {"0 exactly", 0, 1},
      // Boundaries of the doubles: the largest below DBL_MAX, the smallest subnormal, 0 and
      // infinity beyond them.
      {"just below DBL_MAX", 709.7, 0x1.d75ae7a50ee14p+1023},
      {"beyond DBL_MAX", 709.79, kInf},
      {"far beyond DBL_MAX", 1e6, kInf},
      {"the smallest subnormal", -745, 0x1p-1074},
      {"below the subnormals", -746, 0},
      {"far below", -1e6, 0},
      {"infinity", kInf, kInf},
      {"minus infinity", -kInf, 0},
      // e^x rounds to a midpoint of the doubles in 64 bits, whose tie then goes to even: one
      // unit above e^x correctly rounded (0x1.9ad0fbdbbff65p+4, 0x1.788dbd5d2c6fbp-3).
      {"double rounding up", 0x1.9f6e6dee94fcp+1, 0x1.9ad0fbdbbff66p+4},
      {"double rounding up, x < 0", -0x1.b18d0b0a9cdd4p+0, 0x1.788dbd5d2c6fcp-3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitExp(c.argument), c.expected);
  }
  EXPECT_TRUE(std::isnan(FitExp(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FitLog, IsTheLogarithmCorrectlyRounded) {
  const Case cases[] = {
      {"ln 2", 2, 0x1.62e42fefa39efp-1},
      {"ln 1/2", 0.5, -0x1.62e42fefa39efp-1},
      {"ln 10", 10, 0x1.26bb1bbb55516p+1},
      {"ln 0.001", 0.001, -0x1.ba18a998fffap+2},
      {"ln 3.5", 3.5, 0x1.40b512eb53d6p+0},
      {"ln 1e300", 1e300, 0x1.5963447f87fb5p+9},
      {"ln 1e-300", 1e-300, -0x1.5963447f87fb5p+9},
      // The default set's alpha and a, the fit's usual start values.
      {"ln 2.5732", 2.5732, 0x1.e3eabc25c6d5ep-1},
      {"ln 0.1321", 0.1321, -0x1.0318db5333fcp+1},
      {"ln 1", 1, 0},
      // Within 2^-7 of 1, by the series; from 2^-7 on (the boundary row), by the midpoints.
      {"ln 1.001", 1.001, 0x1.060354f8c3cc4p-10},
      {"ln 0.995", 0.995, -0x1.48807f33b3513p-8},
      {"ln of the double above 1", 1 + 0x1p-52, 0x1.fffffffffffffp-53},
      {"ln (1 + 2^-7)", 1 + 0x1p-7, 0x1.fe02a6b106789p-8},
      // The ends of the doubles.
      {"ln DBL_MAX", std::numeric_limits<double>::max(), 0x1.62e42fefa39efp+9},
      {"ln of the smallest subnormal", 0x1p-1074, -0x1.74385446d71c3p+9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitLog(c.argument), c.expected);
  }
  for (const double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(std::isnan(FitLog(bad)));
  }
}

}  // namespace
