// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "model/extended.h"
#include "model/optical.h"
#include "study/beam_branch.h"
#include "study/index_profile.h"

namespace caldeor {

// The geometry of one beam: where its falling stretch ends (the floor, or the turning height)
// and the point the integral's substitution is centred on. The rising stretch after a turn is
// the falling one mirrored, continued above the starting height when a wall lies further away.
//   BeamShape(profile, 0.005, nh, Wall).Falling().Distance() -> the distance to the turning point
class BeamShape {
 public:
  BeamShape(const IndexProfile& profile, double h, double nh, BeamOutcome outcome);

  Extended LowEnd() const { return zLow_; }  // the turning height (wall) or the floor (Floor), m
  const BeamBranch& Falling() const { return falling_; }

  // A level beam in air whose index nowhere above reaches C: it neither falls nor rises.
  bool Level() const { return level_; }

  // The rising stretch from the low end up to at least the height where it has covered the
  // horizontal distance `reach` (m), or up to h when that is further. Wall outcome only.
  BeamBranch Rising(Extended reach) const;

  // The beam's height at the horizontal distance D from the source; none when it reaches the
  // floor first.
  std::optional<Extended> HeightAtDistance(Extended D) const;

  // The beam that leaves h upward with the same invariant (an angle above the horizontal): the
  // stretch from h up to at least where it has covered `reach`, and its height at a distance.
  // Only where the index at h exceeds C.
  BeamBranch Climbing(Extended reach) const;
  Extended ClimbingHeightAt(Extended D) const;

  // The centre of the integrals' substitution: the turning point, or a height below the low end
  // where the index would equal C.
  Extended Base() const { return zBase_; }
  const IndexProfile& Profile() const { return profile_; }

 private:
  const IndexProfile& profile_;
  Extended h_;
  BeamOutcome outcome_;
  Extended zLow_;
  Extended zBase_;
  bool level_ = false;
  BeamBranch falling_;

  // Beyond the top of a stretch that could not be taken high enough the beam goes on straight.
  Extended StraightOn(const BeamBranch& stretch, Extended reach) const;
};

}  // namespace caldeor
