// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/number_writing.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "commands/number_text.h"
#include "commands/rounding.h"
#include "model/failure.h"
#include "study/double_chars.h"

namespace caldeor {

std::string WrittenNumber(Extended x) {
  std::string text = FormatNumber(x, ".");
  // Only the last decade below the largest double can round past it.
  if (!text.ends_with("E308")) return text;
  double value = 0;
  try {
    value = ToDouble(x);
  } catch (const Failure&) {
    return text;  // beyond every double: no text of it reads back
  }
  constexpr double kLargestThatRoundsBelow = 1.797693134862315e308;
  if (!(std::fabs(value) >= kLargestThatRoundsBelow)) return text;
  char buffer[40];
  const auto written =
      DoubleToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                    std::numeric_limits<double>::max_digits10 - 1);
  std::string digits(buffer, written.ptr);  // "1.7976931348623157e+308"
  return digits.substr(0, digits.find('e')) + "E308";
}

std::string ShownTemperatureText(double Ts) {
  constexpr int64_t kShownTemperatureSteps = 10;  // per K
  return WrittenNumber(Quantize(Ts, kShownTemperatureSteps));
}

}  // namespace caldeor
