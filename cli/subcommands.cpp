// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/subcommands.h"

#include <string_view>

#include "cli/calibrate_command.h"
#include "cli/fit_command.h"
#include "cli/view_command.h"

int RunSubcommand(int argc, const char* const* argv) {
  if (argc < 2) return -1;
  const std::string_view command = argv[1];
  if (command == "fit") return RunFitCommand(argc - 1, argv + 1);
  if (command == "calibrate") return RunCalibrateCommand(argc - 1, argv + 1);
  if (command == "view") return RunViewCommand(argc - 1, argv + 1);
  return -1;
}
