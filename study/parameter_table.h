// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The ten calibration parameters with their names, units, captions and defaults, for the
// companions, which reach the core through the study: the calibration page's own table, in its
// order, and the start-up defaults.
//   FindParameter("alpha")->defaultValue -> 2.5732;  FindParameter("alfa") -> nullptr.
#include "commands/calibration_table.h"  // IWYU pragma: export

namespace caldeor {

inline const CalibrationEntry* FindParameter(std::string_view name) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace caldeor
