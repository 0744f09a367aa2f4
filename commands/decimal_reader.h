// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/extended.h"

// Reads a decimal text in the C form "-12.5e3" (no spaces, no "+"; digits with at most one
// ".", then an optional "e", "-" and digits) with big-integer arithmetic alone: the value
// correctly rounded to a 64-bit significand, ties to even, in the x87 range with subnormals.
//   "0.1" -> {false, 0xCCCCCCCCCCCCCCCD, -67}
// Returns false for a value beyond the extended range. A zero keeps its sign.
// Neither the C library nor the locale plays a part, so every platform reads the same bits.
bool ReadDecimalParts(std::string_view text, ExtendedParts& parts);

// The same value by a shortcut, for texts of at most 19 significant digits d and a power of ten
// p within -27 ... 27 (value = d x 10^p): d and 10^|p| are exact in a 64-bit significand, so one
// extended multiplication or division rounds the value correctly. Returns false for any other
// text, which ReadDecimalParts then reads.
bool ReadShortDecimal(std::string_view text, Extended& value);
