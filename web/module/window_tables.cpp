// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's tables of the window: its number texts, the calibration table and its start
// values, the Run's inputs, the calibration presets.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>

#include "module_values.h"
#include "study/calibration.h"
#include "study/calibration_presets.h"
#include "study/number_texts.h"
#include "study/number_writing.h"
#include "study/run_rules.h"
#include "study/text_reading.h"

namespace caldeor::web {

using emscripten::val;

namespace {

std::string NumberTextWith(double x, const std::string& separator) {
  return NumberText(x, separator);
}

// Rows keep the table's order, and that order is a contract: run and change take the parameters as
// bare numbers matched by position, so the number at index 2 belongs to row 2 here.
val CalibrationTable() {
  val rows = val::array();
  int i = 0;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    val row = val::object();
    row.set("control", std::string(entry.control));
    row.set("name", std::string(entry.name));
    row.set("caption", std::string(entry.caption));
    row.set("unit", std::string(entry.unit));
    row.set("defaultValue", entry.defaultValue);
    // A null mirror has to be tested before the conversion, since building a std::string from a
    // null pointer is undefined.
    row.set("mirror", entry.mirror != nullptr ? val(std::string(entry.mirror)) : val::null());
    rows.set(i++, row);
  }
  return rows;
}

// Start values go out as texts, ready for a box, while limits and steps are numbers. Not every
// input has them all: flux carries a step of 0 and pressure has NaN for both limits, and any
// comparison with NaN is false, so a caller must test for these before clamping or stepping.
val RunInputs() {
  val inputs = val::object();
  const auto input = [](double min, double max, double step, const StartValue& start) {
    val entry = val::object();
    entry.set("min", min);
    entry.set("max", max);
    entry.set("step", step);
    entry.set("start", std::string(start.text));
    return entry;
  };
  inputs.set("flux", input(kFluxMin, kFluxMax, 0, kStartFlux));
  // The constant counts steps per unit, so the step is its reciprocal: a count of 4 would give
  // 0.25. The 1.0 keeps the division in floating point even for an integer count.
  inputs.set("height", input(kHeightMin, kHeightMax, 1.0 / kHeightSteps, kStartHeight));
  inputs.set("pressure", input(std::nan(""), std::nan(""), 1.0 / kPressureSteps, kStartPressure));
  inputs.set("angle", input(kAngleMin, kAngleMax, 1.0 / kAngleSteps, kStartAngle));
  return inputs;
}

// Both inner objects are created anew for each preset and set even when empty, so a caller can
// list their keys without a null test.
val Presets() {
  val presets = val::array();
  int i = 0;
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    val entry = val::object();
    entry.set("name", preset.name);
    entry.set("source", preset.source);
    val parameters = val::object();
    for (const auto& [name, value] : preset.parameters) parameters.set(name, value);
    entry.set("parameters", parameters);
    val inputs = val::object();
    for (const auto& [name, text] : preset.inputs) inputs.set(name, text);
    entry.set("inputs", inputs);
    presets.set(i++, entry);
  }
  return presets;
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_window_tables) {
  emscripten::function("numberText", &NumberTextWith);
  emscripten::function("calibrationTable", &CalibrationTable);
  // The unary plus turns the captureless lambda into a plain function pointer, from which the
  // binding deduces its argument and return types.
  emscripten::function(
      "defaults", +[] { return FromParameters(DefaultParameters()); });
  emscripten::function("runInputs", &RunInputs);
  emscripten::function("presets", &Presets);
  emscripten::function(
      "roundTripText", +[](double x) { return RoundTripText(x); });
}

}  // namespace caldeor::web
