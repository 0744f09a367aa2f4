// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <functional>

#include "model/parameters.h"

// An independent account of the beam for the tests, in plain long double: the profile written
// out again, roots by plain bisection and integrals by composite Simpson, none of it shared with
// the study's Newton steps and Gauss panels.
struct ReferenceBeam {
  caldeor::ModelParameters p;
  long double P = 1;   // atm
  long double z0 = 0;  // m
  long double C = 1;   // the beam's invariant n cos(angle)

  long double A() const { return p.a * P + p.b * P * P; }
  long double Temperature(long double z) const {
    const long double s = z + z0;
    return (p.hAa * Exp(-s / p.hDa) + p.T0) + p.hAb * Exp(-s / p.hDb);
  }
  long double Index(long double z) const { return 1 + A() / Temperature(z); }
  long double Excess(long double z) const { return A() / Temperature(z) - (C - 1); }

  // The root of the excess between lo (negative) and hi (positive), halved to the last bit.
  long double Root(long double lo, long double hi) const {
    for (int i = 0; i < 200; ++i) {
      const long double mid = (lo + hi) / 2;
      if (mid == lo || mid == hi) break;
      (Excess(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }

  // Horizontal distance from the turning point zt up to b.
  long double TurningDistance(long double zt, long double b) const { return Distance(zt, b, 8); }
  // Horizontal distance from the floor up to b, for a beam that reaches it.
  long double FloorDistance(long double b) const { return Distance(0, b, 40); }

  // Horizontal distance between heights a < b with z = a + u^2. Composite Simpson on intervals
  // that halve towards u = 0, where the integrand changes fastest when the beam grazes or turns
  // there, each with the same number of points however small it is; the last one by the
  // midpoint rule, which never samples u = 0, where the excess of a turning point is only the
  // noise of its bisection. At a turning point, that residual excess is also taken out
  // everywhere, so it cannot put a 1/sqrt spike next to u = 0.
  long double Distance(long double a, long double b, int levels) const {
    const long double residual = Excess(a) < 0 ? Excess(a) : 0;
    const auto f = [&](long double u) -> long double {
      const long double e = Excess(a + u * u) - residual;
      if (!(e > 0)) return 0;
      return 2 * C * u / std::sqrt(e * (e + 2 * C));
    };
    const long double ub = std::sqrt(b - a);
    long double sum = 0;
    long double high = ub;
    for (int level = 1; level < levels; ++level) {
      const long double low = ub * std::ldexp(1.0L, -level);
      sum += Simpson(f, low, high, 64);
      high = low;
    }
    const int points = 64;
    for (int i = 0; i < points; ++i) sum += f(high * (i + 0.5L) / points) * high / points;
    return sum;
  }

  // e^x to the last bits of long double wherever it is: e^x = 2^k e^r, r = x - k ln 2 with ln 2
  // in two parts (the first of 33 bits, so that k times it is exact), e^r by its Taylor series.
  // The C library's expl will not do: musl's (emscripten's) is its double exp where long double
  // has 113 bits, and that rounding shows near a turning point.
  static long double Exp(long double x) {
    const long double ln2High = 0x1.62e42fefp-1L;
    const long double ln2Low = 7.440617110012396716130156807550013436026e-11L;  // mpmath
    const long double k = std::nearbyint(x / (ln2High + ln2Low));
    const long double r = (x - k * ln2High) - k * ln2Low;
    long double sum = 1;
    for (int n = 40; n >= 1; --n) sum = 1 + sum * r / n;
    return std::ldexp(sum, static_cast<int>(k));
  }

  static long double Simpson(const std::function<long double(long double)>& f, long double a,
                             long double b, int intervals) {
    const long double step = (b - a) / intervals;
    long double sum = f(a) + f(b);
    for (int i = 1; i < intervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(a + step * i);
    return sum * step / 3;
  }
};
