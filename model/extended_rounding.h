// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The last step of the core's own exponential and cosine: an approximation with a known error
// bound becomes the extended value (64-bit significand, round to nearest even, the x87 exponent
// range with subnormals) that the exact result rounds to, whenever the bound leaves no doubt.
// This is Ziv's rounding test: the exact result lies within the bound of the approximation, so
// when no rounding point (a midpoint between two neighbouring extended values) lies within the
// bound, the exact result and the approximation round alike. Results are never exactly a
// midpoint: e^x and cos x are irrational for every extended x other than 0.

#include <bit>
#include <cstdint>

#include "model/extended_parts.h"
#include "model/wide_integer.h"

namespace caldeor {

// A function's extended result: a value, or an overflow (beyond the largest finite value).
struct FunctionResult {
  bool overflow = false;
  ExtendedParts value;
};

// Which stage of a function gave its result, for the tests of the stages.
enum class FunctionStage {
  kDirect,     // the argument's own value decided (0, tiny or huge arguments)
  kFast,       // the fast path, within its bound
  kPrecise,    // the precise stage, within its bound
  kUndecided,  // not even the precise stage's bound decided: rounded as it stands (never seen)
};

namespace extended_rounding {

inline constexpr int kLargestExponent = 16383;     // of the top bit of a finite value
inline constexpr int kSmallestNormal = -16382;     // 2^-16382
inline constexpr int kSmallestSubnormal = -16445;  // 2^-16445

template <class Wide>
constexpr int kWidth = sizeof(Wide) * 8;

template <class Wide>
Wide Small(std::uint64_t v);
template <>
inline U128 Small<U128>(std::uint64_t v) {
  return v;
}
template <>
inline U256 Small<U256>(std::uint64_t v) {
  return U256::From(v);
}

// The usual case of a 128-bit approximation x 2^exponent: a normal result below the largest
// binade, whose top 64 bits are kept.
inline bool InNormalRange(int exponent) {
  const int top = exponent + 127;
  return top >= kSmallestNormal && top < kLargestExponent;
}

// Round (below) in the usual case, to value; false, value left alone, when a rounding point lies
// within the error, unless forced.
inline bool RoundNormal(U128 approximation, int exponent, U128 error, bool negative,
                        ExtendedParts& value, bool forced = false) {
  const std::uint64_t low = Low64(approximation);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  // |low - half| without a branch: which side of it the bits lie is as good as random.
  const std::uint64_t offset = low - kHalf;
  const std::uint64_t sign = 0 - (offset >> 63);
  if (!forced && ((offset ^ sign) - sign) < error) return false;
  std::uint64_t significand = High64(approximation) + static_cast<std::uint64_t>(low > kHalf);
  int resultExponent = exponent + 64;
  if (significand == 0) {  // 2^64: one binade up
    significand = kHalf;
    ++resultExponent;
  }
  value = ExtendedParts{negative, significand, resultExponent};
  return true;
}

// approximation x 2^exponent, its top bit set, lies within error x 2^exponent of the exact,
// positive result (error at least 1, far below 2^(width - 2)). Returns false when a rounding
// point lies within the error, unless forced: then rounds the approximation itself.
template <class Wide>
bool Round(const Wide& approximation, int exponent, const Wide& error, bool negative,
           FunctionResult& result, bool forced = false) {
  constexpr int width = kWidth<Wide>;
  const int top = exponent + width - 1;
  result = FunctionResult{};
  if constexpr (sizeof(Wide) == 16) {
    if (InNormalRange(exponent)) [[likely]]
      return RoundNormal(approximation, exponent, error, negative, result.value, forced);
  }
  if (top > kLargestExponent) {
    result.overflow = true;
    return true;
  }
  // The bit position, within the approximation, of the last bit the result keeps.
  int kept = width - 64;
  if (top < kSmallestNormal) kept = kSmallestSubnormal - exponent;
  if (kept > width) {
    // Below half the smallest subnormal, unless the error reaches up to it.
    if (kept == width + 1 && !forced && Small<Wide>(0) - Small<Wide>(1) - approximation < error)
      return false;
    result.value = ExtendedParts{negative, 0, 0};
    return true;
  }
  const Wide one = Small<Wide>(1);
  const Wide half = ShiftLeft(one, kept - 1);
  const Wide low = approximation & (ShiftLeft(one, kept) - one);
  const bool above = half < low;
  if (!forced && (above ? low - half : half - low) < error) return false;
  const Wide shifted = ShiftRight(approximation, kept);
  std::uint64_t significand = 0;
  if constexpr (sizeof(Wide) == 16) {
    significand = Low64(shifted);
  } else {
    significand = shifted.w[0];
  }
  int resultExponent = exponent + kept;
  if (above) {
    ++significand;
    if (significand == 0) {  // 2^64: one binade up
      significand = std::uint64_t{1} << 63;
      ++resultExponent;
    }
  }
  if (significand == 0) {
    result.value = ExtendedParts{negative, 0, 0};
    return true;
  }
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  resultExponent -= shift;
  if (resultExponent + 63 > kLargestExponent) {
    result.overflow = true;
    return true;
  }
  result.value = ExtendedParts{negative, significand, resultExponent};
  return true;
}

}  // namespace extended_rounding

}  // namespace caldeor
