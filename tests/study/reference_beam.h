// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <functional>

#include "model/parameters.h"

// An independent account of the beam for the tests, in plain long double: the profile written
// out again, roots by plain bisection and integrals by adaptive Simpson, none of it shared with
// the study's Newton steps and Gauss panels.
struct ReferenceBeam {
  ModelParameters p;
  long double P = 1;   // atm
  long double z0 = 0;  // m
  long double C = 1;   // the beam's invariant n cos(angle)

  long double A() const { return p.a * P + p.b * P * P; }
  long double Temperature(long double z) const {
    const long double s = z + z0;
    return (p.hAa * std::exp(-s / p.hDa) + p.T0) + p.hAb * std::exp(-s / p.hDb);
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

  // Horizontal distance between heights a < b, z = base + u^2 with base <= a.
  long double Distance(long double base, long double a, long double b) const {
    const auto f = [&](long double u) -> long double {
      const long double e = Excess(base + u * u);
      if (!(e > 0)) return 0;
      return 2 * C * u / std::sqrt(e * (e + 2 * C));
    };
    return Simpson(f, std::sqrt(a - base), std::sqrt(b - base), 1e-13L);
  }

  static long double Simpson(const std::function<long double(long double)>& f, long double a,
                             long double b, long double tolerance) {
    const long double m = (a + b) / 2;
    const long double fa = f(a), fm = f(m), fb = f(b);
    const long double whole = (b - a) / 6 * (fa + 4 * fm + fb);
    return Refine(f, a, b, fa, fm, fb, whole, tolerance * std::fabs(whole) + 1e-300L, 60);
  }

 private:
  static long double Refine(const std::function<long double(long double)>& f, long double a,
                            long double b, long double fa, long double fm, long double fb,
                            long double whole, long double tolerance, int depth) {
    const long double m = (a + b) / 2;
    const long double lm = (a + m) / 2, rm = (m + b) / 2;
    const long double flm = f(lm), frm = f(rm);
    const long double left = (m - a) / 6 * (fa + 4 * flm + fm);
    const long double right = (b - m) / 6 * (fm + 4 * frm + fb);
    const long double sum = left + right;
    if (depth <= 0 || std::fabs(sum - whole) <= 15 * tolerance) return sum + (sum - whole) / 15;
    return Refine(f, a, m, fa, flm, fm, left, tolerance / 2, depth - 1) +
           Refine(f, m, b, fm, frm, fb, right, tolerance / 2, depth - 1);
  }
};
