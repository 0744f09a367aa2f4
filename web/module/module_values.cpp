// SPDX-License-Identifier: GPL-3.0-or-later
// The values the parts of caldeor-core share.
#include "module_values.h"

#include <emscripten/bind.h>

#include "study/calibration.h"

namespace caldeor::web {

using emscripten::val;

// Object.keys throws on null and undefined, so callers test for both first. It lists own
// enumerable keys, integer-like ones first in ascending order, then the rest as they were added.
std::vector<std::string> KeysOf(const val& object) {
  const val keys = val::global("Object").call<val>("keys", object);
  std::vector<std::string> names;
  const int count = keys["length"].as<int>();
  for (int i = 0; i < count; ++i) names.push_back(keys[i].as<std::string>());
  return names;
}

ModelParameters ToParameters(const val& object) {
  ModelParameters parameters = DefaultParameters();
  if (object.isUndefined() || object.isNull()) return parameters;
  // Walking the table rather than the object means a name outside the table is ignored.
  for (const CalibrationEntry& entry : kCalibrationTable) {
    const val value = object[entry.name];
    // isNumber is also true for NaN and the infinities, so these replace the start value; a
    // numeric string such as "5" does not.
    if (value.isNumber()) parameters.*entry.member = value.as<double>();
  }
  return parameters;
}

val FromParameters(const ModelParameters& parameters) {
  val object = val::object();
  for (const CalibrationEntry& entry : kCalibrationTable) {
    object.set(entry.name, parameters.*entry.member);
  }
  return object;
}

val Failed(const std::string& message, int line) {
  val failure = val::object();
  failure.set("message", message);
  failure.set("line", line);
  val result = val::object();
  result.set("failure", failure);
  return result;
}

val Doubles(const std::vector<double>& values) {
  // The view only points into the module's memory, which the vector owns; constructing a
  // Float64Array from it copies the numbers, so the result outlives the vector.
  const val view(emscripten::typed_memory_view(values.size(), values.data()));
  return val::global("Float64Array").new_(view);
}

}  // namespace caldeor::web
