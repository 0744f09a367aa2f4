// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace caldeor {

// The exponential and logarithm of doubles that the fit moves its parameters with, the same
// bits on every platform: the C libraries' own differ in last bits between glibc, musl and
// MinGW, and glibc's even between CPUs with and without fused multiply-adds.
//   FitExp(1) -> 0x1.5bf0a8b145769p+1 (e rounded);  FitLog(FitExp(0.5)) -> 0.5.

// e^x: the core's correctly rounded extended exponential, rounded to double; +inf beyond the
// doubles, 0 below them.
double FitExp(double x);

// For v > 0: the double y whose lower midpoint m- (half-way to the double below y) and upper
// midpoint m+ satisfy Exp(m-) <= v < Exp(m+), Exp the core's extended exponential (exact on
// the midpoints, which have 54 bits); so log v correctly rounded wherever v differs from those
// exponentials by more than their own rounding. For v within 2^-7 of 1, log(1 + (v - 1)) by its
// series in extended precision, rounded to double. NaN for v <= 0 or not finite.
double FitLog(double v);

}  // namespace caldeor
