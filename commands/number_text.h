// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/extended.h"
#include "model/failure.h"

namespace caldeor {

// Text that is not a number: "'abc' is not a valid floating point value".
class ConversionError : public Failure {
 public:
  explicit ConversionError(std::string_view text);
};

// ParseNumber("  12.5  ", ".") -> 12.5; ParseNumber("12,5", ",") -> 12.5.
// Accepts leading spaces, an optional sign, ASCII digits with at most one separator, an optional
// exponent ("E" or "e", optional sign, digits) and trailing spaces; nothing else. The value is
// rounded correctly to extended; one beyond the extended range throws ConversionError, as does
// any text outside that grammar. The process locale plays no part.
Extended ParseNumber(std::string_view text, std::string_view separator);

// FormatNumber(0.00001, ".") -> "1E-5"; FormatNumber(306.3, ".") -> "306.3".
// 15 significant digits, trailing zeros dropped; fixed notation for decimal exponents -3 ... 15
// (value = 0.d1d2... x 10^E), otherwise "d.dddE<exp>" with no "+" and no leading zeros.
std::string FormatNumber(Extended x, std::string_view separator);

}  // namespace caldeor
