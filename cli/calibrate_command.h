// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/subcommand_support.h"

namespace caldeor::cli {

// caldeor-cli calibrate: parameters from the physics of air, written as a parameter set (with
// their source as comments) to -o SET or standard output.
//   calibrate refractivity [--equation ciddor|edlen] [--wavelength NM] [--temperature C]
//       [--pressure PA] [--humidity PERCENT | --dew-point C | --frost-point C] [--co2 PPM]
//   calibrate heat --length M --width M --emissivity E --temperature C [--pressure PA] --flux W
//   calibrate --preset NAME, calibrate --list
// --params START gives the set the calibration changes; --format json writes the computed
// values instead. Exit status 0, or 2 for bad input.
Subcommand DeclareCalibrateCommand(CLI::App& app);

}  // namespace caldeor::cli
