// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/plain_decimal.h"

#include <cstdint>

#include "commands/powers_of_ten.h"

namespace {

constexpr int kMostDigits = kLargestPowerOfTen;  // 10^19 - 1 < 2^64

}  // namespace

bool ReadPlainDecimal(std::string_view text, std::string_view separator, Extended& value) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint64_t digits = 0;
  int count = 0;
  int afterSeparator = -1;  // digits after the separator, once there is one
  while (i < n) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (afterSeparator >= 0) ++afterSeparator;
      ++i;
    } else if (afterSeparator < 0 && !separator.empty() &&
               text.substr(i, separator.size()) == separator) {
      afterSeparator = 0;
      i += separator.size();
    } else {
      break;
    }
  }
  if (count == 0) return false;
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  // A quotient of these can never lie half-way between two extended values (that would need
  // 65 significant bits), so the division's rounding is the correct rounding of the decimal.
  Extended magnitude = Extended::Scaled(digits, 0);
  if (afterSeparator > 0) magnitude = magnitude / Extended::Scaled(PowerOfTen(afterSeparator), 0);
  value = negative ? -magnitude : magnitude;
  return true;
}
