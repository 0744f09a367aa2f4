// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/calibration_table.h"
#include "model/parameters.h"

namespace caldeor {

// The ten calibration parameters as the companions see them: kCalibrationTable gives each its
// symbol, caption and unit in the calibration page's order, DefaultParameters the window's
// start-up set.
//   DefaultParameters().T0 -> 306.324 K.
ModelParameters DefaultParameters();

}  // namespace caldeor
