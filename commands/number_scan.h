// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace caldeor {

// A number text taken apart by one scan of the grammar every reader of the program accepts:
// spaces, an optional sign, ASCII digits with at most one separator, an optional exponent ("E"
// or "e", an optional sign, digits) and spaces; nothing else. The readers then work from this
// alone: the shortcut from the significand and the power, the exact readers from the spans.
//   ScanNumber(" -0012,50e3 ", ",") -> negative, integer "0012", fraction "50", exponent 3;
//   significand 1250, 4 significant digits, power 1 (-1250 x 10^1).
struct ScannedNumber {
  bool negative = false;
  std::string_view integer;   // the digits before the separator, leading zeros included
  std::string_view fraction;  // the digits after it
  bool hasExponent = false;
  std::int64_t exponent = 0;  // within -kExponentLimit ... kExponentLimit
  // The digits from the first nonzero one on, as one integer while there are at most
  // kSignificandDigits of them; the count goes on beyond.
  std::uint64_t significand = 0;
  std::size_t significantDigits = 0;  // 0 for a zero
  std::int64_t power = 0;             // value = significand x 10^power: exponent - fraction size

  std::size_t DigitCount() const { return integer.size() + fraction.size(); }
};

// Every exponent beyond this makes every text 0 or an overflow, so larger ones are held at it.
inline constexpr std::int64_t kExponentLimit = 1'000'000'000;
inline constexpr std::size_t kSignificandDigits = 19;  // 10^19 - 1 < 2^64

// False for any text outside the grammar; out then holds nothing of use. Always inline, as every
// box of every Run is read through it: as a call of its own it made a box read 10 % slower.
inline bool ScanNumber(std::string_view text, std::string_view separator, ScannedNumber& out);

namespace number_scan_detail {
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace number_scan_detail

[[gnu::always_inline]] inline bool ScanNumber(std::string_view text, std::string_view separator,
                                              ScannedNumber& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  out.negative = false;
  if (p != end && (*p == '+' || *p == '-')) out.negative = *p++ == '-';

  std::uint64_t significand = 0;
  std::size_t significant = 0;
  const auto digits = [&](const char* from) {
    const char* q = from;
    for (; q != end && number_scan_detail::IsDigit(*q); ++q) {
      if (significant == 0 && *q == '0') continue;
      if (significant < kSignificandDigits) {
        significand = significand * 10 + static_cast<std::uint64_t>(*q - '0');
      }
      ++significant;
    }
    return std::string_view(from, static_cast<std::size_t>(q - from));
  };
  out.integer = digits(p);
  p += out.integer.size();
  out.fraction = {};
  // The first byte compared here: a call to memcmp would cost as much as the digits.
  if (!separator.empty() && static_cast<std::size_t>(end - p) >= separator.size() &&
      *p == separator[0] &&
      (separator.size() == 1 ||
       std::memcmp(p + 1, separator.data() + 1, separator.size() - 1) == 0)) {
    p += separator.size();
    out.fraction = digits(p);
    p += out.fraction.size();
  }
  if (out.integer.empty() && out.fraction.empty()) return false;

  out.hasExponent = false;
  out.exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool below = false;
    if (p != end && (*p == '+' || *p == '-')) below = *p++ == '-';
    const char* const first = p;
    std::int64_t exponent = 0;
    for (; p != end && number_scan_detail::IsDigit(*p); ++p) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (*p - '0');
    }
    if (p == first) return false;
    if (exponent > kExponentLimit) exponent = kExponentLimit;
    out.hasExponent = true;
    out.exponent = below ? -exponent : exponent;
  }
  while (p != end && *p == ' ') ++p;
  if (p != end) return false;

  out.significand = significand;
  out.significantDigits = significant;
  out.power = out.exponent - static_cast<std::int64_t>(out.fraction.size());
  return true;
}

}  // namespace caldeor
