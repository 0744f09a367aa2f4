// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace caldeor {

// The most any program reads of each kind of file, so that a device without end (/dev/zero)
// or a path to some large file is refused rather than read into memory: a parameter set holds
// a few lines, a measurement file some thousands of rows. A file of exactly the limit is read.
inline constexpr std::size_t kMaxParameterFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxMeasurementFileBytes = std::size_t{16} << 20;

}  // namespace caldeor
