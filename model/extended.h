#pragma once

#include <cmath>
#include <limits>

#include "model/failure.h"

// Extended: the 80-bit value every expression is evaluated in; each operation that faults throws
// at once, so a computation stops exactly where the floating-point unit would trap.
//   Extended(1) / 0.0 -> DivisionByZeroError;  Extended(0) / 0.0 -> InvalidOperationError;
//   Exp(Extended(12000)) -> OverflowError;       underflow and inexact results are silent.
// Values of this type are always finite: an infinite or NaN result never leaves an operation.

static_assert(std::numeric_limits<long double>::digits == 64,
              "Caldeor computes in the x87 80-bit extended type: long double must have a "
              "64-bit significand on this compiler and target");

class Extended {
 public:
  constexpr Extended(long double value = 0.0L) : value_(value) {}  // NOLINT: implicit on purpose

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
  friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }

  friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }
  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

 private:
  // Operands are finite, so a NaN result is an invalid operation and an infinite one an overflow.
  // One comparison on the hot path: it is false for NaN and for infinities alike.
  static Extended Checked(long double result) {
    if (!(std::fabs(result) <= std::numeric_limits<long double>::max())) [[unlikely]] {
      Fault(result);
    }
    return Extended(result);
  }
  [[noreturn, gnu::cold, gnu::noinline]] static void Fault(long double result) {
    if (std::isnan(result)) throw InvalidOperationError();
    throw OverflowError();
  }

  friend Extended Exp(Extended x);
  friend Extended Cos(Extended x);
  friend Extended Sqrt(Extended x);
  friend Extended Asin(Extended x);
  friend Extended Log(Extended x);

  long double value_;
};

// The extended-precision exponential and cosine.
inline Extended Exp(Extended x) { return Extended::Checked(std::exp(x.value_)); }
inline Extended Cos(Extended x) { return Extended::Checked(std::cos(x.value_)); }

// The study's further functions, with the floating-point unit's faults: the root of a negative
// number and the arcsine beyond [-1, 1] are invalid, the logarithm of 0 divides by zero.
inline Extended Sqrt(Extended x) { return Extended::Checked(std::sqrt(x.value_)); }
inline Extended Asin(Extended x) { return Extended::Checked(std::asin(x.value_)); }
inline Extended Log(Extended x) {
  if (x.value_ == 0.0L) [[unlikely]]
    throw DivisionByZeroError();
  return Extended::Checked(std::log(x.value_));
}

// The one place an extended value becomes a double: where it is stored, passed or returned.
// Rounds to nearest; a value beyond the double range throws OverflowError.
inline double ToDouble(Extended x) {
  const double stored = static_cast<double>(x.Value());
  if (std::isinf(stored)) [[unlikely]]
    throw OverflowError();
  return stored;
}
