// SPDX-License-Identifier: GPL-3.0-or-later
// The values the parts of caldeor-core share: parameter sets as objects by the calibration
// table's names, a refusal as {failure: {message, line}}, number columns as Float64Array.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "model/parameters.h"

namespace caldeor::web {

std::vector<std::string> KeysOf(const emscripten::val& object);

// A parameter set from an object {T0, alpha, ...}; a name it lacks, or that is not a number,
// keeps the window's start value.
ModelParameters ToParameters(const emscripten::val& object);
emscripten::val FromParameters(const ModelParameters& parameters);

emscripten::val Failed(const std::string& message, int line);

emscripten::val Doubles(const std::vector<double>& values);

}  // namespace caldeor::web
