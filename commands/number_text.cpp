// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/number_text.h"

#include <algorithm>
#include <string>

#include "commands/number_text_digits.h"

ConversionError::ConversionError(std::string_view text)
    : Failure("'" + std::string(text) + "' is not a valid floating point value") {}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Matches the accepted grammar and rewrites it in the C form both backends read:
// "  +12,5e3  " -> "12.5e3". Returns false for any text outside the grammar.
bool Normalise(std::string_view text, std::string_view separator, std::string& out) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  size_t digits = 0;
  bool seenSeparator = false;
  while (i < n) {
    if (IsDigit(text[i])) {
      out += text[i++];
      ++digits;
    } else if (!seenSeparator && !separator.empty() &&
               text.substr(i, separator.size()) == separator) {
      out += '.';
      i += separator.size();
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    out += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') out += '-';
      ++i;
    }
    // An exponent far beyond the digits' reach gives 0 or an overflow whatever its size; it is
    // written smaller, as MPFR reads a huge one under a fraction as an overflow even when it is
    // negative.
    const size_t bound = digits + 100000;
    size_t exponent = 0;
    size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      if (exponent <= bound) exponent = exponent * 10 + static_cast<size_t>(text[i] - '0');
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
    out += std::to_string(exponent <= bound ? exponent : bound);
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace

Extended ParseNumber(std::string_view text, std::string_view separator) {
  std::string normalised;
  normalised.reserve(text.size());
  if (!Normalise(text, separator, normalised)) throw ConversionError(text);
  Extended value;
  if (!ReadDecimal(normalised, value)) throw ConversionError(text);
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
