// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/rounding.h"

#include "model/failure.h"

namespace caldeor {

int64_t RoundToInteger(Extended x) {
  // From the bits: exact, and free of the floating-point environment, which a rounding
  // instruction of the C library saves and restores on every call.
  const ExtendedParts parts = Decompose(x);  // |x| = m x 2^e, 2^63 <= m < 2^64
  if (parts.significand == 0) return 0;
  if (parts.exponent >= 0) {  // |x| >= 2^63: only -2^63 itself fits
    if (parts.negative && parts.exponent == 0 && parts.significand == UINT64_C(1) << 63) {
      return INT64_MIN;
    }
    throw InvalidOperationError();
  }
  const int shift = -parts.exponent;
  if (shift > 64) return 0;  // |x| < 1/2
  uint64_t magnitude = 0;
  uint64_t remainder = parts.significand;
  if (shift < 64) {
    magnitude = parts.significand >> shift;
    remainder = parts.significand & ((UINT64_C(1) << shift) - 1);
  }
  const uint64_t half = UINT64_C(1) << (shift - 1);
  if (remainder > half || (remainder == half && (magnitude & 1u) != 0)) ++magnitude;
  // Below 2^63 now, as the shift is at least 1: at most 2^63 after rounding up.
  if (parts.negative) {
    if (magnitude > UINT64_C(1) << 63) throw InvalidOperationError();
    return magnitude == UINT64_C(1) << 63 ? INT64_MIN : -static_cast<int64_t>(magnitude);
  }
  if (magnitude >= UINT64_C(1) << 63) throw InvalidOperationError();
  return static_cast<int64_t>(magnitude);
}

Extended Quantize(double v, int64_t scale) {
  const Extended steps(scale);
  const Extended product = Extended(v) * steps;
  return Extended(RoundToInteger(product)) / steps;
}

}  // namespace caldeor
