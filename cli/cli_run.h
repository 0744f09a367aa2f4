// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_options.h"

namespace caldeor::cli {

// What the command line asks for: reads the parameters, the cases and their options, studies
// every case and writes the output. Messages go to standard error. Returns the exit status:
// 0 every case was computed, 1 some failed, 2 a usage error or output that could not be
// written.
int RunCommandLine(const CliOptions& options);

}  // namespace caldeor::cli
