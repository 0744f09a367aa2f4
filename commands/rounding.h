// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "model/extended.h"

namespace caldeor {

// RoundToInteger(2.5) -> 2, RoundToInteger(3.5) -> 4: nearest, ties to even. Beyond the 64-bit
// signed range it throws InvalidOperationError.
int64_t RoundToInteger(Extended x);

// Quantize(1.23456, 1000) -> 1.235: RoundToInteger(v * scale) / scale, product and quotient
// extended; scale is a whole number. The product is not rounded to double first, so 0.0025 with
// scale 1000 gives 0.003.
Extended Quantize(double v, int64_t scale);

}  // namespace caldeor
