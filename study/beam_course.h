// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/optical.h"
#include "study/beam_shape.h"

namespace caldeor {

// Where a beam of a given verdict goes, the one account the study's cases and the eye's rays
// share: the turning point of a "wall" beam, the floor distance of a "Floor" one, and where it
// meets a wall at a given distance.
//   FollowBeam(shape, Floor, 0.005, 10) -> {floorDistance 0.73..., wall: reaches the floor first}
struct BeamCourse {
  std::optional<double> turningHeight;    // m, wall only, kept inside [0, h]
  std::optional<double> turningDistance;  // m from the source to the turning point, wall only
  std::optional<double> floorDistance;    // m from the source to the floor, Floor only
  std::optional<Extended> wallHeight;     // m, when a wall was given and the beam meets it
  bool reachesFloorFirst = false;         // when a wall was given
};

BeamCourse FollowBeam(const BeamShape& shape, BeamOutcome outcome, double h,
                      std::optional<double> wallDistance);

}  // namespace caldeor
