// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/calibration_table.h"

namespace caldeor {

void LoadDefaults(ModelParameters& parameters) {
  for (const CalibrationEntry& entry : kCalibrationTable) {
    parameters.*entry.member = entry.defaultValue;
  }
}

}  // namespace caldeor
