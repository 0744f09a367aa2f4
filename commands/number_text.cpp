#include "commands/number_text.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

ConversionError::ConversionError(std::string_view text)
    : Failure("'" + std::string(text) + "' is not a valid floating point value") {}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Matches the accepted grammar and rewrites it for the C reader: "-12,5e3  " -> "-12.5e3".
// Returns false for any text outside the grammar.
bool Normalise(std::string_view text, std::string_view separator, std::string& out) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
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
    if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
    size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      out += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

Extended ParseNumber(std::string_view text, std::string_view separator) {
  std::string normalised;
  normalised.reserve(text.size());
  if (!Normalise(text, separator, normalised)) throw ConversionError(text);
  errno = 0;
  const long double value = strtold_l(normalised.c_str(), nullptr, CLocale());
  // ERANGE also flags underflow, which is silent; only a value beyond the range is refused.
  if (std::isinf(value)) throw ConversionError(text);
  return Extended(value);
}

std::string FormatNumber(Extended x, std::string_view separator) {
  const long double value = x.Value();
  if (value == 0.0L) return "0";
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // "d.dddddddddddddde+XX": 15 significant digits, rounded correctly from the extended value.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = scientific.find('e');
  std::string digits;
  digits += scientific[0];
  digits += scientific.substr(2, e - 2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;  // the value is 0.d1d2... x 10^exponent
  std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                  scientific.data() + scientific.size(), exponent);
  exponent += 1;

  std::string out = value < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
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
