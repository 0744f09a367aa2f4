// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/text_reading.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "commands/box_reading.h"
#include "model/failure.h"
#include "study/double_chars.h"

namespace caldeor {

namespace {

bool ReadsBack(const std::string& text, double value) {
  try {
    const double back = ReadText(text);
    return std::memcmp(&back, &value, sizeof value) == 0;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

double ReadText(std::string_view text) { return ReadBox(OneTextBox(text), "", "."); }

double ReadValue(double value) {
  return std::isfinite(value) ? value : ReadText(RoundTripText(value));
}

std::string RoundTripText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[128];
  // The shortest digits, written out in full for the exponents people write so ("250000",
  // "0.0004"), in exponent form beyond them ("1e-05", "1e+17").
  auto result = DoubleToChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = scientific.find('e');
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
  }
  const bool plain = exponent >= -4 && exponent < 17;
  result = DoubleToChars(buffer, buffer + sizeof buffer, value,
                         plain ? std::chars_format::fixed : std::chars_format::general);
  std::string text(buffer, result.ptr);
  for (int digits = 17; !ReadsBack(text, value) && digits <= 60; ++digits) {
    result =
        DoubleToChars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    text.assign(buffer, result.ptr);
  }
  return text;
}

}  // namespace caldeor
