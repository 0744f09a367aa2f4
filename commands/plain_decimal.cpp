// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/plain_decimal.h"

#include "commands/decimal_reader.h"
#include "commands/number_scan.h"

namespace caldeor {

bool ReadPlainDecimal(std::string_view text, std::string_view separator, Extended& value) {
  ScannedNumber number;
  if (!ScanNumber(text, separator, number) || number.hasExponent ||
      number.DigitCount() > kSignificandDigits) {
    return false;
  }
  if (number.significantDigits == 0) {
    const Extended zero = Extended::Scaled(0, 0);
    value = number.negative ? -zero : zero;
    return true;
  }
  return ReadShortDecimal(number, value);
}

}  // namespace caldeor
