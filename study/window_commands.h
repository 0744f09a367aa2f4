// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's own commands on texts, for a companion that draws the window again (the web
// page): Run, Change and the test over any TextBoxes, with the calibration table that start-up
// shows, and the whole message of a failure for the error box. They are the window's, so a
// page that calls them leaves every box and label as the window would, partial effects of a
// failure included.
//   RunCommand(boxes {"Edit4": "500", "Edit12": "0.005", ...}, parameters, run, ",") ->
//   Edit5 "500,6", Label26 "Light Beam hits the wall".
#include "commands/calibration_commands.h"  // IWYU pragma: export
#include "commands/calibration_table.h"     // IWYU pragma: export
#include "commands/failure_message.h"       // IWYU pragma: export
#include "commands/run_command.h"           // IWYU pragma: export
#include "commands/text_boxes.h"            // IWYU pragma: export
