// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "commands/number_scan.h"
#include "model/extended.h"

namespace caldeor {

// The decimal digits of a magnitude, rounded to at most 15 significant digits, ties to even:
// magnitude = 0.d1d2... x 10^exponent with d1 != 0 and no trailing zeros. 306.3 -> "3063", 3.
struct DecimalDigits {
  char digits[15] = {};
  int count = 0;
  int exponent = 0;
};

// The arithmetic backend's exact reading of a scanned nonzero number: rounded once to
// extended. Returns false for a value beyond the extended range.
bool ReadExactly(const ScannedNumber& number, Extended& value);

// The backend's exact conversion: the digits of |x| for a nonzero x.
DecimalDigits GeneralDigits(Extended x);

// The same digits from the bits alone, for magnitudes from 1E-4 up to 1E15 (nearly every number
// the window shows; smaller angles such as 1E-5 take the general path); returns false elsewhere.
// Integer arithmetic, no C library.
bool FastDigits(const ExtendedParts& parts, DecimalDigits& out);

// Fills out from the 15-digit integer q (10^14 <= q < 10^15) for the given exponent.
void DigitsFromInteger(unsigned long long q, int exponent, DecimalDigits& out);

}  // namespace caldeor
