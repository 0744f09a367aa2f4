// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/subcommand_support.h"

#include <iostream>

#include "cli/calibrate_command.h"
#include "cli/fit_command.h"
#include "cli/usage_error.h"
#include "cli/view_command.h"

namespace caldeor::cli {

namespace {

constexpr int kExitUsage = 2;

}  // namespace

CommandHelp::CommandHelp(std::string about, size_t optionColumn) : about_(std::move(about)) {
  column_width(optionColumn);
}

std::string CommandHelp::make_usage(const CLI::App* app, std::string name) const {
  return CLI::Formatter::make_usage(app, std::move(name)) + "\n" + about_ + "\n";
}

std::vector<Subcommand> DeclareSubcommands(CLI::App& app) {
  return {DeclareFitCommand(app), DeclareCalibrateCommand(app), DeclareViewCommand(app)};
}

int RunSubcommand(const Subcommand& command) {
  try {
    return command.run();
  } catch (const std::exception& error) {
    std::cerr << "caldeor-cli " << command.app->get_name() << ": " << error.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace caldeor::cli
