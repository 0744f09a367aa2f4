// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace caldeor {

// A sentence with its numbers, as printf writes them, whole however long:
//   PrintfText("%g deg C, %g Pa", 20.0, 101325.0) -> "20 deg C, 101325 Pa".
[[gnu::format(printf, 1, 2)]] std::string PrintfText(const char* format, ...);

}  // namespace caldeor
