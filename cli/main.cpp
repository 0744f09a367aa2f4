// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli: the beam study for scripts, sweeps and tables.
#include "cli/cli_options.h"
#include "cli/cli_run.h"

int main(int argc, char** argv) {
  CliOptions options;
  if (const int status = ParseCommandLine(argc, argv, options); status >= 0) return status;
  return RunCommandLine(options);
}
