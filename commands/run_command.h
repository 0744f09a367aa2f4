// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "commands/text_boxes.h"
#include "model/parameters.h"
#include "model/run_state.h"

namespace caldeor {

// The "Run" button: reads flux, height, pressure and angle, forces each into its range and step,
// writes the accepted values back and shows the surface temperature and the outcome sentence.
// Every computed value lands in run. A failure stops it where it happens; what was done before
// stays done.
//   Edit4 "500", Edit12 "0.005", Edit16 "1", Edit17 "0" -> Edit5 "500.6",
//   Label26 "Light Beam hits the wall".
void RunCommand(TextBoxes& boxes, const ModelParameters& parameters, RunState& run,
                std::string_view separator);

}  // namespace caldeor
