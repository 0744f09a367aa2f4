// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/critical_angle_map.h"

#include <exception>

#include "commands/number_text.h"
#include "commands/run_acceptance.h"

CriticalAngleCurve StudyCriticalAngleCurve(std::string_view height, std::string_view pressure,
                                           const ModelParameters& parameters, int intervals) {
  CriticalAngleCurve curve;
  curve.points.reserve(static_cast<std::size_t>(intervals) + 1);
  try {
    for (int i = 0; i <= intervals; ++i) {
      // The flux goes to the study as text, as a Run would read it from its box.
      const Extended flux = Extended(kFluxMax) * Extended(i) / Extended(intervals);
      curve.points.push_back(
          StudyConditions(FormatNumber(flux, "."), height, pressure, parameters));
      // A failure after the pressure was read travels with the conditions.
      if (curve.points.back().failure) {
        const std::exception_ptr failure = curve.points.back().failure;
        curve.points.pop_back();
        std::rethrow_exception(failure);
      }
    }
  } catch (const Failure& failure) {
    curve.failure = failure.Message();
  } catch (const std::exception& error) {
    curve.failure = error.what();
  }
  return curve;
}
