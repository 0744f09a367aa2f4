// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/measurement_model.h"

#include <algorithm>

#include "model/failure.h"
#include "study/beam_study.h"

namespace caldeor {

namespace {

bool NeedsAngle(MeasuredQuantity quantity) {
  return quantity == MeasuredQuantity::TurningDistance ||
         quantity == MeasuredQuantity::FloorDistance || quantity == MeasuredQuantity::WallHeight;
}

ModelValue Missing(std::string why) { return {std::nullopt, std::move(why)}; }

ModelValue ValueOf(MeasuredQuantity quantity, const BeamStudy& study) {
  switch (quantity) {
    case MeasuredQuantity::Ts:
      return {study.conditions.Ts, {}};
    case MeasuredQuantity::CriticalAngle:
      return {study.conditions.criticalAngle, {}};
    case MeasuredQuantity::TurningDistance:
      if (study.turningDistance) return {*study.turningDistance, {}};
      return Missing("the beam reaches the floor, so it has no turning distance");
    case MeasuredQuantity::FloorDistance:
      if (study.floorDistance) return {*study.floorDistance, {}};
      return Missing("the beam is bent back, so it has no floor distance");
    case MeasuredQuantity::WallHeight:
      if (study.wall && !study.wall->reachesFloorFirst) return {study.wall->height, {}};
      return Missing("the beam reaches the floor before the wall");
  }
  return Missing("unknown quantity");
}

}  // namespace

std::vector<ModelValue> ModelValues(const MeasuredRow& row, const ModelParameters& parameters) {
  std::vector<ModelValue> values;
  values.reserve(row.values.size());
  const auto& in = row.inputs;
  try {
    // No measured quantity is the critical grid angle, so its search is skipped.
    StudyScope scope;
    scope.criticalGridAngle = false;
    const BeamConditions conditions = StudyConditions(in[0], in[1], in[2], parameters, scope);
    const bool needsAngle =
        std::any_of(row.values.begin(), row.values.end(),
                    [](const MeasuredValue& v) { return NeedsAngle(v.quantity); });
    BeamStudy study;
    if (needsAngle) {
      study = StudyAngle(conditions, in[3], parameters, row.wall);
    } else {
      // Ts and the critical angle need no angle; the indices' failure still counts for the
      // critical angle.
      study.conditions = conditions;
    }
    for (const MeasuredValue& measured : row.values) {
      if (measured.quantity == MeasuredQuantity::CriticalAngle && conditions.failure) {
        std::rethrow_exception(conditions.failure);
      }
      values.push_back(ValueOf(measured.quantity, study));
    }
  } catch (const Failure& failure) {
    values.assign(row.values.size(), Missing(failure.Message()));
  }
  return values;
}

}  // namespace caldeor
