// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/arcsine.h"
#include "model/cosine.h"
#include "model/exponential.h"
#include "model/wide_integer.h"

namespace caldeor {

namespace {

// The x87 range in MPFR's terms (value = 0.1b... x 2^e): the largest finite value is just below
// 2^16384, the smallest normal 2^-16382 = 0.1b x 2^-16381, and subnormals reach 63 bits lower.
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr mpfr_exp_t kMinExponent = -16381 - (Extended::kPrecision - 1);
// The limbs hold the 64 bits exactly: one limb of 64 bits, or two of 32.
static_assert(Extended::kLimbs * GMP_NUMB_BITS == Extended::kPrecision);

// An operand as MPFR sees it; the storage stays the Extended's.
class Operand {
 public:
  explicit Operand(const Extended& x) { x.View(view_); }
  operator mpfr_srcptr() const { return view_; }  // NOLINT: implicit on purpose

 private:
  mpfr_t view_;
};

}  // namespace

void Extended::UseExtendedRange() {
  // The range is per thread in MPFR; checking it costs less than a function that sets it.
  if (mpfr_get_emax() != kMaxExponent) mpfr_set_emax(kMaxExponent);
  if (mpfr_get_emin() != kMinExponent) mpfr_set_emin(kMinExponent);
}

void Extended::View(mpfr_ptr view) const {
  // MPFR takes a non-const significand; a view is only ever read.
  mpfr_custom_init_set(view, kind_, exponent_, kPrecision, const_cast<mp_limb_t*>(limbs_));
}

void Extended::Keep(mpfr_ptr view, int ternary) {
  // Rounding to 64 bits happened inside the range; a subnormal result is rounded once more, to
  // the bits that it keeps, taking the first rounding into account.
  mpfr_subnormalize(view, ternary, MPFR_RNDN);
  if (mpfr_nan_p(view)) throw InvalidOperationError();
  if (mpfr_inf_p(view)) throw OverflowError();
  kind_ = mpfr_custom_get_kind(view);
  exponent_ = mpfr_zero_p(view) ? 0 : mpfr_custom_get_exp(view);
}

// Every double and every 64-bit integer is an extended value, so these conversions are exact
// and written into the limbs directly, one 64-bit limb or two of 32 bits (wasm32); a call of
// MPFR costs several times more.
Extended Extended::Exact(bool negative, std::uint64_t significand, int exponent) {
  Extended x;
  if (significand == 0) {
    x.kind_ = negative ? -MPFR_ZERO_KIND : MPFR_ZERO_KIND;
    return x;
  }
  const int shift = std::countl_zero(significand);
  x.SetRegular(negative, significand << shift, exponent - shift + 64);
  return x;
}

std::uint64_t Extended::Significand() const {
  if constexpr (kLimbs == 1) {
    return limbs_[0];
  } else {
    std::uint64_t significand = 0;
    for (int i = kLimbs - 1; i >= 0; --i) significand = significand << GMP_NUMB_BITS | limbs_[i];
    return significand;
  }
}

void Extended::SetRegular(bool negative, std::uint64_t significand, mpfr_exp_t exponent) {
  for (int i = 0; i < kLimbs; ++i) {
    limbs_[i] = static_cast<mp_limb_t>(significand >> (i * GMP_NUMB_BITS));
  }
  exponent_ = exponent;  // MPFR's value is 0.1b... x 2^exponent_
  kind_ = negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND;
}

// Whether the significand is 0.1b exactly: the value is a power of two.
bool Extended::IsPowerOfTwo() const {
  if (!IsRegular()) return false;
  for (int i = 0; i + 1 < kLimbs; ++i) {
    if (limbs_[i] != 0) return false;
  }
  return limbs_[kLimbs - 1] == mp_limb_t{1} << (GMP_NUMB_BITS - 1);
}

Extended::Extended(double value) {
  if (std::isnan(value)) throw InvalidOperationError();
  if (std::isinf(value)) throw OverflowError();
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 52) & 0x7ffu);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const bool negative = (bits >> 63) != 0;
  *this = biased == 0 ? Exact(negative, fraction, -1074)
                      : Exact(negative, fraction | std::uint64_t{1} << 52, biased - 1075);
}

Extended Extended::FromInteger(std::int64_t value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  return Exact(negative, magnitude, 0);
}

Extended Extended::Scaled(std::uint64_t significand, int exponent) {
  return Rounded([significand, exponent](mpfr_ptr r) {
    return mpfr_set_uj_2exp(r, significand, exponent, MPFR_RNDN);
  });
}

Extended operator+(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_add(r, x, y, MPFR_RNDN); });
}

Extended operator-(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_sub(r, x, y, MPFR_RNDN); });
}

namespace {

// (high 2^64 + low) / divisor and its remainder, for high < divisor and a divisor whose top bit
// is set: two steps of long division by 32-bit digits (Knuth's algorithm D, as Hacker's Delight
// writes it for two digits), each a 64-bit division, which wasm32 has as one instruction, where
// U128's division calls a library function of many steps.
std::uint64_t Quotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                       std::uint64_t& rest) {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kDigit - 1);
  const std::uint64_t n1 = low >> 32, n0 = low & (kDigit - 1);
  // Each estimate from the divisor's first digit is at most two too large.
  std::uint64_t q1 = high / d1;
  std::uint64_t r = high - q1 * d1;
  while (q1 >= kDigit || q1 * d0 > (r << 32) + n1) {
    --q1;
    r += d1;
    if (r >= kDigit) break;
  }
  const std::uint64_t middle = (high << 32) + n1 - q1 * divisor;  // modulo 2^64, below divisor
  std::uint64_t q0 = middle / d1;
  r = middle - q0 * d1;
  while (q0 >= kDigit || q0 * d0 > (r << 32) + n0) {
    --q0;
    r += d1;
    if (r >= kDigit) break;
  }
  rest = (middle << 32) + n0 - q0 * divisor;
  return (q1 << 32) + q0;
}

}  // namespace

// Two regular values' product or quotient inside the normal range, from the 64-bit significands
// in 128-bit integers, rounded to nearest with ties to even as MPFR rounds it. MPFR's own fast
// paths stop below 64 bits when limbs have 32 (wasm32), where its general ones cost several
// times more; elsewhere (a zero, a subnormal or overflowing result) MPFR computes.
bool Extended::IsRegular() const {
  return kind_ == MPFR_REGULAR_KIND || kind_ == -MPFR_REGULAR_KIND;
}

bool Extended::SetNormal(bool negative, std::uint64_t significand, bool roundUp,
                         mpfr_exp_t exponent) {
  if (roundUp && ++significand == 0) {  // rounded up into the next binade
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  if (exponent < kMinExponent + kPrecision || exponent > kMaxExponent) return false;
  SetRegular(negative, significand, exponent);
  return true;
}

Extended operator*(const Extended& a, const Extended& b) {
  if (a.IsRegular() && b.IsRegular()) {
    U128 product = MulWide(a.Significand(), b.Significand());
    mpfr_exp_t exponent = a.exponent_ + b.exponent_;
    if (High64(product) >> 63 == 0) {  // the product of two significands in [1/2, 1) is >= 1/4
      product <<= 1;
      --exponent;
    }
    const std::uint64_t kept = High64(product);
    const std::uint64_t rest = Low64(product);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool roundUp = rest > kHalf || (rest == kHalf && (kept & 1) != 0);
    Extended result;
    if (result.SetNormal((a.kind_ < 0) != (b.kind_ < 0), kept, roundUp, exponent)) return result;
  }
  const Operand x(a);
  const Operand y(b);
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_mul(r, x, y, MPFR_RNDN); });
}

Extended operator/(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  if (mpfr_zero_p(y)) [[unlikely]] {
    if (mpfr_zero_p(x)) throw InvalidOperationError();
    throw DivisionByZeroError();
  }
  // By a power of two (the bisection's halving) the quotient is exact, unless it is subnormal
  // or beyond the range: only the exponent moves.
  const int aKind = a.kind_ < 0 ? -a.kind_ : a.kind_;
  if (aKind == MPFR_REGULAR_KIND && b.IsPowerOfTwo()) {
    const mpfr_exp_t exponent = a.exponent_ - (b.exponent_ - 1);
    if (exponent >= kMinExponent + Extended::kPrecision && exponent <= kMaxExponent) {
      Extended quotient = a;
      quotient.exponent_ = exponent;
      quotient.kind_ = (a.kind_ < 0) != (b.kind_ < 0) ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND;
      return quotient;
    }
  }
  if (a.IsRegular() && b.IsRegular()) {
    const std::uint64_t dividend = a.Significand();
    const std::uint64_t divisor = b.Significand();
    // The quotient of 64 bits exactly: the dividend moved up 64 bits, or 63 where it is not
    // below the divisor.
    const bool below = dividend < divisor;
    std::uint64_t rest = 0;
    const std::uint64_t kept = below ? Quotient(dividend, 0, divisor, rest)
                                     : Quotient(dividend >> 1, dividend << 63, divisor, rest);
    // Above half the divisor, or at half with an odd quotient: rest > divisor - rest, written
    // so that nothing overflows.
    const bool roundUp = rest > divisor - rest || (rest == divisor - rest && (kept & 1) != 0);
    const mpfr_exp_t exponent = a.exponent_ - b.exponent_ + (below ? 0 : 1);
    Extended result;
    if (result.SetNormal((a.kind_ < 0) != (b.kind_ < 0), kept, roundUp, exponent)) return result;
  }
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_div(r, x, y, MPFR_RNDN); });
}

bool operator<(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  return mpfr_less_p(x, y) != 0;
}

bool operator<=(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  return mpfr_lessequal_p(x, y) != 0;
}

bool operator==(const Extended& a, const Extended& b) {
  const Operand x(a);
  const Operand y(b);
  return mpfr_equal_p(x, y) != 0;
}

Extended Extended::Compose(const ExtendedParts& parts) {
  const Extended magnitude = Scaled(parts.significand, parts.exponent);
  return parts.negative ? -magnitude : magnitude;
}

Extended Exp(const Extended& x) {
  const FunctionResult result = RoundedExp(Decompose(x));
  if (result.overflow) [[unlikely]]
    throw OverflowError();
  return Extended::Compose(result.value);
}

Extended Cos(const Extended& x) { return Extended::Compose(RoundedCos(Decompose(x))); }

Extended Sqrt(const Extended& a) {
  const Operand x(a);
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_sqrt(r, x, MPFR_RNDN); });
}

Extended Asin(const Extended& a) {
  const Operand x(a);
  if (mpfr_cmpabs_ui(x, 1) > 0) [[unlikely]]
    throw InvalidOperationError();
  return Extended::Compose(RoundedAsin(Decompose(a)));
}

Extended Log(const Extended& a) {
  const Operand x(a);
  if (mpfr_zero_p(x)) [[unlikely]]
    throw DivisionByZeroError();
  return Extended::Rounded([&](mpfr_ptr r) { return mpfr_log(r, x, MPFR_RNDN); });
}

double ToDouble(const Extended& a) {
  const ExtendedParts parts = Decompose(a);
  std::uint64_t bits = parts.negative ? std::uint64_t{1} << 63 : 0;
  if (parts.significand != 0) {
    // Round the 64-bit significand to the bits a double keeps at this exponent: 53, or fewer
    // for a subnormal double; ties to even.
    const int top = parts.exponent + 63;
    const int dropped = top >= -1022 ? 11 : 11 + (-1022 - top);
    std::uint64_t kept = 0;
    if (dropped < 64) {
      kept = parts.significand >> dropped;
      const std::uint64_t rest = parts.significand & ((std::uint64_t{1} << dropped) - 1);
      const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
      if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    } else if (dropped == 64 && parts.significand > std::uint64_t{1} << 63) {
      kept = 1;  // above half the smallest subnormal double
    }
    if (top >= -1022) {
      int exponent = top;
      if (kept >> 53) {  // rounded up into the next binade
        kept >>= 1;
        ++exponent;
      }
      if (exponent > 1023) [[unlikely]]
        throw OverflowError();
      bits |= static_cast<std::uint64_t>(exponent + 1023) << 52 |
              (kept & ((std::uint64_t{1} << 52) - 1));
    } else {
      bits |= kept;  // a subnormal double, or the smallest normal when it rounded up to it
    }
  }
  double stored = 0;
  std::memcpy(&stored, &bits, sizeof stored);
  return stored;
}

ExtendedParts Decompose(const Extended& a) {
  const Operand x(a);
  ExtendedParts parts;
  if (mpfr_zero_p(x)) {
    parts.negative = mpfr_signbit(x) != 0;
    return parts;
  }
  parts.negative = mpfr_signbit(x) != 0;
  // The significand's limbs, least significant first, fill 64 bits exactly.
  const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(x));
  constexpr int kLimbs = (Extended::kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
  if constexpr (kLimbs == 1) {
    parts.significand = limbs[0];
  } else {
    for (int i = kLimbs - 1; i >= 0; --i) {
      parts.significand = parts.significand << (64 / kLimbs) | limbs[i];
    }
  }
  parts.exponent = static_cast<int>(mpfr_get_exp(x)) - static_cast<int>(Extended::kPrecision);
  return parts;
}

}  // namespace caldeor
