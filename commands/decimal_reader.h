// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commands/number_scan.h"
#include "model/extended.h"

namespace caldeor {

// The two ways from a scanned number to its value, correctly rounded to a 64-bit significand,
// ties to even. Neither the C library nor the locale plays a part, so every platform reads the
// same bits. Each also takes a text in the C form "-12.5e3", scanned with "." first.

// The exact reader, with big-integer arithmetic alone: the x87 range with subnormals.
//   "0.1" -> {false, 0xCCCCCCCCCCCCCCCD, -67}
// Returns false for a value beyond the extended range. A zero keeps its sign.
bool ReadDecimalParts(const ScannedNumber& number, ExtendedParts& parts);
bool ReadDecimalParts(std::string_view text, ExtendedParts& parts);

// The shortcut, for a nonzero number of at most 19 significant digits d and a power of ten p
// within -27 ... 27 (value = d x 10^p): d and 10^|p| are exact in a 64-bit significand, so one
// extended multiplication or division rounds the value correctly. Returns false for any other
// number (zeros included, whose sign the exact reader keeps).
// Inline: nearly every box is read by it.
inline bool ReadShortDecimal(const ScannedNumber& number, Extended& value);
bool ReadShortDecimal(std::string_view text, Extended& value);

inline constexpr int kShortcutPower = 27;
// 10^0 ... 10^27, each exact: 10^k = 5^k x 2^k, and 5^27 < 2^64. Inline, as a call of its own
// costs as much as the division it serves.
inline const std::array<Extended, kShortcutPower + 1>& PowersOfTen() {
  static const std::array<Extended, kShortcutPower + 1> powers = [] {
    std::array<Extended, kShortcutPower + 1> table{};
    std::uint64_t five = 1;
    for (int k = 0; k <= kShortcutPower; ++k, five *= 5) {
      table[static_cast<std::size_t>(k)] = Extended::Scaled(five, k);
    }
    return table;
  }();
  return powers;
}

inline bool ReadShortDecimal(const ScannedNumber& number, Extended& value) {
  if (number.significantDigits == 0 || number.significantDigits > kSignificandDigits) return false;
  if (number.power < -kShortcutPower || number.power > kShortcutPower) return false;
  const Extended d = Extended::Scaled(number.significand, 0);
  Extended magnitude = d;
  if (number.power != 0) {
    const Extended& ten =
        PowersOfTen()[static_cast<std::size_t>(number.power < 0 ? -number.power : number.power)];
    magnitude = number.power > 0 ? d * ten : d / ten;
  }
  value = number.negative ? -magnitude : magnitude;
  return true;
}

}  // namespace caldeor
