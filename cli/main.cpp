// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli: the beam study for scripts, sweeps and tables.
#include <csignal>

#include "cli/cli_options.h"
#include "cli/cli_run.h"

int main(int argc, char** argv) {
  // A write past the file size limit (the -o file, standard output or error in a file) then
  // fails with "File too large", which the program reports, instead of ending it mid-write.
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  caldeor::cli::CliOptions options;
  const int status = caldeor::cli::ParseCommandLine(argc, argv, options);
  if (status >= 0) return status;
  return caldeor::cli::RunCommandLine(options);
}
