// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/critical_angle_curve.h"

#include <algorithm>
#include <exception>

#include "commands/number_text.h"
#include "commands/run_acceptance.h"

namespace caldeor {

namespace {

CriticalAngleCurveStudy::Point StudyCurvePoint(int i, int intervals, std::string_view height,
                                               std::string_view pressure,
                                               const ModelParameters& parameters) {
  CriticalAngleCurveStudy::Point point;
  try {
    // The flux goes to the study as text, as a Run would read it from its box.
    const Extended flux = Extended(kFluxMax) * Extended(i) / Extended(intervals);
    point.conditions = StudyConditions(FormatNumber(flux, "."), height, pressure, parameters);
    // A failure after the pressure was read travels with the conditions.
    if (point.conditions.failure) std::rethrow_exception(point.conditions.failure);
  } catch (const Failure& failure) {
    point.failure = failure.Message();
  } catch (const std::exception& error) {
    point.failure = error.what();
  }
  return point;
}

}  // namespace

// The fluxes are independent of each other: the kept threads share them, so a change of
// height redraws the map within a frame.
CriticalAngleCurveStudy::CriticalAngleCurveStudy(std::string_view height, std::string_view pressure,
                                                 const ModelParameters& parameters, int intervals)
    : height_(height),
      pressure_(pressure),
      parameters_(parameters),
      intervals_(intervals),
      points_(static_cast<std::size_t>(std::max(intervals, 0) + 1)),
      cases_(static_cast<int>(points_.size()), [this](int i) {
        points_[static_cast<std::size_t>(i)] =
            StudyCurvePoint(i, intervals_, height_, pressure_, parameters_);
      }) {}

CriticalAngleCurve CriticalAngleCurveStudy::Take() {
  cases_.Wait();
  CriticalAngleCurve curve;
  curve.points.reserve(points_.size());
  for (Point& point : points_) {
    // The curve stops at its first failure, as the fluxes taken in order would.
    if (!point.failure.empty()) {
      curve.failure = point.failure;
      break;
    }
    curve.points.push_back(point.conditions);
  }
  return curve;
}

CriticalAngleCurve StudyCriticalAngleCurve(std::string_view height, std::string_view pressure,
                                           const ModelParameters& parameters, int intervals) {
  return CriticalAngleCurveStudy(height, pressure, parameters, intervals).Take();
}

}  // namespace caldeor
