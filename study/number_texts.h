// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/failure.h"

namespace caldeor {

// Numbers as the program writes and reads them on screen, with a given decimal separator and
// never the process locale.
//   NumberText(0.00001, ",") -> "1E-5";  NumberText(306.3, ",") -> "306,3" (15 digits);
//   ReadNumber("0,08", ",") -> 0.08;  ReadNumber("abc", ",") -> ConversionError, as a box.
std::string NumberText(double x, std::string_view separator);
double ReadNumber(std::string_view text, std::string_view separator);

}  // namespace caldeor
