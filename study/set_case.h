// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/parameters.h"
#include "study/parameter_file.h"

namespace caldeor {

// The one case a set holds, for a program that shows one case at a time: each input read from
// the set, or the window's start value where the set is silent, and accepted by the Run's rules
// in the Run's order, so each value is what a Run stores for the same text.
//   "flux = 500\nheight = 0.0025\nwall = 2.5\n" -> {500, 0.003, 1, 0, 2.5}
struct SetCase {
  double flux = 0;             // W/m^2
  double height = 0;           // m
  double pressure = 0;         // atm
  double angle = 0;            // rad
  std::optional<double> wall;  // m, when the set gives one
};

// ParameterFileError with the input's line: for a range (one case takes one value), or for the
// Run's own failure in accepting a value (a pressure beyond what its rounding to 0.01 atm can
// hold); such a failure of a start value names the input without a line.
SetCase ReadSetCase(const ParameterFile& set);

// The text of one input where one value is wanted (a program showing one case, or a table of
// given cases that takes its defaults from the set): none when the set is silent on it, and
// ParameterFileError with the line for a range.
//   SingleSetInput(ReadParameterFile("flux = 0:1000:500\n"), "flux") ->
//   "line 1: flux: '0:1000:500' is a range; one case takes one value"
std::optional<std::string> SingleSetInput(const ParameterFile& set, std::string_view name);

// The set of a case: the parameters, and each input as the shortest text that reads back as the
// same value, so ReadSetCase(ReadParameterFile(WriteParameterFile(SetFileOf(p, c)))) gives c.
ParameterFile SetFileOf(const ModelParameters& parameters, const SetCase& inputs);

}  // namespace caldeor
