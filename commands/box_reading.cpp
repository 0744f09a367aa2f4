// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/box_reading.h"

#include <string>

#include "commands/number_text.h"

namespace caldeor {

double ReadBox(const TextBoxes& boxes, std::string_view control, std::string_view separator) {
  const std::string text = boxes.Text(control);
  return ToDouble(ParseNumber(text, separator));
}

}  // namespace caldeor
