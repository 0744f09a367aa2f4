// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/set_case.h"

#include <string>

#include "model/failure.h"
#include "study/run_rules.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

int LineOf(const ParameterFile& set, std::string_view name) {
  const auto line = set.inputLines.find(name);
  return line == set.inputLines.end() ? 0 : line->second;
}

}  // namespace

std::optional<std::string> SingleSetInput(const ParameterFile& set, std::string_view name) {
  const auto found = set.inputs.find(name);
  if (found == set.inputs.end()) return std::nullopt;
  if (IsRangeText(found->second)) {
    throw ParameterFileError(LineOf(set, name), std::string(name) + ": '" + found->second +
                                                    "' is a range; one case takes one value");
  }
  return found->second;
}

SetCase ReadSetCase(const ParameterFile& set) {
  // The input's value through a rule, or a refusal that names the input and its line.
  const auto take = [&set](const char* name, double start, auto accept) {
    const std::optional<std::string> text = SingleSetInput(set, name);
    try {
      return accept(text ? ReadText(*text) : start);
    } catch (const Failure& failure) {
      throw ParameterFileError(LineOf(set, name), std::string(name) + ": " + failure.Message());
    }
  };
  SetCase c;
  c.flux = take("flux", kStartFlux.value, AcceptFlux);
  c.height = take("height", kStartHeight.value, AcceptHeight);
  c.pressure = take("pressure", kStartPressure.value,
                    [&set](double P) { return AcceptPressure(P, set.parameters); });
  c.angle = take("angle", kStartAngle.value, AcceptAngle);
  if (set.inputs.find(std::string_view("wall")) != set.inputs.end()) {
    c.wall = take("wall", 0, AcceptWallDistance);
  }
  return c;
}

ParameterFile SetFileOf(const ModelParameters& parameters, const SetCase& inputs) {
  ParameterFile set;
  set.parameters = parameters;
  set.inputs["flux"] = RoundTripText(inputs.flux);
  set.inputs["height"] = RoundTripText(inputs.height);
  set.inputs["pressure"] = RoundTripText(inputs.pressure);
  set.inputs["angle"] = RoundTripText(inputs.angle);
  if (inputs.wall) set.inputs["wall"] = RoundTripText(*inputs.wall);
  return set;
}

}  // namespace caldeor
