// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/subcommand_support.h"

namespace caldeor::cli {

// caldeor-cli fit --measured FILE --free alpha,a [--params START] [--format text|json] [-o SET]:
// fits the free parameters to the measurements, writes the report to standard output and, when
// the fit converged, the fitted set to SET. Exit status 0 converged, 1 not converged or not
// every parameter determined (the report says why), 2 bad input. A build without GSL declares
// the command and says that it cannot fit.
Subcommand DeclareFitCommand(CLI::App& app);

}  // namespace caldeor::cli
