// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/extended.h"

namespace caldeor {

// A number as the study writes it: the program's number text with "." (up to 15 significant
// digits), except where those 15 digits round above the largest double, which no reader takes
// back; such a value is written with the 17 digits that read back as itself.
//   500.634586040728 -> "500.634586040728";  1.7976931348623157e308 -> "1.7976931348623157E308"
//   (15 digits would give 1.79769313486232E308, above the largest double).
std::string WrittenNumber(Extended x);

// A surface temperature as the window shows it: rounded to 0.1 K, then written as above.
// Failure (an arithmetic one) where the rounding overflows, for a Ts near the largest double.
//   ShownTemperatureText(500.634586040728) -> "500.6".
std::string ShownTemperatureText(double Ts);

}  // namespace caldeor
