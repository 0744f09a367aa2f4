// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "study/calibration.h"

namespace caldeor {

// The ten calibration parameters by their symbols, for every reader of a name (parameter files,
// --param, the fit's free parameters, the Python module):
//   FindParameter("alpha")->member == &ModelParameters::alpha;  FindParameter("T1") -> nullptr;
//   ParameterNames() -> "T0, alpha, hDa, hAa, hDb, hAb, a, b, Pmin, Pmax".
const CalibrationEntry* FindParameter(std::string_view name);
std::string ParameterNames();

// "unknown parameter 'T1'; the names are T0, alpha, ..., Pmax".
std::string UnknownParameterMessage(std::string_view name);

}  // namespace caldeor
