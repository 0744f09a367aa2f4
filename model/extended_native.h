// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The native backend of Extended: the x87 80-bit long double. Include model/extended.h.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "model/arcsine.h"
#include "model/cosine.h"
#include "model/exponential.h"
#include "model/failure.h"

namespace caldeor {

static_assert(std::numeric_limits<long double>::digits == 64,
              "The native arithmetic computes in the x87 80-bit extended type: long double must "
              "have a 64-bit significand on this compiler and target (configure with "
              "-DCALDEOR_ARITHMETIC=software elsewhere)");

class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(long double value)  // NOLINT: implicit on purpose
      : value_(value) {
    if (!(value >= -std::numeric_limits<long double>::max() &&
          value <= std::numeric_limits<long double>::max())) [[unlikely]] {
      NotFinite(value);
    }
  }

  // significand x 2^exponent, exactly (the value must lie inside the extended range).
  static Extended Scaled(std::uint64_t significand, int exponent) {
    // The conversion alone is exact; ldexp is a call into the C library.
    if (exponent == 0) return Extended(static_cast<long double>(significand));
    return Extended(std::ldexp(static_cast<long double>(significand), exponent));
  }

  // sign x significand x 2^exponent, exactly (the value must be an extended value).
  static Extended Compose(const ExtendedParts& parts);
  // significand x 2^exponent for a positive normal value: Compose without its other cases.
  static Extended ComposeNormal(std::uint64_t significand, int exponent) {
    return FromWords(significand, static_cast<std::uint16_t>(exponent + 63 + 16383));
  }
  // The value of the x87 layout's two words: the significand, and the sign with the biased
  // exponent (they must make an extended value).
  static Extended FromWords(std::uint64_t significand, std::uint16_t top) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &top, 2);
    Extended x;
    std::memcpy(&x.value_, bytes, sizeof bytes);
    return x;
  }

  // Native builds only: the hardware value, for code that measures against the C library.
  constexpr long double Value() const { return value_; }

  // Inline: the bisection runs a few hundred of these per button press and call overhead
  // would otherwise rival the exponentials.
  friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
  friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
  friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.value_ == 0.0L) [[unlikely]] {
      if (a.value_ == 0.0L) throw InvalidOperationError();
      throw DivisionByZeroError();
    }
    return Checked(a.value_ / b.value_);
  }
  friend constexpr Extended operator-(Extended a) { return Exact(-a.value_); }

  friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }
  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

 private:
  static constexpr Extended Exact(long double finite) {
    Extended x;
    x.value_ = finite;
    return x;
  }

  // Operands are finite, so a NaN result is an invalid operation and an infinite one an overflow.
  // One comparison on the hot path: it is false for NaN and for infinities alike.
  static Extended Checked(long double result) {
    if (!(std::fabs(result) <= std::numeric_limits<long double>::max())) [[unlikely]] {
      NotFinite(result);
    }
    return Exact(result);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void NotFinite(long double result) {
    if (std::isnan(result)) throw InvalidOperationError();
    throw OverflowError();
  }

  friend Extended Sqrt(Extended x);
  friend Extended Asin(Extended x);
  friend Extended Log(Extended x);
  friend double ToDouble(Extended x);
  friend ExtendedParts Decompose(Extended x);

  long double value_ = 0.0L;
};

inline ExtendedParts Decompose(Extended x);

// Written into the x87 layout (see Decompose); a subnormal keeps a biased exponent of 0 and its
// significand shifted down to the unit 2^-16445.
inline Extended Extended::Compose(const ExtendedParts& parts) {
  std::uint64_t significand = parts.significand;
  int biased = 0;
  if (significand != 0) {
    biased = parts.exponent + 63 + 16383;
    if (biased <= 0) {
      significand >>= 1 - biased;
      biased = 0;
    }
  }
  const unsigned top = static_cast<unsigned>(biased) | (parts.negative ? 0x8000u : 0u);
  return FromWords(significand, static_cast<std::uint16_t>(top));
}

// The core's own correctly rounded exponential and cosine (model/exponential.h,
// model/cosine.h): integer arithmetic, the same bits on every platform.
// The usual arguments inline, read straight from the x87 layout (a subnormal or zero argument,
// with a biased exponent of 0, lies outside the fast path's range); the rest out of line, from
// the same two words.
[[gnu::cold, gnu::noinline]] inline Extended ExpOutOfLine(std::uint64_t significand,
                                                          std::uint16_t top) {
  const FunctionResult result = RoundedExp(Decompose(Extended::FromWords(significand, top)));
  if (result.overflow) throw OverflowError();
  return Extended::Compose(result.value);
}
[[gnu::always_inline]] inline Extended Exp(Extended x) {
  std::uint64_t significand;
  std::uint16_t top;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&top, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  ExtendedParts value;
  if (exponential_detail::FastNormalExp((top >> 15) != 0, significand, (top & 0x7fff) - 16383 - 63,
                                        value)) [[likely]]
    return Extended::ComposeNormal(value.significand, value.exponent);
  return ExpOutOfLine(significand, top);
}
inline Extended Cos(Extended x) { return Extended::Compose(RoundedCos(Decompose(x))); }

// The study's further functions, with the floating-point unit's faults: the root of a negative
// number and the arcsine beyond [-1, 1] are invalid, the logarithm of 0 divides by zero.
inline Extended Sqrt(Extended x) { return Extended::Checked(std::sqrt(x.value_)); }
// The arcsine is the core's own too (model/arcsine.h).
inline Extended Asin(Extended x) {
  if (!(x.value_ >= -1.0L && x.value_ <= 1.0L)) [[unlikely]]
    throw InvalidOperationError();
  return Extended::Compose(RoundedAsin(Decompose(x)));
}
inline Extended Log(Extended x) {
  if (x.value_ == 0.0L) [[unlikely]]
    throw DivisionByZeroError();
  return Extended::Checked(std::log(x.value_));
}

// The one place an extended value becomes a double: where it is stored, passed or returned.
// Rounds to nearest; a value beyond the double range throws OverflowError.
inline double ToDouble(Extended x) {
  const double stored = static_cast<double>(x.value_);
  if (std::isinf(stored)) [[unlikely]]
    throw OverflowError();
  return stored;
}

// Read from the x87 layout: 64 significand bits with an explicit integer bit, then the sign and
// a 15-bit exponent biased by 16383; subnormals have a biased exponent of 0.
inline ExtendedParts Decompose(Extended x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x.value_, sizeof bytes);
  ExtendedParts parts;
  std::memcpy(&parts.significand, bytes, 8);
  const unsigned top = static_cast<unsigned>(bytes[9]) << 8 | bytes[8];
  parts.negative = (top & 0x8000u) != 0;
  const int biased = static_cast<int>(top & 0x7fffu);
  if (parts.significand == 0) return ExtendedParts{parts.negative, 0, 0};
  parts.exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  while (!(parts.significand >> 63)) {  // only subnormals
    parts.significand <<= 1;
    --parts.exponent;
  }
  return parts;
}

}  // namespace caldeor
