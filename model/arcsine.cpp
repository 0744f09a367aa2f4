// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/arcsine.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/function_tables.h"
#include "model/wide_integer.h"

namespace caldeor {

namespace {

namespace tables = function_tables;

// asin z = z (1 + sum of a_n w^n), w = z^2 <= 1/4, a_1 = 1/6, a_n = a_(n-1) (2n-1)^2 / (2n (2n+1)):
// a_n 4^-n is below 2^-129 from n = 64 on and below 2^-258 from n = 128 on.
constexpr int kFastTerms = 64;
constexpr int kPreciseTerms = 128;
// Error bounds, in units of the last bit of the normalised result (docs/exp_cos.md).
constexpr std::uint64_t kFastErrorUnits = 64;
constexpr std::uint64_t kPreciseErrorUnits = 4096;

// a_1 ... a_128 at 2^-256 (a[0] unused), each within 2n units (the recurrence's floors); the
// integer recurrence gives the same bits on every platform.
const std::array<U256, kPreciseTerms + 1>& WideCoefficients() {
  static const std::array<U256, kPreciseTerms + 1> coefficients = [] {
    std::array<U256, kPreciseTerms + 1> a{};
    U256 c = DivSmall(-U256::From(1), 6);
    a[1] = c;
    for (std::uint64_t n = 2; n <= kPreciseTerms; ++n) {
      c = DivSmall(MulSmall(DivSmall(MulSmall(c, 2 * n - 1), 2 * n), 2 * n - 1), 2 * n + 1);
      a[static_cast<std::size_t>(n)] = c;
    }
    return a;
  }();
  return coefficients;
}

// a_1 ... a_64 at 2^-128, each within 1 unit.
const std::array<U128, kFastTerms + 1>& Coefficients() {
  static const std::array<U128, kFastTerms + 1> coefficients = [] {
    std::array<U128, kFastTerms + 1> a{};
    for (int n = 1; n <= kFastTerms; ++n) {
      a[static_cast<unsigned>(n)] = WideCoefficients()[static_cast<unsigned>(n)].Top128();
    }
    return a;
  }();
  return coefficients;
}

// The terms w needs when it has `zeros` leading zero bits (w < 2^-zeros): a_(n+1) w^(n+1) is
// then below 2^-129 (or 2^-258) once n + 1 >= 129 / zeros (258 / zeros).
int TermsFor(int zeros, int needed, int most) {
  const int n = needed / zeros + 1;
  return n < most ? n : most;
}

// Fixed point of either width: its leading zeros, and the top 128 bits as a 128-bit value.
int Zeros(U128 x) { return LeadingZeros(x); }
int Zeros(const U256& x) { return LeadingZeros(x); }

// asin z for z = Z 2^exponent in (0, 1/2], Z's top bit the second highest of the width; sets
// the result R (top bit set) and its exponent. R is within 8 units (fast) or 512 (precise) of
// asin z plus what Z's own error gives.
template <class Wide>
Wide SeriesArcsine(const Wide& Z, int exponent, int& resultExponent) {
  constexpr int width = static_cast<int>(sizeof(Wide) * 8);
  // w = z^2 at 2^-width: Z^2 / 2^width is z^2 2^-(width + 2 exponent), shifted into place
  // (up by 2 for z = 1/2 itself, down otherwise).
  const int shift = -(2 * width + 2 * exponent);
  const Wide square = MulHigh(Z, Z);
  const Wide w = shift >= 0 ? ShiftRight(square, shift) : ShiftLeft(square, -shift);
  Wide part{};
  if (!(w == Wide{})) {
    Wide acc{};
    if constexpr (sizeof(Wide) == 16) {
      const int terms = TermsFor(Zeros(w), 129, kFastTerms);
      const std::array<U128, kFastTerms + 1>& a = Coefficients();
      acc = a[static_cast<unsigned>(terms)];
      for (int n = terms - 1; n >= 1; --n) acc = a[static_cast<unsigned>(n)] + MulHighFast(w, acc);
      part = MulHighFast(w, acc);
    } else {
      const int terms = TermsFor(Zeros(w), 258, kPreciseTerms);
      const std::array<U256, kPreciseTerms + 1>& a = WideCoefficients();
      acc = a[static_cast<unsigned>(terms)];
      for (int n = terms - 1; n >= 1; --n) acc = a[static_cast<unsigned>(n)] + MulHigh(w, acc);
      part = MulHigh(w, acc);
    }
  }
  Wide result = Z + MulHigh(Z, part);  // z (1 + part), below 2^width since part < 0.05
  resultExponent = exponent;
  if (Zeros(result) > 0) {
    result = ShiftLeft(result, 1);
    --resultExponent;
  }
  return result;
}

// 1 / sqrt(t) for t = T 2^-width in [1/4, 1), at 2^-(width - 2): Newton's y (3 - t y^2) / 2
// from `start`, `steps` times; each step squares the relative error (times 3/2).
template <class Wide>
Wide InverseSquareRoot(const Wide& T, Wide y, int steps) {
  constexpr int width = static_cast<int>(sizeof(Wide) * 8);
  Wide three{};
  if constexpr (sizeof(Wide) == 16) {
    three = static_cast<U128>(3) << 126;
  } else {
    three = ShiftLeft(U256::From(3), 254);
  }
  for (int i = 0; i < steps; ++i) {
    const Wide ty2 = ShiftLeft(MulHigh(MulHigh(y, y), T), 2);  // t y^2 at 2^-(width - 2)
    y = ShiftLeft(MulHigh(y, three - ty2), 1);
  }
  (void)width;
  return y;
}

struct HalfAngle {
  int shift = 0;  // (1 - s)/2 = t 2^-(1 + shift), shift odd
  std::uint64_t t = 0;
};

// (1 - s)/2 for s = m 2^-64 in (1/2, 1): D 2^-65 with D = 2^64 - m, normalised to t in [1/4, 1).
HalfAngle Halve(std::uint64_t m) {
  const std::uint64_t d = 0 - m;  // 2^64 - m, in [1, 2^63)
  const int zeros = LeadingZeros(static_cast<U128>(d)) - 64;
  HalfAngle h;
  h.shift = zeros % 2 == 1 ? zeros : zeros - 1;  // (1 + shift) even
  h.t = d << h.shift;                              // in [2^62, 2^64)
  return h;
}

}  // namespace

ExtendedParts RoundedAsinStaged(const ExtendedParts& x, int widening, FunctionStage* stage) {
  const std::uint64_t m = x.significand;
  const int e = x.exponent;
  const int magnitude = e + 63;
  *stage = FunctionStage::kDirect;
  // |x| < 2^-32: asin x = x (1 + x^2/6 + ...) within 2^-66.5 of x, below half a unit.
  if (m == 0 || magnitude < -32) return x;
  FunctionResult result;
  const bool halfAngle = magnitude == -1 && m != std::uint64_t{1} << 63;  // 1/2 < |x| < 1
  if (magnitude == 0) {  // |x| = 1: pi/2
    extended_rounding::Round(tables::kHalfPi, -127, U128{1}, x.negative, result);
    return result.value;
  }

  // The fast path.
  U128 approximation{};
  int exponent = 0;
  U128 error = static_cast<U128>(kFastErrorUnits) << widening;
  HalfAngle h;
  U128 y{};
  if (!halfAngle) {
    approximation = SeriesArcsine(static_cast<U128>(m) << 63, e - 63, exponent);
  } else {
    // asin x = pi/2 - 2 asin z, z = sqrt((1 - x)/2) = sqrt(t) 2^-((1 + shift)/2) <= 1/2.
    h = Halve(m);
    const U128 T = static_cast<U128>(h.t) << 64;
    // 1/sqrt(t) from the line 7/3 - 4t/3 (within 20 %): seven steps reach 2^-215, more than
    // the 128 bits hold.
    const U128 start = (static_cast<U128>(7) << 126) / 3 - MulHigh(T, (static_cast<U128>(4) << 126) / 3);
    y = InverseSquareRoot(T, start, 8);
    const U128 root = MulHigh(T, y) << 1;  // sqrt(t) at 2^-127, top bit 126
    int arcsineExponent = 0;
    const U128 arcsine =
        SeriesArcsine(root, -127 - (1 + h.shift) / 2, arcsineExponent);  // asin z
    // pi/2 - 2 asin z at 2^-127.
    const U128 twice = ShiftRight(arcsine, -(arcsineExponent + 128));
    approximation = tables::kHalfPi - twice;
    exponent = -127;
    if ((approximation >> 127) == 0) {
      approximation <<= 1;
      error <<= 1;
      --exponent;
    }
  }
  if (extended_rounding::Round(approximation, exponent, error, x.negative, result)) {
    *stage = FunctionStage::kFast;
    return result.value;
  }

  // The precise stage.
  U256 wide{};
  int wideExponent = 0;
  if (!halfAngle) {
    wide = SeriesArcsine(ShiftLeft(U256::From(m), 191), e - 191, wideExponent);
  } else {
    const U256 T = ShiftLeft(U256::From(h.t), 192);
    const U256 start = ShiftLeft(U256::From(y), 128);  // the fast path's, within 2^-120
    const U256 wideY = InverseSquareRoot(T, start, 2);
    const U256 root = ShiftLeft(MulHigh(T, wideY), 1);  // sqrt(t) at 2^-255, top bit 254
    int arcsineExponent = 0;
    const U256 arcsine = SeriesArcsine(root, -255 - (1 + h.shift) / 2, arcsineExponent);
    wide = tables::kHalfPiWide - ShiftRight(arcsine, -(arcsineExponent + 256));
    wideExponent = -255;
    if (!wide.TopBit()) {
      wide = ShiftLeft(wide, 1);
      --wideExponent;
    }
  }
  const U256 wideError = U256::From(kPreciseErrorUnits);
  if (extended_rounding::Round(wide, wideExponent, wideError, x.negative, result)) {
    *stage = FunctionStage::kPrecise;
    return result.value;
  }
  *stage = FunctionStage::kUndecided;
  extended_rounding::Round(wide, wideExponent, wideError, x.negative, result, true);
  return result.value;
}

ExtendedParts RoundedAsin(const ExtendedParts& x) {
  FunctionStage stage;
  return RoundedAsinStaged(x, 0, &stage);
}

}  // namespace caldeor
