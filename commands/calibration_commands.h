// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "commands/text_boxes.h"
#include "model/parameters.h"

namespace caldeor {

// The "Change" button: the ten calibration boxes into parameters, in the order T0, alpha, hDa,
// hAa, hDb, hAb, a, b, Pmin, Pmax, with no range check. Label22 and Label23 take the text of
// Edit14 and Edit15 as typed, each once its own box has been read. A box that fails stops it
// there: the parameters before it are changed, those after it are not.
void ChangeCommand(TextBoxes& boxes, ModelParameters& parameters, std::string_view separator);

// The "Tets" button: Edit11 shows HeightTemperature(Edit10, Edit9) with 15 digits; the height
// is read first. No clamping, and nothing is stored. With the defaults, "0" and "0" give
// "306.324".
void TestCommand(TextBoxes& boxes, const ModelParameters& parameters, std::string_view separator);

}  // namespace caldeor
