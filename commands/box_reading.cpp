// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/box_reading.h"

#include "commands/number_text.h"

double ReadBox(const TextBoxes& boxes, std::string_view control, std::string_view separator) {
  return ToDouble(ParseNumber(boxes.Text(control), separator));
}
