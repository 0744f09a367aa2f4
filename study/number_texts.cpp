// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/number_texts.h"

#include "commands/box_reading.h"
#include "commands/number_text.h"
#include "study/text_reading.h"

namespace caldeor {

std::string NumberText(double x, std::string_view separator) { return FormatNumber(x, separator); }

double ReadNumber(std::string_view text, std::string_view separator) {
  return ReadBox(OneTextBox(text), "", separator);
}

}  // namespace caldeor
