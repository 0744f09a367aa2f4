// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended_parts.h"
#include "model/extended_rounding.h"

namespace caldeor {

// asin x correctly rounded to the extended format, for |x| <= 1 (the caller refuses the rest),
// in integer arithmetic only, so every platform gives the same bits: the series of asin for
// |x| <= 1/2, pi/2 - 2 asin sqrt((1 - |x|)/2) above, Ziv's rounding test and a 256-bit precise
// stage. How and why: docs/exp_cos.md.
//   RoundedAsin({false, 1 << 63, -64}) -> asin 1/2 = pi/6: {false, 0x860A91C16B9B2C23, -64}.
ExtendedParts RoundedAsin(const ExtendedParts& x);

// The same, for the tests of the stages: the fast path's error bound widened 2^widening times
// (0 is RoundedAsin's own), and the stage that decided written to *stage.
ExtendedParts RoundedAsinStaged(const ExtendedParts& x, int widening, FunctionStage* stage);

}  // namespace caldeor
