// SPDX-License-Identifier: GPL-3.0-or-later
// The native backend's number text: the standard library's conversions of long double, which
// are correctly rounded and independent of the process locale.
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "commands/number_text_digits.h"

namespace {

// libstdc++'s from_chars refuses a result below the normal range, which must read as a
// subnormal or zero; strtold reads those, given the C library's decimal point.
long double ReadTiny(std::string text) {
  const std::string point = std::localeconv()->decimal_point;
  if (const size_t dot = text.find('.'); dot != std::string::npos && point != ".") {
    text.replace(dot, 1, point);
  }
  return std::strtold(text.c_str(), nullptr);
}

}  // namespace

bool ReadDecimal(const std::string& text, Extended& value) {
  long double read = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
  if (result.ec == std::errc::result_out_of_range) read = ReadTiny(text);
  if (std::isinf(read)) return false;
  value = Extended(read);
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
