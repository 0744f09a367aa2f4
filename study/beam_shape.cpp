// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/beam_shape.h"

#include "study/turning_point.h"

namespace caldeor {

namespace {

// The centre of the substitution for a stretch that ends at zLow: zLow itself when the index
// reaches C there, else the height below where it would, looked for no deeper than `depth`
// (below that the integrand is smooth over the stretch and any centre serves).
Extended BaseBelow(const IndexProfile& profile, Extended zLow, Extended depth) {
  if (!(profile.Excess(zLow) > 0)) return zLow;
  // A turning point found to the last bits may leave a rounding's worth of excess. It must stay
  // the centre itself: a centre a few units below it would put the square-root singularity at
  // the stretch's lower end, where the quadrature cannot see it, and lose sqrt(gap) of distance.
  const Extended magnitude = zLow < 0 ? -zLow : zLow;
  const Extended nearBelow = zLow - (magnitude + profile.Scale()) * Extended::Scaled(1, -60);
  if (!(profile.Excess(nearBelow) > 0)) return zLow;
  const Extended lo = zLow - depth;
  if (!(profile.Excess(lo) < 0)) return lo;
  return ExcessRoot(profile, lo, zLow);
}

// How deep below the floor to look: within a few decay heights the exponentials stay far from
// overflowing wherever the Run's own profile did not.
Extended SearchDepth(const IndexProfile& profile, Extended h) {
  const Extended decay = profile.Scale() * 16;
  return decay < h ? decay : h;
}

}  // namespace

BeamShape::BeamShape(const IndexProfile& profile, double h, double nh, BeamOutcome outcome)
    : profile_(profile),
      h_(h),
      outcome_(outcome),
      falling_(profile, Extended(h), Extended(h), Extended(h)) {
  if (outcome == BeamOutcome::Wall) {
    zLow_ = TurningHeight(profile, h, nh);
  } else if (profile.Excess(0) < 0) {
    // The verdict compares with ns, taken at the surface temperature, while the profile at the
    // floor lies a hair off it; where the two disagree the beam grazes the floor.
    zLow_ = profile.Excess(h_) > 0 ? ExcessRoot(profile, 0, h_) : h_;
  } else {
    zLow_ = 0;
  }
  zBase_ = BaseBelow(profile, zLow_, SearchDepth(profile, h_));
  falling_ = BeamBranch(profile, zBase_, zLow_, h_);
  if (outcome == BeamOutcome::Wall && !(profile.Excess(zLow_) > 0) && zLow_ == h_ &&
      !(profile.Excess(h_) == 0)) {
    // C at or above the index at h: the beam starts level and turns where it starts, and rises
    // only if the index somewhere above reaches C.
    if (!(profile.ExcessAloft() > 0)) {
      level_ = true;
      return;
    }
    Extended step = profile.Scale();
    Extended top = h_ + step;
    for (int i = 0; i < 64 && !(profile.Excess(top) > 0); ++i) {
      step = step * 2;
      top = h_ + step;
    }
    if (!(profile.Excess(top) > 0)) {
      level_ = true;
      return;
    }
    zBase_ = ExcessRoot(profile, h_, top);
    zLow_ = zBase_;
  }
}

BeamBranch BeamShape::Rising(Extended reach) const {
  Extended top = h_ > zLow_ ? h_ : zLow_ + profile_.Scale();
  BeamBranch rising(profile_, zBase_, zLow_, top);
  for (int i = 0; i < 64 && rising.Distance() < reach; ++i) {
    top = zLow_ + (top - zLow_) * 4;
    rising = BeamBranch(profile_, zBase_, zLow_, top);
  }
  return rising;
}

std::optional<Extended> BeamShape::HeightAtDistance(Extended D) const {
  if (level_) return h_;
  const Extended falling = falling_.Distance();
  if (!(D > falling)) return falling_.HeightAt(falling - D);
  if (outcome_ == BeamOutcome::Floor) return std::nullopt;
  const Extended reach = D - falling;
  const BeamBranch rising = Rising(reach);
  if (!(reach > rising.Distance())) return rising.HeightAt(reach);
  return StraightOn(rising, reach);
}

Extended BeamShape::StraightOn(const BeamBranch& stretch, Extended reach) const {
  // A wall further than the stretch reaches, however far up it was taken: up there the
  // exponentials have died out and the beam goes on straight, at its slope at the top.
  const IndexProfile::Sample top = profile_.At(stretch.To());
  if (!(top.excess > 0)) return stretch.To();
  const Extended slope = Sqrt(top.excess * (top.excess + profile_.C() * 2)) / profile_.C();
  return stretch.To() + (reach - stretch.Distance()) * slope;
}

BeamBranch BeamShape::Climbing(Extended reach) const {
  Extended step = profile_.Scale();
  BeamBranch climbing(profile_, zBase_, h_, h_ + step);
  for (int i = 0; i < 64 && climbing.Distance() < reach; ++i) {
    step = step * 4;
    climbing = BeamBranch(profile_, zBase_, h_, h_ + step);
  }
  return climbing;
}

Extended BeamShape::ClimbingHeightAt(Extended D) const {
  const BeamBranch climbing = Climbing(D);
  if (!(D > climbing.Distance())) return climbing.HeightAt(D);
  return StraightOn(climbing, D);
}

}  // namespace caldeor
