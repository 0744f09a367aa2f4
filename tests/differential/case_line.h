// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "differential/random_case.h"

// Runs one case as the window would: "Change" with its calibration texts, "Run" with its four
// inputs, and the test computation with its flux and height texts, each on fresh boxes. Returns
// one tab-separated line with everything the user could see and everything stored:
//   index, inputs, calibration, the Run's boxes and label, the test's result box, the failure
//   message if any, and every stored double as its 16-digit hex bit pattern.
// Two builds agree on a case exactly when their lines are equal byte for byte.
std::string CaseLine(uint64_t index, const RandomCase& c);
