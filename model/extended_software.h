// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The software backend of Extended: MPFR at 64 bits, with the x87 exponent range and
// subnormals, so that every operation rounds exactly as the x87 unit does, and exp, cos, sqrt,
// asin and log are correctly rounded; exp, cos and asin are the core's own, as in the native
// backend.
// Include model/extended.h.

// <cstdint> first: MPFR declares its intmax_t functions only after it.
#include <cstdint>

#include <mpfr.h>

#include <concepts>

#include "model/failure.h"

namespace caldeor {

class Extended {
 public:
  Extended() = default;
  Extended(double value);  // NOLINT: implicit on purpose; NaN and infinities throw
  template <std::integral Integer>
  Extended(Integer value)  // NOLINT: implicit on purpose
      : Extended(FromInteger(static_cast<std::int64_t>(value))) {
    static_assert(sizeof(Integer) <= sizeof(std::int64_t) &&
                      (std::signed_integral<Integer> || sizeof(Integer) < sizeof(std::int64_t)),
                  "an integer beyond the 64-bit signed range");
  }
  // A long double means something else on each platform: write the constant another way.
  Extended(long double) = delete;

  // significand x 2^exponent, exactly (the value must lie inside the extended range).
  static Extended Scaled(std::uint64_t significand, int exponent);
  // sign x significand x 2^exponent, exactly (the value must be an extended value).
  static Extended Compose(const ExtendedParts& parts);

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a) {
    Extended negated = a;
    negated.kind_ = -negated.kind_;
    return negated;
  }

  friend bool operator<(const Extended& a, const Extended& b);
  friend bool operator>(const Extended& a, const Extended& b) { return b < a; }
  friend bool operator<=(const Extended& a, const Extended& b);
  friend bool operator>=(const Extended& a, const Extended& b) { return b <= a; }
  friend bool operator==(const Extended& a, const Extended& b);

  // For conversions written over MPFR.
  // View: points an uninitialised mpfr_t at this value, to be read only.
  void View(mpfr_ptr view) const;
  // Rounded: the value an MPFR computation gives, rounded once to 64 bits inside the extended
  // range: compute(result) stores into a 64-bit result under that range and returns MPFR's
  // ternary value. A NaN result throws InvalidOperationError, an infinite one OverflowError.
  template <class Computation>
  static Extended Rounded(Computation compute) {
    Extended result;
    mpfr_t view;
    mpfr_custom_init_set(view, MPFR_ZERO_KIND, 0, kPrecision, result.limbs_);
    UseExtendedRange();
    const int ternary = compute(static_cast<mpfr_ptr>(view));
    result.Keep(view, ternary);
    return result;
  }

  static constexpr mpfr_prec_t kPrecision = 64;
  static constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

 private:
  static Extended FromInteger(std::int64_t value);
  static Extended Exact(bool negative, std::uint64_t significand, int exponent);
  bool IsRegular() const;
  bool IsPowerOfTwo() const;
  std::uint64_t Significand() const;  // of a regular value, its top bit set
  void SetRegular(bool negative, std::uint64_t significand, mpfr_exp_t exponent);
  // SetRegular with the significand rounded up by one unit if roundUp, where the value is normal
  // in the extended range; false (and nothing set) where it is not.
  bool SetNormal(bool negative, std::uint64_t significand, bool roundUp, mpfr_exp_t exponent);
  static void UseExtendedRange();
  void Keep(mpfr_ptr view, int ternary);

  mp_limb_t limbs_[kLimbs] = {};
  mpfr_exp_t exponent_ = 0;
  int kind_ = MPFR_ZERO_KIND;  // MPFR's kind, its sign the value's
};

// The core's own correctly rounded exponential and cosine (model/exponential.h,
// model/cosine.h), the same as the native backend's.
Extended Exp(const Extended& x);
Extended Cos(const Extended& x);

// The study's further functions, with the floating-point unit's faults: the root of a negative
// number and the arcsine beyond [-1, 1] are invalid, the logarithm of 0 divides by zero.
Extended Sqrt(const Extended& x);
Extended Asin(const Extended& x);
Extended Log(const Extended& x);

// The one place an extended value becomes a double: where it is stored, passed or returned.
// Rounds to nearest; a value beyond the double range throws OverflowError.
double ToDouble(const Extended& x);

ExtendedParts Decompose(const Extended& x);

}  // namespace caldeor
