// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "commands/text_boxes.h"

namespace caldeor {

// The number in a box, stored as a double: ConversionError for text that is not a number,
// OverflowError for a number beyond the double range ("1E400").
double ReadBox(const TextBoxes& boxes, std::string_view control, std::string_view separator);

}  // namespace caldeor
