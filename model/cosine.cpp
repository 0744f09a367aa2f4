// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/cosine.h"

#include <cstddef>
#include <cstdint>

#include "model/function_tables.h"
#include "model/wide_integer.h"

namespace caldeor {

namespace {

namespace tables = function_tables;

// Error bounds of the two stages, in units of the last bit of their results before the
// argument's own error is added (docs/exp_cos.md): the fast path's 128-bit cosine or sine
// factor (for |x| < 2^-4 the base of a bound that grows with |x|), the precise stage's 256-bit
// one.
constexpr std::uint64_t kFastErrorUnits = 32;
constexpr std::uint64_t kPreciseErrorUnits = 512;

const ExtendedParts kOne{false, std::uint64_t{1} << 63, -63};

// 64 bits of words[0 ... count) (the least significant first) from bit low up; bits outside
// the words are 0.
std::uint64_t Bits64(const std::uint64_t* words, int count, int low) {
  std::uint64_t v = 0;
  const int word = low >= 0 ? low / 64 : -((63 - low) / 64);
  const int bit = low - 64 * word;
  if (word >= 0 && word < count) v = words[word] >> bit;
  if (bit != 0 && word + 1 >= 0 && word + 1 < count) v |= words[word + 1] << (64 - bit);
  return v;
}

// |x| 2/pi modulo 4 as an integer product: m times `Words` words of 2/pi, the first of them
// the one holding bit e - 1 (bits before it add only multiples of 4 to m 2^e 2/pi). Returns
// the position of the product's unit bit; the bits below it are the fraction, within
// 2^(64 - unit) of the exact one (the rest of 2/pi).
template <std::size_t Words>
int ReduceByHalfPi(std::uint64_t m, int e, std::uint64_t (&product)[Words + 1]) {
  constexpr int kWords = static_cast<int>(Words);
  const int first = e - 1 > 1 ? e - 1 : 1;
  const int w0 = (first - 1) / 64;
  for (std::uint64_t& word : product) word = 0;
  for (int i = 0; i < kWords; ++i) {
    const U128 t = MulWide(m, tables::kTwoOverPi[static_cast<unsigned>(w0 + kWords - 1 - i)]) +
                   product[static_cast<unsigned>(i)];
    product[static_cast<unsigned>(i)] = Low64(t);
    product[static_cast<unsigned>(i) + 1] = High64(t);
  }
  return 64 * (w0 + kWords) - e;
}

// The reduced argument: |x| = (quadrant + y / (pi/2)) (pi/2) modulo 2 pi, with
// y = significand 2^exponent (top bit set), of sign `negative`, within `error` units of the
// significand's last bit.
template <class Wide>
struct Reduced {
  int quadrant = 0;
  bool negative = false;
  Wide significand{};
  int exponent = 0;
  Wide error{};
};

// The result's sign and which function of y it is: cos x = cos y, -sin y, -cos y, sin y.
bool ResultNegative(int quadrant, bool yNegative) {
  if (quadrant % 2 == 0) return quadrant == 2;
  return (quadrant == 1) != yNegative;
}

// ---- The fast path: 128-bit fixed point.

// Fails (returns false) when the argument lies too close to a multiple of pi/2 for 128 bits.
bool FastReduce(std::uint64_t m, int e, Reduced<U128>& y) {
  std::uint64_t product[6];
  const int unit = ReduceByHalfPi<5>(m, e, product);  // unit >= 255
  int quadrant = static_cast<int>(Bits64(product, 6, unit) & 3);
  U128 fraction = MakeU128(Bits64(product, 6, unit - 64), Bits64(product, 6, unit - 128));
  // Within 2^-128 of the exact fraction (the rest of 2/pi adds under 2^-191).
  y.negative = false;
  if ((fraction >> 127) != 0) {  // at or above 1/2: from the next quadrant down
    fraction = -fraction;
    quadrant = (quadrant + 1) & 3;
    y.negative = true;
  }
  if (fraction == 0) return false;
  const int zeros = LeadingZeros(fraction);
  if (zeros > 100) return false;
  U128 scaled = MulHigh(fraction << zeros, tables::kHalfPi);
  int shift = 0;
  if ((scaled >> 127) == 0) {
    scaled <<= 1;
    shift = 1;
  }
  y.quadrant = quadrant;
  y.significand = scaled;
  y.exponent = -127 - zeros - shift;
  // The fraction's unit of error times pi/2, pi/2's rounding and the product's own unit.
  y.error = (static_cast<U128>(1) << (zeros + shift)) + 3;
  return true;
}

// 1 - w h(w) and 1 - w g(w): cos y and sin y / y as polynomials in w = y^2 (2^-128 based).
U128 CosinePart(U128 w, int terms) {
  const U128* c = tables::kCosCoefficients;
  U128 h = c[terms - 1];
  for (int n = terms - 2; n >= 0; --n) h = c[n] - MulHighFast(w, h);
  return MulHighFast(w, h);  // 1 - cos y
}
U128 SinePart(U128 w, int terms) {
  const U128* s = tables::kSinCoefficients;
  U128 g = s[terms - 1];
  for (int n = terms - 2; n >= 0; --n) g = s[n] - MulHighFast(w, g);
  return MulHighFast(w, g);  // 1 - sin y / y
}

// Rounds cos y or sin y (by the quadrant) of a reduced argument, unless the bound leaves doubt.
bool FastFinish(const Reduced<U128>& y, int cosineTerms, int widening, ExtendedParts& out) {
  const U128 Y = y.significand;
  const int squareShift = -(2 * y.exponent + 256);  // y^2 at 2^-128 from Y^2 / 2^128
  const U128 w = ShiftRight(MulHigh(Y, Y), squareShift);
  const bool negative = ResultNegative(y.quadrant, y.negative);
  FunctionResult result;
  if (y.quadrant % 2 == 0) {
    const U128 part = CosinePart(w, cosineTerms);
    if (part == 0) {  // within 2^-128 of 1
      out = kOne;
      out.negative = negative;
      return true;
    }
    // cos y >= 0.7: 2^128 - part has its top bit set.
    const U128 error = static_cast<U128>(kFastErrorUnits) << widening;
    if (!extended_rounding::Round(U128{0} - part, -128, error, negative, result)) return false;
  } else {
    const U128 part = SinePart(w, 15);
    const U128 factor = part == 0 ? ~U128{0} : U128{0} - part;  // sin y / y at 2^-128
    U128 product = MulHigh(Y, factor);
    U128 error = (static_cast<U128>(kFastErrorUnits) << widening) + y.error;
    int exponent = y.exponent;
    if ((product >> 127) == 0) {
      product <<= 1;
      error <<= 1;
      --exponent;
    }
    if (!extended_rounding::Round(product, exponent, error, negative, result)) return false;
  }
  out = result.value;
  return true;
}

// cos x for 2^-32 <= |x| < 2^-4 (the Run's angles), mostly in 64-bit arithmetic: cos x =
// 1 - x^2/2 + c, c = x^4 q(x^2), q(w) = 1/4! - w (1/6! - w/8! + w^2/10! - w^3/12! + w^4/14!),
// x^2/2 exact but for its last bit, c with a relative error below 2^-73.44, so the result
// lies within 2 + 2^(4 magnitude + 54) units of 2^-128 (docs/exp_cos.md).
[[gnu::always_inline]] inline bool SmallFinish(std::uint64_t m, int magnitude, int widening,
                                               ExtendedParts& out) {
  const U128 square = MulWide(m, m);                 // x^2 2^(126 - 2 magnitude), exactly
  const U128 half = square >> (-2 * magnitude - 1);  // x^2/2 at 2^-128
  const std::uint64_t w = High64(square) >> (-2 * magnitude - 10);  // x^2 at 2^-72, < 2^64
  // The bracket at 2^-73 by Horner's rule in u = w 2^-64 < 1, every partial value positive.
  const std::uint64_t* b = tables::kCosSmallTail;
  std::uint64_t v = b[4];
  for (int n = 3; n >= 0; --n) v = b[n] - High64(MulWide(w, v));
  const U128 q = tables::kCosSmallLeading - (MulWide(w, v) >> 13);  // q 2^132
  const U128 fourth = MulHighFast(square, square);  // x^4 2^(124 - 4 magnitude)
  const int correctionShift = -4 * magnitude;       // 20 ... 128
  const U128 correction =
      correctionShift >= 128 ? U128{0} : MulHighFast(fourth, q) >> correctionShift;  // c 2^128
  // (1 - x^2/2 + c) 2^128 modulo 2^128: below 2^128, its top bit set.
  const U128 approximation = correction - half;
  const int tail = 4 * magnitude + 50 > 0 ? 4 * magnitude + 50 : 0;
  const U128 units = static_cast<U128>(kFastErrorUnits) << widening;
  const U128 error = units + (units << tail);  // 32 + 2^(tail + 5), widened
  FunctionResult result;
  if (!extended_rounding::Round(approximation, -128, error, false, result)) return false;
  out = result.value;
  return true;
}

// ---- The precise stage: 256-bit fixed point.

bool PreciseReduce(std::uint64_t m, int e, Reduced<U256>& y) {
  constexpr int kWords = 10;
  std::uint64_t product[kWords + 1];
  const int unit = ReduceByHalfPi<10>(m, e, product);  // unit >= 575
  int quadrant = static_cast<int>(Bits64(product, kWords + 1, unit) & 3);
  y.negative = false;
  if (((Bits64(product, kWords + 1, unit - 1) & 1)) != 0) {
    // 1 - fraction: the product negated, read below the unit bit.
    unsigned borrow = 1;
    for (std::uint64_t& word : product) {
      const U128 v = static_cast<U128>(~word) + borrow;
      word = Low64(v);
      borrow = static_cast<unsigned>(High64(v));
    }
    quadrant = (quadrant + 1) & 3;
    y.negative = true;
  }
  int lead = unit - 1;
  while (lead >= 0 && ((Bits64(product, kWords + 1, lead) & 1) == 0)) --lead;
  if (lead < 0) return false;
  U256 fraction;  // the 256 bits from the leading one down: |f| = fraction 2^(lead-255-unit)
  for (int i = 0; i < 4; ++i) fraction.w[i] = Bits64(product, kWords + 1, lead - 255 + 64 * i);
  U256 scaled = MulHigh(fraction, tables::kHalfPiWide);
  int shift = 0;
  if (!scaled.TopBit()) {
    scaled = ShiftLeft(scaled, 1);
    shift = 1;
  }
  y.quadrant = quadrant;
  y.significand = scaled;
  y.exponent = lead - 254 - unit - shift;
  // The rest of 2/pi (2^(64 - unit) in the fraction), the fraction's and the product's floors.
  const int missing = 320 - lead;
  y.error = ShiftLeft(U256::From(1), missing > 0 ? missing : 0) + U256::From(8);
  return true;
}

bool PreciseFinish(const Reduced<U256>& y, ExtendedParts& out, bool forced) {
  const U256 Y = y.significand;
  const U256 w = ShiftRight(MulHigh(Y, Y), -(2 * y.exponent + 512));  // y^2 at 2^-256
  const bool odd = y.quadrant % 2 != 0;
  // 1 - cos y = sum of (-1)^(n+1) w^n / (2n)!, 1 - sin y / y = the same with (2n+1)!.
  U256 part;
  U256 term = w;
  for (std::uint64_t n = 1; n < 80; ++n) {
    const std::uint64_t divisor = odd ? (2 * n) * (2 * n + 1) : (2 * n - 1) * (2 * n);
    if (n > 1) term = MulHigh(term, w);
    term = DivSmall(term, divisor);
    if (term.IsZero()) break;
    part = n % 2 == 1 ? part + term : part - term;
  }
  const bool negative = ResultNegative(y.quadrant, y.negative);
  const U256 error = U256::From(kPreciseErrorUnits) + y.error;
  FunctionResult result;
  if (!odd) {
    if (part.IsZero()) {
      out = kOne;
      out.negative = negative;
      return true;
    }
    if (!extended_rounding::Round(U256{} - part, -256, error, negative, result, forced)) {
      return false;
    }
  } else {
    const U256 factor = part.IsZero() ? -U256::From(1) : U256{} - part;
    U256 product = MulHigh(Y, factor);
    U256 scaledError = error;
    int exponent = y.exponent;
    if (!product.TopBit()) {
      product = ShiftLeft(product, 1);
      scaledError = ShiftLeft(scaledError, 1);
      --exponent;
    }
    if (!extended_rounding::Round(product, exponent, scaledError, negative, result, forced)) {
      return false;
    }
  }
  out = result.value;
  return true;
}

[[gnu::noinline, gnu::cold]] ExtendedParts PreciseCos(std::uint64_t m, int e,
                                                      FunctionStage* stage) {
  Reduced<U256> y;
  if (e + 63 <= -2) {
    y.significand = ShiftLeft(U256::From(m), 192);
    y.exponent = e - 192;
  } else if (!PreciseReduce(m, e, y)) {
    *stage = FunctionStage::kUndecided;
    return ExtendedParts{};
  }
  ExtendedParts out;
  if (PreciseFinish(y, out, false)) {
    *stage = FunctionStage::kPrecise;
    return out;
  }
  *stage = FunctionStage::kUndecided;
  PreciseFinish(y, out, true);
  return out;
}

// 1/16 <= |x| < 1/2 (the polynomial on x itself) and beyond (reduced modulo pi/2); kept out of
// line so that the small arguments' path stays short.
[[gnu::noinline]] ExtendedParts LargerCos(std::uint64_t m, int e, int widening,
                                          FunctionStage* stage) {
  const int magnitude = e + 63;
  ExtendedParts out;
  if (magnitude <= -2) {
    // |x| < 1/2: y = x exactly, and no more terms than its size needs.
    Reduced<U128> y;
    y.significand = static_cast<U128>(m) << 64;
    y.exponent = e - 64;
    // Terms of 1 - cos x for |x| < 2^(magnitude + 1), magnitude = -4 ... -2: the first term
    // left out, x^(2n+2)/(2n+2)!, is below 2^-129 (from mpmath).
    static constexpr int kTerms[3] = {10, 12, 14};
    if (FastFinish(y, kTerms[magnitude + 4], widening, out)) {
      *stage = FunctionStage::kFast;
      return out;
    }
  } else {
    Reduced<U128> y;
    if (FastReduce(m, e, y) && FastFinish(y, 16, widening, out)) {
      *stage = FunctionStage::kFast;
      return out;
    }
  }
  return PreciseCos(m, e, stage);
}

inline ExtendedParts Cos(const ExtendedParts& x, int widening, FunctionStage* stage) {
  const std::uint64_t m = x.significand;
  const int e = x.exponent;
  const int magnitude = e + 63;  // |x| in [2^magnitude, 2^(magnitude + 1))
  *stage = FunctionStage::kDirect;
  // |x| < 2^-32: cos x > 1 - 2^-65, the midpoint below 1.
  if (m == 0 || magnitude < -32) return kOne;
  if (magnitude > -5) return LargerCos(m, e, widening, stage);
  ExtendedParts out;
  if (SmallFinish(m, magnitude, widening, out)) [[likely]] {
    *stage = FunctionStage::kFast;
    return out;
  }
  return PreciseCos(m, e, stage);
}

}  // namespace

ExtendedParts RoundedCos(const ExtendedParts& x) {
  FunctionStage stage;
  return Cos(x, 0, &stage);
}

ExtendedParts RoundedCosStaged(const ExtendedParts& x, int widening, FunctionStage* stage) {
  return Cos(x, widening, stage);
}

}  // namespace caldeor
