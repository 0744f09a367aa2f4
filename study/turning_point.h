// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended.h"
#include "study/index_profile.h"

namespace caldeor {

// Where the profile's excess n(z) - C crosses zero between lo and hi (m), given that it is
// negative at lo and positive at hi: Newton's method kept inside a shrinking bracket, carried
// on until the height no longer changes in extended precision, so the crossing is found to the
// last digits (the distance to a turning point is as sensitive as the square root of its error).
Extended ExcessRoot(const IndexProfile& profile, Extended lo, Extended hi);

// The height in [0, h] where the beam of a "wall" verdict turns: where the index equals C.
// It is h when C >= nh (a horizontal beam turns where it starts) and 0 when the profile's
// index at the floor already reaches C.
Extended TurningHeight(const IndexProfile& profile, double h, double nh);

}  // namespace caldeor
