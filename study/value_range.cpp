// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/value_range.h"

#include <cmath>
#include <vector>

#include "commands/number_text.h"
#include "commands/rounding.h"
#include "study/number_writing.h"

namespace caldeor {

namespace {

// The part read as a Run reads a box, so "1E400" is refused here and not in the middle of a
// sweep.
Extended ReadPart(std::string_view option, std::string_view text, std::string_view part) {
  try {
    const Extended value = ParseNumber(part, ".");
    ToDouble(value);
    return value;
  } catch (const Failure& failure) {
    throw ValueRangeError(std::string(option) + " '" + std::string(text) + "': " + failure.Message());
  }
}

}  // namespace

ValueRange ValueRange::Parse(std::string_view option, std::string_view text) {
  ValueRange range;
  if (text.find(':') == std::string_view::npos) {
    ReadPart(option, text, text);
    range.single_ = std::string(text);
    return range;
  }
  std::vector<std::string_view> parts;
  for (std::string_view rest = text;;) {
    const size_t colon = rest.find(':');
    parts.push_back(rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  const auto refuse = [&](const std::string& why) {
    return ValueRangeError(std::string(option) + " '" + std::string(text) + "': " + why);
  };
  if (parts.size() != 3) throw refuse("a range is START:STOP:STEP");
  const Extended start = ReadPart(option, text, parts[0]);
  const Extended stop = ReadPart(option, text, parts[1]);
  const Extended step = ReadPart(option, text, parts[2]);
  if (step == Extended(0)) throw refuse("the step is zero");
  // Extended arithmetic cannot overflow here: both ends and the step are doubles.
  const Extended steps = (stop - start) / step;
  if (steps < Extended(0)) throw refuse("the step leads away from STOP");
  if (steps >= Extended(kMaxValues)) {
    throw refuse("more than " + std::to_string(kMaxValues) + " values");
  }
  range.isRange_ = true;
  range.start_ = start;
  range.step_ = step;
  // The values up to STOP, where only rounding may carry the last one past it: a value counts
  // when its text reads back at STOP or before it. The quotient is within a unit of its last
  // place of the exact one, so the count it gives is off by one at most.
  const auto withinStop = [&](int64_t i) {
    const Extended value = ParseNumber(range.Text(i), ".");
    return step > Extended(0) ? !(value > stop) : !(value < stop);
  };
  int64_t last = RoundToInteger(steps);
  if (Extended(last) > steps) --last;
  if (last + 1 < kMaxValues && withinStop(last + 1)) ++last;
  while (last > 0 && !withinStop(last)) --last;
  range.count_ = last + 1;
  return range;
}

std::string ValueRange::Text(int64_t i) const {
  if (!isRange_) return single_;
  return WrittenNumber(start_ + Extended(i) * step_);
}

}  // namespace caldeor
