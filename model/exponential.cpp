// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exponential.h"

#include <cstdint>

#include "model/function_tables.h"
#include "model/wide_integer.h"

namespace caldeor {

namespace {

namespace tables = function_tables;

// The precise stage's error bound, in units of the last bit of its 256-bit result (relative
// 2^-230).
constexpr std::uint64_t kPreciseErrorUnits = std::uint64_t{1} << 26;

}  // namespace

// e^x for |x| in [2^-65, 2^14), x exact as m 2^e: in 256-bit fixed point. x = kp ln 2 + r with
// |r| <= 0.35, e^r from a Taylor series at r / 2^16 squared 16 times.
FunctionResult exponential_detail::PreciseExp(bool negative, std::uint64_t m, int e, int kp,
                                              FunctionStage* stage) {
  const U256 x = ShiftLeft(U256::From(m), e + 256);  // |x| 2^256 modulo 2^256, exactly
  const std::uint64_t kMagnitude =
      static_cast<std::uint64_t>(kp < 0 ? -static_cast<std::int64_t>(kp) : kp);
  const U256 difference = x - MulSmall(tables::kLn2, kMagnitude);
  // |x| - |kp| ln 2 has the magnitude of r and lies well inside (-2^255, 2^255).
  const bool rNegative = difference.TopBit() != negative;
  const U256 t = difference.TopBit() ? -difference : difference;
  constexpr int kSquarings = 16;
  const U256 u = ShiftRight(t, 2 + kSquarings);  // |r| / 2^16 at 2^-254
  const U256 one = ShiftLeft(U256::From(1), 254);
  U256 sum = one;
  U256 term = one;
  for (std::uint64_t n = 1; n < 64; ++n) {
    term = DivSmall(MulShift(term, u, 254), n);
    if (term.IsZero()) break;
    sum = (rNegative && n % 2 == 1) ? sum - term : sum + term;
  }
  for (int i = 0; i < kSquarings; ++i) sum = MulShift(sum, sum, 254);
  const int shift = LeadingZeros(sum);
  const U256 approximation = ShiftLeft(sum, shift);
  FunctionResult result;
  const int exponent = kp - 254 - shift;
  if (extended_rounding::Round(approximation, exponent, U256::From(kPreciseErrorUnits), false,
                               result)) {
    *stage = FunctionStage::kPrecise;
    return result;
  }
  *stage = FunctionStage::kUndecided;
  extended_rounding::Round(approximation, exponent, U256::From(kPreciseErrorUnits), false, result,
                           true);
  return result;
}

FunctionResult exponential_detail::Exp(const ExtendedParts& x, int widening, FunctionStage* stage) {
  const std::uint64_t m = x.significand;
  const int e = x.exponent;
  const int magnitude = e + 63;  // |x| in [2^magnitude, 2^(magnitude + 1))
  FunctionResult result;
  *stage = FunctionStage::kDirect;
  if (m == 0 || magnitude < -65) {
    // |x| < 2^-65: e^x lies strictly between the midpoints 1 - 2^-65 and 1 + 2^-64.
    result.value = ExtendedParts{false, std::uint64_t{1} << 63, -63};
    return result;
  }
  if (magnitude >= 14) {
    // |x| >= 16384: far beyond the largest value, or below half the smallest subnormal.
    result.overflow = !x.negative;
    return result;
  }
  const FastApproximation fast = Approximate(x.negative, m, e);
  const U128 error = static_cast<U128>(kFastErrorUnits) << (widening + fast.shift);
  if (extended_rounding::Round(fast.approximation, fast.exponent, error, false, result)) {
    *stage = FunctionStage::kFast;
    return result;
  }
  return PreciseExp(x.negative, m, e, static_cast<int>((fast.k + 2048) >> 12), stage);
}

// With the bound RoundedExp's own, through its inline path first, so that the tests see that
// path as the program runs it.
FunctionResult RoundedExpStaged(const ExtendedParts& x, int widening, FunctionStage* stage) {
  FunctionResult result;
  if (widening == 0 &&
      exponential_detail::FastNormalExp(x.negative, x.significand, x.exponent, result.value)) {
    *stage = FunctionStage::kFast;
    return result;
  }
  return exponential_detail::Exp(x, widening, stage);
}

}  // namespace caldeor
