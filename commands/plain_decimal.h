// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/extended.h"

namespace caldeor {

// ReadPlainDecimal("  12.5 ", ".", x) -> true, x = 12.5 rounded correctly to extended.
// The short form nearly every box holds: spaces, an optional sign, at most 19 digits with at
// most one separator, spaces, and no exponent. Such a number is an integer below 2^64 over a
// power of ten up to 10^19, both exact in extended, so one division rounds it correctly: the
// shortcut ParseNumber takes for it, and the very value ParseNumber gives. Returns false for
// any other text.
bool ReadPlainDecimal(std::string_view text, std::string_view separator, Extended& value);

}  // namespace caldeor
