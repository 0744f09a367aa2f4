// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/parameter_names.h"

namespace caldeor {

const CalibrationEntry* FindParameter(std::string_view name) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string ParameterNames() {
  std::string names;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

std::string UnknownParameterMessage(std::string_view name) {
  return "unknown parameter '" + std::string(name) + "'; the names are " + ParameterNames();
}

}  // namespace caldeor
