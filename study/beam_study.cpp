// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/beam_study.h"

#include <cmath>
#include <exception>

#include "commands/run_acceptance.h"
#include "model/extended.h"
#include "model/failure.h"
#include "model/thermal.h"
#include "study/beam_course.h"
#include "study/beam_shape.h"
#include "study/critical_angle.h"
#include "study/index_profile.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

// Turns a beam's inputs, given as text or as numbers, into study values in two stages.
// ConditionsOf accepts flux, height and pressure and computes what depends on them alone; AngleOf
// copies that result and adds one angle's verdict, margin and geometry, so one set of conditions
// can serve many angles. The Read overloads let both kinds of input share these templates. A
// failure among the indices or critical angles travels inside the conditions and is thrown once an
// angle has been accepted.
double Read(std::string_view text) { return ReadText(text); }
double Read(double value) { return ReadValue(value); }

template <class Input>
BeamConditions ConditionsOf(const Input& flux, const Input& height, const Input& pressure,
                            const ModelParameters& parameters, StudyScope scope) {
  const ThermalModel thermal(parameters);
  const OpticalModel optical(parameters);
  // The steps feed each other: z0 needs JQ, and Th needs both h and z0. A failure up to Th leaves
  // this function at once instead of being stored.
  BeamConditions c;
  // The Run's steps in the Run's order, so the first failure is the one a Run meets.
  c.JQ = AcceptFlux(Read(flux));
  c.Ts = thermal.SurfaceTemperature(c.JQ);
  c.h = AcceptHeight(Read(height));
  c.P = AcceptPressure(Read(pressure), parameters);
  c.z0 = thermal.ProfileOffset(c.JQ);
  c.Th = thermal.AirTemperature(c.h, c.z0);
  // A Run reads the angle before it computes the indices, so a failure from here on waits
  // for StudyAngle to read the angle first.
  try {
    c.nh = optical.RefractiveIndex(c.Th, c.P);
    c.ns = optical.RefractiveIndex(c.Ts, c.P);
    if (!scope.criticalAngles) return c;
    if (scope.criticalGridAngle) {
      const std::optional<int> k = CriticalGridStep(c.nh, c.ns);
      // k counts steps of 1E-5 rad, so k = 250 stands for 0.0025; without a k the field stays
      // empty.
      if (k) c.criticalGridAngle = GridAngle(*k).Teta;
    }
    c.criticalAngle = CriticalAngle(c.nh, c.ns);
  } catch (const Failure&) {
    // The pointer keeps the concrete exception type, and the same conditions can raise it again
    // for each angle tried.
    c.failure = std::current_exception();
  }
  return c;
}

template <class Input>
BeamStudy AngleOf(const BeamConditions& conditions, const Input& angle,
                  const ModelParameters& parameters, std::optional<double> wallDistance,
                  StudyScope scope) {
  BeamStudy study;
  study.conditions = conditions;
  study.Teta = AcceptAngle(Read(angle));
  // Must come before nh and ns are used, since they may still be zero when a failure is stored.
  if (conditions.failure) std::rethrow_exception(conditions.failure);
  const BeamConditions& c = conditions;
  study.CosK = BeamCosine(study.Teta);
  study.outcome = DecideBeam(c.nh, study.CosK, c.ns);
  // Positive for a beam steeper than the critical angle: 0.003 against 0.0025 gives 0.0005.
  // Without the search criticalAngle is 0 and the difference would merely repeat Teta.
  if (scope.criticalAngles) study.margin = ToDouble(Extended(study.Teta) - c.criticalAngle);
  if (wallDistance) AcceptWallDistance(*wallDistance);
  study.wallDistance = wallDistance;
  if (!scope.beamShape && !wallDistance) return study;

  // The shape keeps a reference to this profile, so the profile has to be declared first and
  // outlive it.
  const IndexProfile profile(parameters, c.P, c.z0, Extended(c.nh) * study.CosK);
  const BeamShape shape(profile, c.h, c.nh, study.outcome);
  // A wall distance is certain here, because the return above has taken the case with neither
  // shape nor wall.
  if (!scope.beamShape) {
    // the wall's height alone, as FollowBeam finds it
    const std::optional<Extended> z = shape.HeightAtDistance(*wallDistance);
    study.wall = z ? WallMeeting{false, ToDouble(*z)} : WallMeeting{true, 0};
    return study;
  }
  const BeamCourse course = FollowBeam(shape, study.outcome, c.h, wallDistance);
  study.turningHeight = course.turningHeight;
  study.turningDistance = course.turningDistance;
  study.floorDistance = course.floorDistance;
  if (wallDistance) {
    study.wall = course.wallHeight ? WallMeeting{false, ToDouble(*course.wallHeight)}
                                   : WallMeeting{true, 0};
  }
  return study;
}

}  // namespace

BeamConditions StudyConditions(std::string_view flux, std::string_view height,
                               std::string_view pressure, const ModelParameters& parameters,
                               StudyScope scope) {
  return ConditionsOf(flux, height, pressure, parameters, scope);
}

BeamConditions StudyConditions(double flux, double height, double pressure,
                               const ModelParameters& parameters, StudyScope scope) {
  return ConditionsOf(flux, height, pressure, parameters, scope);
}

BeamStudy StudyAngle(const BeamConditions& conditions, std::string_view angle,
                     const ModelParameters& parameters, std::optional<double> wallDistance,
                     StudyScope scope) {
  return AngleOf(conditions, angle, parameters, wallDistance, scope);
}

BeamStudy StudyAngle(const BeamConditions& conditions, double angle,
                     const ModelParameters& parameters, std::optional<double> wallDistance,
                     StudyScope scope) {
  return AngleOf(conditions, angle, parameters, wallDistance, scope);
}

BeamStudy StudyCase(std::string_view flux, std::string_view height, std::string_view pressure,
                    std::string_view angle, const ModelParameters& parameters,
                    std::optional<double> wallDistance) {
  return StudyAngle(StudyConditions(flux, height, pressure, parameters), angle, parameters,
                    wallDistance);
}

}  // namespace caldeor
