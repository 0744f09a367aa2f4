// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/parameters.h"
#include "study/measurements.h"

namespace caldeor {

// What the study gives for a row's measured quantity under a parameter set: the row's inputs
// read and accepted as a Run reads them, then the study's value. None, with the reason, where
// the quantity does not exist for that case (a turning distance of a beam that reaches the
// floor, a wall height of a beam that meets the floor first) or the case fails.
//   ModelValue(row of flux 500, Ts, defaults) -> 500.634586040728
struct ModelValue {
  std::optional<double> value;
  std::string why;  // when there is no value
};

// Every value of one row at once, in the order of row.values: the study is made once a row.
std::vector<ModelValue> ModelValues(const MeasuredRow& row, const ModelParameters& parameters);

}  // namespace caldeor
