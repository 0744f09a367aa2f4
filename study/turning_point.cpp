// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/turning_point.h"

namespace caldeor {

Extended ExcessRoot(const IndexProfile& profile, Extended lo, Extended hi) {
  // Start from the end where the excess is nearer zero: the turning point of a nearly level
  // beam lies close to its height, that of a steep one close to the floor.
  const Extended atLo = profile.Excess(lo);
  const Extended atHi = profile.Excess(hi);
  Extended z = (-atLo < atHi) ? lo : hi;
  for (int step = 0; step < 200; ++step) {
    const IndexProfile::Sample s = profile.At(z);
    if (s.excess == 0) return z;
    if (s.excess < 0) {
      lo = z;
    } else {
      hi = z;
    }
    if (!(s.slope == 0)) {
      const Extended newton = z - s.excess / s.slope;
      if (newton == z) return z;
      if (newton > lo && newton < hi) {
        z = newton;
        continue;
      }
    }
    // A step that would leave the bracket, or a level profile, takes the midpoint instead; a
    // bracket of two neighbouring values is as far as extended precision goes.
    const Extended mid = (lo + hi) / 2;
    if (mid == lo || mid == hi) return z;
    z = mid;
  }
  return z;
}

Extended TurningHeight(const IndexProfile& profile, double h, double nh) {
  if (profile.C() >= Extended(nh)) return h;
  if (!(profile.Excess(h) > 0)) return h;
  if (!(profile.Excess(0) < 0)) return 0;
  return ExcessRoot(profile, 0, h);
}

}  // namespace caldeor
