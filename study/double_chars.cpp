// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/double_chars.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

namespace caldeor {

namespace {

// The C locale for printf and strtod on this thread while it lives: "." whatever the process's
// locale is. Windows' C runtime has no uselocale; there the standard library's to_chars is the
// one used, and the fallback (its test's alone) reads and writes in the locale of the process,
// which the tests leave at "C".
#ifdef _WIN32
class CLocale {
 public:
  CLocale() = default;
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;
};
#else
class CLocale {
 public:
  CLocale() : locale_(newlocale(LC_ALL_MASK, "C", locale_t{})) {
    if (locale_ != locale_t{}) previous_ = uselocale(locale_);
  }
  ~CLocale() {
    if (locale_ == locale_t{}) return;
    uselocale(previous_);
    freelocale(locale_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t locale_;
  locale_t previous_{};
};
#endif

// printf's %.*e, %.*f or %.*g of value.
int Print(char* buffer, size_t size, char conversion, int precision, double value) {
  switch (conversion) {
    case 'e':
      return std::snprintf(buffer, size, "%.*e", precision, value);
    case 'f':
      return std::snprintf(buffer, size, "%.*f", precision, value);
    default:
      return std::snprintf(buffer, size, "%.*g", precision, value);
  }
}

std::string Printed(char conversion, int precision, double value) {
  char buffer[512];
  const int length = Print(buffer, sizeof buffer, conversion, precision, value);
  if (length < 0) return {};
  const auto size = static_cast<size_t>(length);
  if (size < sizeof buffer) return std::string(buffer, size);
  std::string text(size + 1, '\0');
  Print(text.data(), text.size(), conversion, precision, value);
  text.resize(size);
  return text;
}

bool ReadsBack(const std::string& text, double value) {
  return std::strtod(text.c_str(), nullptr) == value;
}

// The shortest significant digits (no trailing zeros) and the decimal exponent of the first:
// value = 0.d1d2... * 10^(exponent + 1). Of the shortest texts that read back, the nearest.
struct Shortest {
  std::string digits;
  int exponent = 0;
};

// The digits and exponent of a printf %.Ne text of a positive value.
Shortest Split(const std::string& scientific) {
  Shortest parts;
  const size_t e = scientific.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (scientific[i] >= '0' && scientific[i] <= '9') parts.digits += scientific[i];
  }
  parts.exponent = std::atoi(scientific.c_str() + e + 1);
  return parts;
}

std::string Scientific(const Shortest& parts) {
  std::string text(1, parts.digits[0]);
  if (parts.digits.size() > 1) text += "." + parts.digits.substr(1);
  const int magnitude = std::abs(parts.exponent);
  text += parts.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// An integer whose shortest digits are fewer than its own is written whole: every text of it
// has as many characters, and to_chars takes the nearest, the exact one (72057594037927952,
// not 72057594037927950).
std::string Fixed(const Shortest& parts, double value) {
  const int count = static_cast<int>(parts.digits.size());
  if (parts.exponent < 0) {
    return "0." + std::string(static_cast<size_t>(-parts.exponent - 1), '0') + parts.digits;
  }
  if (parts.exponent + 1 >= count) return Printed('f', 0, value);
  const size_t point = static_cast<size_t>(parts.exponent + 1);
  return parts.digits.substr(0, point) + "." + parts.digits.substr(point);
}

// The next text of as many digits up or down: "129" at 10^2 gives "130"; "999" gives "100" at
// 10^3; "100" down gives "999" at 10^1.
Shortest Neighbour(Shortest parts, int direction) {
  std::string& d = parts.digits;
  if (direction > 0) {
    size_t i = d.size();
    while (i > 0 && d[i - 1] == '9') d[--i] = '0';
    if (i == 0) {
      d.insert(d.begin(), '1');
      d.pop_back();
      ++parts.exponent;
    } else {
      ++d[i - 1];
    }
  } else {
    size_t i = d.size();
    while (i > 0 && d[i - 1] == '0') d[--i] = '9';
    if (i == 0) return parts;  // not reached: the first digit is never 0
    --d[i - 1];
    if (d[0] == '0') {
      d.erase(d.begin());
      d.push_back('9');
      --parts.exponent;
    }
  }
  return parts;
}

std::string Trimmed(std::string digits) {
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return digits;
}

Shortest ShortestDigits(double value) {
  for (int precision = 0; precision < 17; ++precision) {
    const Shortest nearest = Split(Printed('e', precision, value));
    if (ReadsBack(Scientific(nearest), value)) {
      return {Trimmed(nearest.digits), nearest.exponent};
    }
    // Where the gap below a power of two is half the gap above, the nearest text of this many
    // digits may fall short of the lower bound while its neighbour above reads back.
    // The nearest lies between the two, so at most one of them reads back.
    for (const int direction : {+1, -1}) {
      const Shortest next = Neighbour(nearest, direction);
      if (ReadsBack(Scientific(next), value)) return {Trimmed(next.digits), next.exponent};
    }
  }
  const Shortest all = Split(Printed('e', 16, value));
  return {Trimmed(all.digits), all.exponent};
}

std::to_chars_result Copied(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// "inf", "-inf", "nan", "-nan", as to_chars writes them; empty for a finite value.
std::string NotFinite(double value) {
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return {};
}

// The shortest text of value in a format, or the shorter of fixed and scientific for none.
std::string ShortestText(double value, const std::chars_format* format) {
  if (const std::string text = NotFinite(value); !text.empty()) return text;
  [[maybe_unused]] const CLocale c;
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) {
    return sign + (format != nullptr && *format == std::chars_format::scientific ? "0e+00" : "0");
  }
  const Shortest parts = ShortestDigits(std::fabs(value));
  if (format == nullptr) {
    const std::string fixed = Fixed(parts, std::fabs(value));
    const std::string scientific = Scientific(parts);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
  }
  bool fixed = *format == std::chars_format::fixed;
  if (*format == std::chars_format::general) fixed = parts.exponent >= -4 && parts.exponent < 6;
  return sign + (fixed ? Fixed(parts, std::fabs(value)) : Scientific(parts));
}

}  // namespace

namespace detail {

std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value) {
  return Copied(first, last, ShortestText(value, nullptr));
}

std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format) {
  return Copied(first, last, ShortestText(value, &format));
}

std::to_chars_result FallbackDoubleToChars(char* first, char* last, double value,
                                           std::chars_format format, int precision) {
  if (const std::string text = NotFinite(value); !text.empty()) return Copied(first, last, text);
  [[maybe_unused]] const CLocale c;
  const char conversion = format == std::chars_format::fixed        ? 'f'
                          : format == std::chars_format::scientific ? 'e'
                                                                    : 'g';
  return Copied(first, last, Printed(conversion, precision < 0 ? 6 : precision, value));
}

}  // namespace detail

namespace {

// The library's own conversion where it has one for doubles, else the fallback: chosen here once
// for every form, with and without a format and a precision.
template <class... Options>
std::to_chars_result Converted(char* first, char* last, double value, Options... options) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  return std::to_chars(first, last, value, options...);
#else
  return detail::FallbackDoubleToChars(first, last, value, options...);
#endif
}

}  // namespace

std::to_chars_result DoubleToChars(char* first, char* last, double value) {
  return Converted(first, last, value);
}
std::to_chars_result DoubleToChars(char* first, char* last, double value,
                                   std::chars_format format) {
  return Converted(first, last, value, format);
}
std::to_chars_result DoubleToChars(char* first, char* last, double value, std::chars_format format,
                                   int precision) {
  return Converted(first, last, value, format, precision);
}

}  // namespace caldeor
