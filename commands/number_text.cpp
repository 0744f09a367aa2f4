// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/number_text.h"

#include <algorithm>
#include <string>

#include "commands/decimal_reader.h"
#include "commands/number_scan.h"
#include "commands/number_text_digits.h"

namespace caldeor {

ConversionError::ConversionError(std::string_view text)
    : Failure("'" + std::string(text) + "' is not a valid floating point value") {}

Extended ParseNumber(std::string_view text, std::string_view separator) {
  ScannedNumber number;
  if (!ScanNumber(text, separator, number)) throw ConversionError(text);
  Extended value;
  if (number.significantDigits == 0) {
    value = Extended::Scaled(0, 0);
    return number.negative ? -value : value;
  }
  // Nearly every box holds a number the shortcut reads; the backend's exact reader takes the rest.
  if (ReadShortDecimal(number, value)) return value;
  if (!ReadExactly(number, value)) throw ConversionError(text);
  return value;
}

std::string FormatNumber(Extended x, std::string_view separator) {
  const ExtendedParts parts = Decompose(x);
  if (parts.significand == 0) return "0";
  DecimalDigits decimal;
  if (!FastDigits(parts, decimal)) decimal = GeneralDigits(x);

  const std::string_view digits(decimal.digits, static_cast<size_t>(decimal.count));
  const int count = decimal.count;
  const int exponent = decimal.exponent;  // the value is 0.d1d2... x 10^exponent
  std::string out = parts.negative ? "-" : "";
  if (exponent >= -3 && exponent <= 15) {
    if (exponent > 0) {
      out += digits.substr(0, static_cast<size_t>(std::min(count, exponent)));
      if (count < exponent) out.append(static_cast<size_t>(exponent - count), '0');
      if (count > exponent) {
        out += separator;
        out += digits.substr(static_cast<size_t>(exponent));
      }
    } else {
      out += '0';
      out += separator;
      out.append(static_cast<size_t>(-exponent), '0');
      out += digits;
    }
  } else {
    out += digits[0];
    if (count > 1) {
      out += separator;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent - 1);
  }
  return out;
}

}  // namespace caldeor
