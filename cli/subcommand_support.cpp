// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/subcommand_support.h"

#include <iostream>

#include "cli/usage_error.h"

namespace {

constexpr int kExitUsage = 2;

}  // namespace

int ParseAndRunSubcommand(CLI::App& app, int argc, const char* const* argv,
                          const std::function<int()>& run) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::cout.flush() ? 0 : kExitUsage;
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << "\nRun " << app.get_name()
              << " --help for the options.\n";
    return kExitUsage;
  }
  try {
    return run();
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return kExitUsage;
  }
}
