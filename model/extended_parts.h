// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace caldeor {

// Sign, significand and binary exponent of a value: significand x 2^exponent, the significand's
// top bit set unless the value is zero.
struct ExtendedParts {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
};

}  // namespace caldeor
