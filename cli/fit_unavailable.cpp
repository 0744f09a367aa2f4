// SPDX-License-Identifier: GPL-3.0-or-later
// The fit command of a build without GSL: declared, so that the command line knows it, and
// saying what it lacks.
#include <memory>

#include "cli/fit_command.h"
#include "cli/usage_error.h"

namespace caldeor::cli {

Subcommand DeclareFitCommand(CLI::App& app) {
  CLI::App* fit = app.add_subcommand("fit", "Fit parameters to measurements (not in this build)");
  fit->formatter(std::make_shared<CommandHelp>(
      "This caldeor-cli was built without GSL, so it cannot fit.", 32));
  fit->allow_extras();
  return {fit, []() -> int {
            throw UsageError("this caldeor-cli was built without GSL, so it cannot fit");
          }};
}

}  // namespace caldeor::cli
