// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/failure.h"
#include "model/optical.h"
#include "model/parameters.h"
#include "study/beam_shape.h"
#include "study/beam_study.h"
#include "study/index_profile.h"

namespace caldeor {

// What an eye at the beam's height sees along one ray: the ray leaves the eye at an exact
// angle, any double in (-pi/2, pi/2) rad below the horizontal (negative: upward), neither
// clamped nor quantised as the window's Teta is. A downward ray turns back up exactly when the
// Run's verdict for its cosine is "wall" (nh BeamCosine(angle) against ns), and then goes where
// the study's beam of that verdict goes; a level or upward ray rises from the eye.
//   TraceRay(CaseAir(StudyConditions("500", "0.005", "1", p), p), 0.002, 10.0).meets -> Wall

// The air the rays cross: the eye's height, the two indices the verdict compares and the index
// profile for a ray's invariant C = nh BeamCosine(angle).
struct RayAir {
  double h = 0;   // m, the eye's height
  double nh = 0;  // index at the eye
  double ns = 0;  // index at the floor
  std::function<IndexProfile(Extended C)> profile;
};

// The air of a study case (rethrows the case's failure).
RayAir CaseAir(const BeamConditions& conditions, const ModelParameters& parameters);
// Air whose index has a closed form, for checks: nh and ns are the profile's, rounded.
//   n = nAloft - depth e^(-z / decay);  n = nFloor + gradient z.
RayAir ExponentialAir(double h, Extended nAloft, Extended depth, Extended decay);
RayAir LinearAir(double h, Extended nFloor, Extended gradient);

class RayAngleError : public Failure {
 public:
  RayAngleError() : Failure("the ray's angle must lie between -pi/2 and pi/2 rad") {}
};
// The angle itself when it lies strictly inside (-pi/2, pi/2); RayAngleError otherwise.
double AcceptRayAngle(double angle);

enum class RayEnd { Wall, Floor };

struct ViewRay {
  double angle = 0;             // rad below the horizontal, as given
  RayEnd meets = RayEnd::Wall;  // Floor when the ray reaches the floor before any wall
  std::optional<double> wallHeight;       // m, where it meets the wall
  std::optional<double> floorDistance;    // m from the eye, when the ray reaches the floor
  std::optional<double> turningHeight;    // m, when it turns back up
  std::optional<double> turningDistance;  // m from the eye to the turning point
  // -(d wallHeight / d angle) / D: 1 in uniform air at small angles, below 1 where the view is
  // squeezed, negative where it is upside down. Where the ray meets a wall at D > 0.
  std::optional<double> verticalScale;
};

// One ray's course through the air, for the ray and for the picture, which asks it for heights
// at many distances. Holds the ray's profile, so it stays where it was made.
class RayCourse {
 public:
  RayCourse(const RayAir& air, double angle);  // RayAngleError for an angle outside
  RayCourse(const RayCourse&) = delete;
  RayCourse& operator=(const RayCourse&) = delete;

  double Angle() const { return angle_; }
  double EyeHeight() const { return h_; }
  // The Run's verdict for the ray's cosine; what the ray does when it does not climb.
  BeamOutcome Outcome() const { return outcome_; }
  // The ray leaves the eye upward (an angle above the horizontal, where the index at the eye
  // exceeds the invariant): it rises all the way.
  bool Climbs() const { return climbs_; }
  const BeamShape& Shape() const { return shape_; }

  // The height at the horizontal distance x from the eye; none beyond the floor.
  std::optional<Extended> HeightAt(Extended x) const;
  // -(d height / d angle) at the distance D where the ray is at height z, m/rad.
  Extended HeightSensitivity(Extended D, Extended z) const;

 private:
  double angle_;
  double h_;
  double nh_;
  Extended C_;
  BeamOutcome outcome_;
  IndexProfile profile_;
  BeamShape shape_;
  bool climbs_;
};

// Points along the ray for drawing it, evenly from the eye to xEnd (m) or to the floor where it
// meets it first: points + 1 of them, the last on the floor when it ends there.
std::vector<PathPoint> RayPath(const RayAir& air, double angle, double xEnd, int points);

// The ray at angle with a wall at wallDistance (the wall's rule: 0 m or more), or none.
ViewRay TraceRay(const RayAir& air, double angle, std::optional<double> wallDistance);

}  // namespace caldeor
