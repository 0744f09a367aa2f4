// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

#include "model/parameters.h"

namespace caldeor {

// Decides the bisection's question "is AirTemperature(0, z0) at or above the target?" from a
// double-precision evaluation of the profile and a bound on how far that evaluation can lie from
// the extended one, whenever the bound leaves no doubt; otherwise it answers kUnsure and the
// extended evaluation must decide. A sure answer is the one the extended evaluation would give
// (after its rounding to double), so every midpoint of the bisection stays what it was.
//
// Why the bound holds. With a = -z0 / hD and M = |hAa e^a1| + |T0| + |hAb e^a2|:
// - the extended evaluation rounds a (2^-64), takes a C-library exponential (allowed 2^-45,
//   thousands of units in the last place: none is that poor), a product and two sums (2^-64
//   each), so it lies within M (|a| 2^-63 + 2^-44) of the exact profile;
// - this evaluation rounds -1/hD and its product with z0 (2^-53 each), takes the double
//   exponential (allowed 2^-40) and rounds a product and two sums, so it lies within
//   M (|a| 2^-51.9 + 2^-39.9);
// - a product of double amplitude and exponential can underflow here, by under 2^-1074 each.
// The margin below is over three times their sum, plus the gap below the target, so that an
// extended value below target - margin rounds to a double below the target.
//
// Faults. A sure answer is given only where the extended evaluation cannot fault: finite
// parameters, non-zero decay heights, |a| <= 700 (its exponential lies far inside the extended
// range and the products stay finite) and M < 2^1020 (the rounding to double stays finite). So
// skipping the extended evaluation never skips a fault.
class FloorProfileFilter {
 public:
  enum class Verdict { kAtOrAbove, kBelow, kUnsure };

  FloorProfileFilter(const ModelParameters& p, double target)
      : T0_(p.T0),
        hAa_(p.hAa),
        hAb_(p.hAb),
        minusInverseDa_(-1 / p.hDa),
        minusInverseDb_(-1 / p.hDb),
        target_(target),
        targetGap_(std::fabs(target) * 0x1p-50 + 0x1p-1000),
        // Terms that cannot be negative keep every rounded sum at or above T0, and terms that
        // cannot be positive keep it at or below, however small the terms are: high above the
        // floor, where the profile differs from T0 by less than any margin, a target on the far
        // side of T0 is still met or missed for sure (flux 0 puts the target at T0 itself).
        atOrAboveBySign_(target <= p.T0 && p.hAa >= 0 && p.hAb >= 0),
        belowBySign_(target > p.T0 && p.hAa <= 0 && p.hAb <= 0),
        usable_(std::isfinite(p.T0) && std::isfinite(p.hAa) && std::isfinite(p.hAb) &&
                std::isfinite(p.hDa) && std::isfinite(p.hDb) && p.hDa != 0 && p.hDb != 0 &&
                std::isfinite(target)) {}

  Verdict Judge(double z0) const {
    if (!usable_) return Verdict::kUnsure;
    const double a1 = z0 * minusInverseDa_;
    const double a2 = z0 * minusInverseDb_;
    const double largest = std::fmax(std::fabs(a1), std::fabs(a2));
    // Also false for NaN (0 times an infinite inverse of a subnormal decay height).
    if (!(largest <= kLargestExponent)) return Verdict::kUnsure;
    const double first = hAa_ * std::exp(a1);
    const double second = hAb_ * std::exp(a2);
    const double profile = (first + T0_) + second;
    const double magnitude = std::fabs(first) + std::fabs(T0_) + std::fabs(second);
    if (!(magnitude < kLargestMagnitude)) return Verdict::kUnsure;
    if (atOrAboveBySign_) return Verdict::kAtOrAbove;
    if (belowBySign_) return Verdict::kBelow;
    const double margin = magnitude * (largest * 0x1p-50 + 0x1p-38) + targetGap_;
    if (profile - target_ > margin) return Verdict::kAtOrAbove;
    if (target_ - profile > margin) return Verdict::kBelow;
    return Verdict::kUnsure;
  }

 private:
  static constexpr double kLargestExponent = 700;
  static constexpr double kLargestMagnitude = 0x1p1020;

  double T0_, hAa_, hAb_;
  double minusInverseDa_, minusInverseDb_;
  double target_, targetGap_;
  bool atOrAboveBySign_, belowBySign_;
  bool usable_;
};

}  // namespace caldeor
