// SPDX-License-Identifier: GPL-3.0-or-later
// The native backend's number text. Reading is the project's own (commands/decimal_reader.h):
// the standard library's from_chars for long double is not correctly rounded everywhere
// (MinGW's reads through double) and refuses subnormals. Writing uses to_chars, which rounds
// correctly from the extended value and ignores the locale.
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "commands/decimal_reader.h"
#include "commands/number_text_digits.h"

namespace caldeor {

bool ReadExactly(const ScannedNumber& number, Extended& value) {
  ExtendedParts parts;
  if (!ReadDecimalParts(number, parts)) return false;
  const Extended magnitude = Extended::Scaled(parts.significand, parts.exponent);
  value = parts.negative ? -magnitude : magnitude;
  return true;
}

DecimalDigits GeneralDigits(Extended x) {
  // "d.dddddddddddddde+XX": 15 significant digits, rounded correctly from the extended value.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x.Value()),
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = scientific.find('e');
  unsigned long long q = static_cast<unsigned long long>(scientific[0] - '0');
  for (size_t i = 2; i < e; ++i) q = q * 10 + static_cast<unsigned long long>(scientific[i] - '0');
  int exponent = 0;
  std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                  scientific.data() + scientific.size(), exponent);
  DecimalDigits out;
  DigitsFromInteger(q, exponent + 1, out);
  return out;
}

}  // namespace caldeor
