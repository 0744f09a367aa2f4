// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace caldeor::cli {

// What caldeor-cli's commands ("fit", "calibrate", "view") share around their own work.

// A command of the program declared as a CLI11 subcommand of its app, so that the program's
// --help, its errors and its completions know it: run does its work once the command line is
// parsed, and returns the exit status.
struct Subcommand {
  CLI::App* app;
  std::function<int()> run;
};

// A command's --help laid out as the program's: the usage line, then what the command does
// (about), then its options; the program's own --help lists the command by its description.
class CommandHelp : public CLI::Formatter {
 public:
  CommandHelp(std::string about, size_t optionColumn);
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App* app, std::string name) const override;

 private:
  std::string about_;
};

// "fit", "calibrate" and "view" with their options, on the program's app.
std::vector<Subcommand> DeclareSubcommands(CLI::App& app);

// Runs a command: an error it throws is named after it ("caldeor-cli fit: ..."), status 2.
int RunSubcommand(const Subcommand& command);

}  // namespace caldeor::cli
