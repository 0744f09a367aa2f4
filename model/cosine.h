// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended_parts.h"
#include "model/extended_rounding.h"

namespace caldeor {

// cos x correctly rounded to the extended format (64-bit significand, round to nearest even),
// for every extended x, in integer arithmetic only, so every platform gives the same bits. The
// argument is reduced modulo pi/2 with as many bits of 2/pi as its exponent needs. How and why:
// docs/exp_cos.md.
//   RoundedCos({false, 1 << 63, -63}) -> cos 1 rounded: {false, 0x8A51407DA8345C92, -64}.
ExtendedParts RoundedCos(const ExtendedParts& x);

// The same, for the tests of the stages: the fast path's error bound widened 2^widening times
// (0 is RoundedCos's own), and the stage that decided written to *stage.
ExtendedParts RoundedCosStaged(const ExtendedParts& x, int widening, FunctionStage* stage);

}  // namespace caldeor
