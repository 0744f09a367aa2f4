// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "model/failure.h"
#include "model/optical.h"
#include "model/parameters.h"

namespace caldeor {

// The beam studied beyond the window's one word. A case is four texts, read with "." as the
// separator and accepted exactly as a Run accepts them, so every stored value below is bit for
// bit what a Run stores for the same texts. Failures are the Run's own (ConversionError and
// the arithmetic failures), with the same messages.

// What depends on flux, height and pressure only: everything a sweep over angles shares.
struct BeamConditions {
  double JQ = 0;  // accepted heat flux, W/m^2
  double h = 0;   // accepted beam height, m
  double P = 0;   // accepted pressure, atm
  double z0 = 0;  // profile offset of the run, m (ProfileOffset(JQ))
  double Ts = 0;  // surface temperature, K
  double Th = 0;  // air temperature at h, K
  double nh = 0;  // refractive index at h
  double ns = 0;  // refractive index at the floor
  // The stored angle of the smallest k in 0 ... 5000 whose text k*1E-5 a Run turns into "Floor";
  // none when 0.05 still gives "wall".
  std::optional<double> criticalGridAngle;  // rad
  double criticalAngle = 0;  // rad: nh cos(theta) (1 + 1e-14) = ns; 0 when ns >= nh (1 + 1e-14)
  // A failure met after the pressure was read: a Run reads the angle before it computes the
  // indices, so StudyAngle reads the angle first (its ConversionError wins) and then throws this.
  // The values above it are then zero.
  std::exception_ptr failure;
};

// What a study computes beyond a Run's own values (Ts, Th, nh, ns, the outcome). A caller that
// needs only those skips the critical angles' searches and the beam's shape, whose values are
// then left as they start (none, 0). A wall distance always takes the shape.
struct StudyScope {
  bool criticalAngles = true;  // criticalGridAngle, criticalAngle and the margin
  // criticalGridAngle's search alone, where criticalAngles is set: a caller that needs only
  // criticalAngle (a fit to critical angles) skips its 13 verdicts, which never fail once the
  // indices are computed.
  bool criticalGridAngle = true;
  bool beamShape = true;       // turning height and distance, floor distance
};

// Reads and accepts flux, height and pressure in the Run's order and computes the above.
// StudyConditions("500", "0.005", "1", defaults).Ts -> 500.6300... K. The numbers' overload
// reads each as the text RoundTripText writes for it (study/text_reading.h's ReadValue).
BeamConditions StudyConditions(std::string_view flux, std::string_view height,
                               std::string_view pressure, const ModelParameters& parameters,
                               StudyScope scope = {});
BeamConditions StudyConditions(double flux, double height, double pressure,
                               const ModelParameters& parameters, StudyScope scope = {});

// Where the beam meets a wall at a given distance: at a height, or not at all when it reaches
// the floor first.
struct WallMeeting {
  bool reachesFloorFirst = false;
  double height = 0;  // m, when it meets the wall
};

// One angle on top of its conditions.
struct BeamStudy {
  BeamConditions conditions;
  double Teta = 0;  // accepted angle, rad
  double CosK = 0;  // cos(Teta) (1 + 1e-14), as a Run stores it
  BeamOutcome outcome = BeamOutcome::Wall;
  double margin = 0;                      // Teta - criticalAngle, rad
  std::optional<double> turningHeight;    // m, wall only
  std::optional<double> turningDistance;  // m from the source to the turning point, wall only
  std::optional<double> floorDistance;    // m from the source to the floor, Floor only
  std::optional<WallMeeting> wall;        // when a wall distance was given
  std::optional<double> wallDistance;     // m, as given
};

// The angle text read and accepted as a Run reads it, then every study value. A wall distance
// is taken by the wall's rule (study/wall_distance.h).
BeamStudy StudyAngle(const BeamConditions& conditions, std::string_view angle,
                     const ModelParameters& parameters,
                     std::optional<double> wallDistance = std::nullopt, StudyScope scope = {});
BeamStudy StudyAngle(const BeamConditions& conditions, double angle,
                     const ModelParameters& parameters,
                     std::optional<double> wallDistance = std::nullopt, StudyScope scope = {});

// StudyConditions then StudyAngle.
BeamStudy StudyCase(std::string_view flux, std::string_view height, std::string_view pressure,
                    std::string_view angle, const ModelParameters& parameters,
                    std::optional<double> wallDistance = std::nullopt);

struct PathPoint {
  double x = 0;  // m from the source, along the floor
  double z = 0;  // m above the floor
};

// Points along the beam for plotting, dense where it bends: from the source to the floor, or
// through the turning point back up to the starting height, or to the wall when one is given.
std::vector<PathPoint> BeamPath(const BeamStudy& study, const ModelParameters& parameters);

}  // namespace caldeor
