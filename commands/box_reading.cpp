// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/box_reading.h"

#include <string>

#include "commands/number_text.h"
#include "commands/plain_decimal.h"

double ReadBox(const TextBoxes& boxes, std::string_view control, std::string_view separator) {
  const std::string text = boxes.Text(control);
  // Most boxes hold a short plain number, read at once; the general reader takes the rest.
  Extended value;
  if (!ReadPlainDecimal(text, separator, value)) value = ParseNumber(text, separator);
  return ToDouble(value);
}
