// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/extended.h"

namespace caldeor {

// A text that is no value or range; what() names the input: "--flux '0:1:0': the step is zero".
class ValueRangeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values one input takes: a single number text, kept as typed, or START:STOP:STEP, the
// values START + i*STEP up to STOP and never beyond it; STOP itself is one of them when a
// value falls on it, to the rounding of the value's text.
//   "0:0.05:0.01" -> "0", "0.01", ..., "0.05";  "0:1:0.4" -> "0", "0.4", "0.8";
//   "0:1:0.6" -> "0", "0.6".
class ValueRange {
 public:
  // ValueRangeError naming the input (option) for a text that is not a number, a range of
  // another shape, a zero step, a step that leads away from STOP, or more than kMaxValues
  // values.
  static ValueRange Parse(std::string_view option, std::string_view text);

  int64_t Count() const { return count_; }
  bool IsSingle() const { return !isRange_; }

  // The text of value i, 0 <= i < Count(): the typed text, or START + i*STEP as the program's
  // number text.
  std::string Text(int64_t i) const;

  static constexpr int64_t kMaxValues = 100'000'000;

 private:
  bool isRange_ = false;
  std::string single_;
  Extended start_;
  Extended step_;
  int64_t count_ = 1;
};

}  // namespace caldeor
