// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/fit_arithmetic.h"

#include <cmath>
#include <limits>

#include "model/extended.h"
#include "model/failure.h"

namespace caldeor {

namespace {

// Half-way between the doubles a and b, exact: two doubles' sum has at most 54 significant bits
// here, and halving is exact in the extended range.
Extended Midpoint(double a, double b) { return (Extended(a) + Extended(b)) * Extended(0.5); }

}  // namespace

double FitExp(double x) {
  if (std::isnan(x)) return x;
  // Below this e^x rounds to 0, above the other it exceeds the doubles; between them the
  // extended exponential stays inside its range.
  if (x < -746) return 0;
  if (x > 710) return std::numeric_limits<double>::infinity();
  try {
    return ToDouble(Exp(Extended(x)));
  } catch (const OverflowError&) {
    return std::numeric_limits<double>::infinity();
  }
}

double FitLog(double v) {
  if (!(v > 0) || !std::isfinite(v)) return std::numeric_limits<double>::quiet_NaN();
  // Near 1 the doubles lie closer than the extended exponential resolves, so the midpoints
  // below cannot tell them apart: log(1 + d) by its series instead, d = v - 1 exact, |d| <
  // 2^-7, eleven terms leaving under 2^-77 of it.
  if (std::fabs(v - 1) < 0x1p-7) {
    const Extended d(v - 1);
    Extended sum(0);
    for (int k = 11; k >= 1; --k) sum = Extended(1) / Extended(k) - d * sum;  // 1/k - d/(k+1) + ...
    return ToDouble(d * sum);
  }
  const Extended value(v);
  // The C library's logarithm is within a unit of the last place; the steps below move to the
  // one double the definition names, whichever neighbour they start from. Here consecutive
  // midpoints lie at least 2^-60 apart, so their exponentials differ, and a few steps suffice.
  double y = std::log(v);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (int step = 0; step < 64; ++step) {
    const double up = std::nextafter(y, kInf);
    if (value >= Exp(Midpoint(y, up))) {
      y = up;
      continue;
    }
    const double down = std::nextafter(y, -kInf);
    if (value < Exp(Midpoint(down, y))) {
      y = down;
      continue;
    }
    break;
  }
  return y;
}

}  // namespace caldeor
