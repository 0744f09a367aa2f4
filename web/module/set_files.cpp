// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's set files: reading a set file's text, its one case, and writing one.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

#include "module_values.h"
#include "study/calibration.h"
#include "study/parameter_file.h"
#include "study/set_case.h"

namespace caldeor::web {

using emscripten::val;

namespace {

// {parameters, inputs, lines} of a set file's text, or {failure: {message, line}}.
val ReadSet(const std::string& text) {
  try {
    const ParameterFile set = ReadParameterFile(text);
    val inputs = val::object();
    for (const auto& [name, value] : set.inputs) inputs.set(name, value);
    val lines = val::object();
    for (const auto& [name, line] : set.inputLines) lines.set(name, line);
    val result = val::object();
    result.set("parameters", FromParameters(set.parameters));
    result.set("inputs", inputs);
    result.set("lines", lines);
    return result;
  } catch (const ParameterFileError& error) {
    return Failed(error.what(), error.Line());
  }
}

// The one case of a set file's text: {flux, height, pressure, angle, wall}, the wall null when
// the set has none, or {failure}.
val ReadSetCaseText(const std::string& text) {
  try {
    const SetCase inputs = ReadSetCase(ReadParameterFile(text));
    val result = val::object();
    result.set("flux", inputs.flux);
    result.set("height", inputs.height);
    result.set("pressure", inputs.pressure);
    result.set("angle", inputs.angle);
    result.set("wall", inputs.wall ? val(*inputs.wall) : val::null());
    return result;
  } catch (const ParameterFileError& error) {
    return Failed(error.what(), error.Line());
  }
}

// {text} of a set file, or {failure} for an input text a file cannot hold.
val WriteSet(const val& parameters, const val& inputs) {
  ParameterFile set;
  set.parameters = ToParameters(parameters);
  if (!inputs.isUndefined() && !inputs.isNull()) {
    for (const std::string& name : KeysOf(inputs)) {
      const val text = inputs[name];
      if (text.isString()) set.inputs[name] = text.as<std::string>();
    }
  }
  try {
    val result = val::object();
    result.set("text", WriteParameterFile(set));
    return result;
  } catch (const std::exception& error) {
    return Failed(error.what(), 0);
  }
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_set_files) {
  emscripten::function("readSet", &ReadSet);
  emscripten::function("readSetCase", &ReadSetCaseText);
  emscripten::function("writeSet", &WriteSet);
}

}  // namespace caldeor::web
