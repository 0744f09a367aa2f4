// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "study/file_limits.h"
#include "study/parameter_file.h"

namespace caldeor::cli {

// The files and parameter options every command of caldeor-cli reads the same way; each
// failure is a UsageError that names the file or the option.

// The whole file, or the standard input for "-"; UsageError for one larger than maxBytes.
std::string ReadWholeFile(const std::string& path, size_t maxBytes);

// The parameter set: the start-up values, then the file, then each NAME=VALUE in order.
// stdinTakenBy names the option that reads the standard input already ("--input"), if any: the
// file may not be "-" then.
ParameterFile ReadParameterOptions(const std::optional<std::string>& paramsFile,
                                   const std::vector<std::string>& params,
                                   const char* stdinTakenBy);

// Each NAME=VALUE of --param set on parameters, in order; UsageError naming the one that is
// not NAME=VALUE, names no parameter or gives a bad value.
void ApplyParameterOptions(const std::vector<std::string>& params, ModelParameters& parameters);

// The study's ReadWallDistance for the text of an option or of a set's input, nothing for none;
// a UsageError names source ("--wall") and the text.
std::optional<double> ReadWallOption(const std::optional<std::string>& text,
                                     const std::string& source);

}  // namespace caldeor::cli
