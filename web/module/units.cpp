// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's units: the boxes' units, a box's text in its unit, a value in a unit.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "module_values.h"
#include "study/celsius.h"
#include "study/failure.h"
#include "study/input_units.h"
#include "study/number_texts.h"
#include "study/text_reading.h"
#include "study/window_commands.h"

namespace caldeor::web {

using emscripten::val;

namespace {

// The boxes' units, the Run's own first for each quantity, by the symbols the page shows and
// RunUnitValue takes: {quantity, name, decimals}.
val Units() {
  val units = val::array();
  int i = 0;
  const auto add = [&](const char* quantity, std::string_view name, int decimals) {
    val entry = val::object();
    entry.set("quantity", std::string(quantity));
    entry.set("name", std::string(name));
    entry.set("decimals", decimals);
    units.set(i++, entry);
  };
  for (const InputUnit& unit : kAngleUnits) add("angle", unit.symbol, unit.decimals);
  for (const InputUnit& unit : kPressureUnits) add("pressure", unit.symbol, unit.decimals);
  add("temperature", "K", 6);
  add("temperature", "\u00b0C", 6);
  return units;
}

// One box of the explorer: its text read as a box is read, in its unit, then written as the
// text that reads back as the value in the Run's unit. {text} or {message}.
val BoxValue(const std::string& text, const std::string& unit) {
  val result = val::object();
  try {
    const double number = ReadText(text);
    const double value = unit.empty() ? number : RunUnitValue(number, unit);
    if (!std::isfinite(value)) throw std::range_error("the value is beyond the doubles");
    result.set("value", value);
    result.set("text", RoundTripText(value));
  } catch (const std::exception& failure) {
    result.set("message", FailureMessage(failure));
  }
  return result;
}

val UnitValueOf(double value, const std::string& unit) {
  try {
    return val(UnitValue(value, unit));
  } catch (const std::exception&) {
    return val::null();
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_units) {
  emscripten::function("units", &Units);
  emscripten::function("boxValue", &BoxValue);
  emscripten::function("unitValue", &UnitValueOf);
}

}  // namespace caldeor::web
