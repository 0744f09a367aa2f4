// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "commands/run_inputs.h"

namespace caldeor {

// The angle at which a beam from height h stops turning back to the wall and reaches the floor,
// for the indices nh at h and ns at the floor that a Run stores.

// The angle a Run stores for the text of k * 1E-5 (k in 0 ... 5000), and its CosK: the text is
// FormatNumber(k / 100000) read back and accepted exactly as a Run reads Edit17.
//   GridAngle(200).Teta -> 0.002
struct StoredAngle {
  double Teta;  // rad
  double CosK;  // BeamCosine(Teta)
};
// kAngleMax in steps of 1E-5 rad: 5000.
inline constexpr int kAngleGridSteps = static_cast<int>(kAngleMax * kAngleSteps + 0.5);
const StoredAngle& GridAngle(int k);

// The smallest k whose stored angle gives "Floor", or none when 0.05 still gives "wall". A
// bisection over the verdict itself, which falls monotonically from wall to Floor: at most 13
// verdicts. CriticalGridStep(nh, nh) -> 1 (uniform air: a horizontal beam counts as wall).
std::optional<int> CriticalGridStep(double nh, double ns);

// The real angle theta at which nh cos(theta) (1 + 1e-14) = ns, with the verdict's own extended
// factor, in rad; 0 when ns >= nh (1 + 1e-14). Formed as 2 asin(sqrt(q / 2)) with
// q = 1 - cos(theta) = ((nh - ns) + nh e) / (nh (1 + e)), which has no cancellation, so the
// relative error stays near the extended precision even for the smallest angles.
double CriticalAngle(double nh, double ns);

}  // namespace caldeor
