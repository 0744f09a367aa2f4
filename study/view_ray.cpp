// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/view_ray.h"

#include <cmath>
#include <exception>
#include <numbers>

#include "study/beam_course.h"
#include "study/gauss_legendre.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

// The integral of g over z in [lo, hi] taken in u = sqrt(z - base), as the distance is, so
// that g may carry the distance's own 1/sqrt singularity at a turning point at base. g(u, z)
// returns the integrand times dz/du. The panels are the distance's: a fraction of the profile's
// decay height at lo, four times as wide each time.
template <class G>
Extended IntegrateFromBase(const IndexProfile& profile, Extended base, Extended lo, Extended hi,
                           const G& g) {
  if (!(hi > lo)) return 0;
  Extended sum = 0;
  Extended width = profile.Scale() / 2;
  Extended lowZ = lo;
  for (int panel = 0; panel < 64; ++panel) {
    Extended highZ = lowZ + width;
    const bool last = !(highZ < hi) || panel == 63;
    if (last) highZ = hi;
    const Extended lowU = Sqrt(lowZ - base);
    const Extended highU = Sqrt(highZ - base);
    const Extended mid = (lowU + highU) / 2;
    const Extended half = (highU - lowU) / 2;
    Extended part = 0;
    for (const QuadratureNode& node : GaussLegendreNodes()) {
      const Extended u = mid + half * node.x;
      part = part + node.w * g(u, base + u * u);
    }
    sum = sum + part * half;
    if (last) break;
    lowZ = highZ;
    width = width * 4;
  }
  return sum;
}

// d/dC of the distance C / v dz from a to b (v = sqrt(n^2 - C^2)) with both ends held, in
// parts: regular + atLow / v(a) + atHigh / v(b). Near a turning point at base the integrand
// n^2 / v^3 is not integrable, so there (up to a decay height above it) the distance is taken
// as an integral over v instead, whose derivative
//   K = (1 - C^2 (n'^2 + n n'') / (n^2 n'^2)) / v
// carries only the distance's own singularity, plus the terms -C^2 / (v n n') at its ends.
struct Sensitivity {
  Extended regular = 0, atLow = 0, atHigh = 0;
};

Sensitivity DistanceSensitivity(const IndexProfile& profile, Extended base, Extended a,
                                Extended b) {
  Sensitivity s;
  if (!(b > a)) return s;
  const Extended C = profile.C();
  const auto v = [&](const IndexProfile::Bend& bend) {
    return Sqrt(bend.excess * (bend.excess + C * 2));
  };
  const auto end = [&](Extended z) {
    const IndexProfile::Bend bend = profile.BendAt(z);
    return C * C / (bend.index * bend.slope);
  };
  // Where the index changes on the scale of its decay height, the integral over v serves; in
  // air all but uniform its 1 / n'^2 would be noise, and there no ray turns anyway.
  const IndexProfile::Bend atBase = profile.BendAt(base);
  const bool turnsAtBase = atBase.slope * profile.Scale() > Extended::Scaled(1, -33);
  Extended m = a;
  if (turnsAtBase) {
    const Extended split = base + profile.Scale();
    m = split < a ? a : split > b ? b : split;
  }
  if (m > a) {
    s.regular = s.regular + IntegrateFromBase(profile, base, a, m, [&](Extended u, Extended z) {
                  const IndexProfile::Bend bend = profile.BendAt(z);
                  if (!(bend.excess > 0)) return Extended(0);
                  const Extended nn = bend.index * bend.slope;
                  const Extended bracket =
                      1 - C * C * (bend.slope * bend.slope + bend.index * bend.curvature) / (nn * nn);
                  return bracket * u * 2 / v(bend);
                });
    s.atLow = end(a);
    if (m == b) {
      s.atHigh = -end(b);
    } else {
      s.regular = s.regular - end(m) / v(profile.BendAt(m));
    }
  }
  if (b > m) {
    s.regular = s.regular + IntegrateFromBase(profile, base, m, b, [&](Extended u, Extended z) {
                  const IndexProfile::Bend bend = profile.BendAt(z);
                  if (!(bend.excess > 0)) return Extended(0);
                  const Extended w = v(bend);
                  return bend.index * bend.index * u * 2 / (w * w * w);
                });
  }
  return s;
}

Extended SpeedAt(const IndexProfile& profile, Extended z) {  // v = sqrt(n^2 - C^2)
  const Extended excess = profile.Excess(z);
  if (!(excess > 0)) return 0;
  return Sqrt(excess * (excess + profile.C() * 2));
}

}  // namespace

RayAir CaseAir(const BeamConditions& conditions, const ModelParameters& parameters) {
  if (conditions.failure) std::rethrow_exception(conditions.failure);
  RayAir air;
  air.h = conditions.h;
  air.nh = conditions.nh;
  air.ns = conditions.ns;
  air.profile = [parameters, P = conditions.P, z0 = conditions.z0](Extended C) {
    return IndexProfile(parameters, P, z0, C);
  };
  return air;
}

RayAir ExponentialAir(double h, Extended nAloft, Extended depth, Extended decay) {
  RayAir air;
  air.h = h;
  air.nh = ToDouble(nAloft - depth * Exp(-Extended(h) / decay));
  air.ns = ToDouble(nAloft - depth);
  air.profile = [=](Extended C) { return IndexProfile::Exponential(nAloft, depth, decay, C); };
  return air;
}

RayAir LinearAir(double h, Extended nFloor, Extended gradient) {
  RayAir air;
  air.h = h;
  air.nh = ToDouble(nFloor + gradient * h);
  air.ns = ToDouble(nFloor);
  air.profile = [=](Extended C) { return IndexProfile::Linear(nFloor, gradient, Extended(h), C); };
  return air;
}

double AcceptRayAngle(double angle) {
  // The double nearest pi/2 lies below it, so every angle up to it is inside.
  constexpr double kQuarterTurn = std::numbers::pi / 2;
  if (!(std::fabs(angle) <= kQuarterTurn)) throw RayAngleError();
  return angle;
}

RayCourse::RayCourse(const RayAir& air, double angle)
    : angle_(AcceptRayAngle(angle)),
      h_(air.h),
      nh_(air.nh),
      C_(Extended(air.nh) * BeamCosine(angle)),
      outcome_(DecideBeam(air.nh, BeamCosine(angle), air.ns)),
      profile_(air.profile(C_)),
      shape_(profile_, air.h, air.nh, outcome_),
      climbs_(angle < 0 && profile_.Excess(air.h) > 0) {}

std::optional<Extended> RayCourse::HeightAt(Extended x) const {
  if (climbs_) return shape_.ClimbingHeightAt(x);
  return shape_.HeightAtDistance(x);
}

Extended RayCourse::HeightSensitivity(Extended D, Extended z) const {
  // The wall's height z solves X(z, C) = D, so dz/dangle = -(dX/dC) (dC/dangle) / (dX/dz) with
  // dX/dz = +-C / v(z); the parts of dX/dC that carry 1/v(z) are multiplied out.
  const Extended dC = -(Extended(nh_) * GrazingFactor()) * Extended(std::sin(angle_));
  const IndexProfile& profile = shape_.Profile();
  const Extended C = profile.C();
  const Extended base = shape_.Base();
  const Extended h = h_;
  const Extended vz = SpeedAt(profile, z);
  const Extended vh = SpeedAt(profile, h);
  const auto over = [](Extended part, Extended speed) {
    return speed > 0 ? part / speed : Extended(0);
  };
  Extended dz = 0;  // dz/dangle
  if (climbs_) {
    const Sensitivity s = DistanceSensitivity(profile, base, h, z);
    dz = -(dC / C) * ((s.regular + over(s.atLow, vh)) * vz + s.atHigh);
  } else if (outcome_ == BeamOutcome::Floor || !(D > shape_.Falling().Distance())) {
    const Sensitivity s = DistanceSensitivity(profile, base, z, h);
    dz = (dC / C) * (s.regular * vz + s.atLow + over(s.atHigh, vh) * vz);
  } else {
    const Extended low = shape_.LowEnd();
    const Sensitivity toEye = DistanceSensitivity(profile, base, low, h);
    const Sensitivity toWall = DistanceSensitivity(profile, base, low, z);
    // At a turning point (the substitution's centre) v is 0 and the ends' terms drop out,
    // whatever rounding's worth of excess the root leaves there.
    const Extended atLow =
        low == base ? Extended(0) : over(toEye.atLow + toWall.atLow, SpeedAt(profile, low));
    dz = -(dC / C) *
         ((toEye.regular + over(toEye.atHigh, vh) + toWall.regular + atLow) * vz + toWall.atHigh);
  }
  return -dz;
}

ViewRay TraceRay(const RayAir& air, double angle, std::optional<double> wallDistance) {
  if (wallDistance) AcceptWallDistance(*wallDistance);
  const RayCourse course(air, angle);
  ViewRay ray;
  ray.angle = angle;
  std::optional<Extended> wallHeight;
  if (course.Climbs()) {
    if (wallDistance) wallHeight = course.HeightAt(*wallDistance);
  } else {
    const BeamCourse beam = FollowBeam(course.Shape(), course.Outcome(), air.h, wallDistance);
    ray.turningHeight = beam.turningHeight;
    ray.turningDistance = beam.turningDistance;
    ray.floorDistance = beam.floorDistance;
    wallHeight = beam.wallHeight;
    if (!wallDistance && course.Outcome() == BeamOutcome::Floor) ray.meets = RayEnd::Floor;
  }
  if (wallDistance) {
    ray.meets = wallHeight ? RayEnd::Wall : RayEnd::Floor;
    if (wallHeight) {
      ray.wallHeight = ToDouble(*wallHeight);
      if (*wallDistance > 0) {
        if (course.Shape().Level()) {
          const double c = std::cos(angle);
          ray.verticalScale = 1 / (c * c);
        } else {
          ray.verticalScale =
              ToDouble(course.HeightSensitivity(*wallDistance, *wallHeight) / *wallDistance);
        }
      }
    }
  }
  return ray;
}

std::vector<PathPoint> RayPath(const RayAir& air, double angle, double xEnd, int points) {
  const RayCourse course(air, angle);
  Extended end = xEnd;
  const bool floorFirst = !course.Climbs() && course.Outcome() == BeamOutcome::Floor &&
                          course.Shape().Falling().Distance() < end;
  if (floorFirst) end = course.Shape().Falling().Distance();
  std::vector<PathPoint> path;
  for (int i = 0; i <= points; ++i) {
    const Extended x = i == points ? end : end * (Extended(i) / points);
    const std::optional<Extended> z = course.HeightAt(x);
    path.push_back({ToDouble(x), z ? ToDouble(*z) : 0.0});
  }
  if (floorFirst) path.back().z = 0;
  return path;
}

}  // namespace caldeor
