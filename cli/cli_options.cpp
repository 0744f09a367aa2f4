// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "caldeor_version.h"
#include "cli/help_text.h"
#include "cli/subcommand_support.h"

namespace caldeor::cli {

namespace {

constexpr size_t kHelpColumns = 80;
constexpr size_t kOptionColumn = 28;

// Words run into lines that fit beside the option names.
std::string Wrapped(std::string_view text) {
  constexpr size_t width = kHelpColumns - kOptionColumn;
  std::string out;
  size_t lineLength = 0;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    if (lineLength > 0 && lineLength + 1 + word.size() > width) {
      out += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      out += ' ';
      ++lineLength;
    }
    out += word;
    lineLength += word.size();
  }
  return out;
}

std::vector<Subcommand> Configured(CLI::App& app, CliOptions& options) {
  app.name("caldeor-cli");
  app.footer(std::string(kHelpFooter));
  app.set_help_flag("-h,--help", Wrapped("Print this help and exit"));
  app.set_version_flag("--version", VersionText(), Wrapped("Print the version and exit"));
  app.get_formatter()->column_width(kOptionColumn);
  DeclareStudyOptions(app, options);
  app.require_subcommand(0, 1);
  return DeclareSubcommands(app);
}

// The command the line chose, if any: the first word that names one.
const Subcommand* Chosen(const CLI::App& app, const std::vector<Subcommand>& commands) {
  for (const Subcommand& command : commands) {
    if (app.got_subcommand(command.app)) return &command;
  }
  return nullptr;
}

// 0 when what went to standard output reached it, else 2 with a message.
int WrittenOut() {
  if (std::cout.flush()) return 0;
  std::cerr << "caldeor-cli: cannot write the output\n";
  return 2;
}

}  // namespace

void DeclareStudyOptions(CLI::App& app, CliOptions& options) {
  const auto text = [&](const char* name, std::optional<std::string>& target, const char* what,
                        const char* type) {
    app.add_option_function<std::string>(
           name, [&target](const std::string& value) { target = value; }, Wrapped(what))
        ->type_name(type)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  };
  text("--flux", options.flux, "Heat flux into the floor, W/m^2 (start value 0)", "JQ|RANGE");
  text("--height", options.height, "Height of the beam above the floor, m (start value 1)",
       "H|RANGE");
  text("--pressure", options.pressure, "Air pressure, atm (start value 1)", "P|RANGE");
  text("--angle", options.angle, "Angle of the beam below the horizontal, rad (start value 0)",
       "TETA|RANGE");
  text("--input", options.input, "Read the cases from a CSV file, or from standard input for -",
       "FILE");
  text("--format", options.format,
       "Output format: csv, json or text (text for one case, csv otherwise)", "FORMAT");
  app.get_option("--format")->check(CLI::IsMember({"csv", "json", "text"}));
  text("--wall", options.wall, "Distance of a wall from the source, m: adds wall_height", "D");
  text("--params", options.paramsFile, "Read the parameter set from a file of name = value lines",
       "FILE");
  app.add_option("--param", options.params,
                 Wrapped("Set parameters, e.g. --param a=0.08 b=0; may be repeated"))
      ->type_name("NAME=VALUE...");
  text("-o,--output", options.output,
       "Write the output to FILE, which appears only once it is complete", "FILE");
  app.add_flag("-q,--quiet", options.quiet, Wrapped("Show no progress line on standard error"));
  app.add_option("--threads", options.threads,
                 Wrapped("Threads that compute the cases (default: one per processor); the "
                         "output is the same for any number"))
      ->type_name("N")
      ->check(CLI::Range(1u, 1024u))
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

int ParseCommandLine(int argc, const char* const* argv, CliOptions& options) {
  CLI::App app;
  const std::vector<Subcommand> commands = Configured(app, options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // A command's own help when the line names one: "caldeor-cli fit --help".
    std::cout << (Chosen(app, commands) != nullptr ? app.help() : HelpText());
    return WrittenOut();
  } catch (const CLI::CallForVersion&) {
    std::cout << VersionText();
    return WrittenOut();
  } catch (const CLI::ParseError& error) {
    const Subcommand* command = Chosen(app, commands);
    const std::string name =
        "caldeor-cli" + (command != nullptr ? " " + command->app->get_name() : std::string());
    std::cerr << name << ": " << error.what() << "\nRun " << name << " --help for the options.\n";
    return 2;
  }
  const Subcommand* command = Chosen(app, commands);
  if (command == nullptr) return -1;
  // The study's options belong to the study of cases alone.
  for (const CLI::Option* option : app.get_options()) {
    if (option->count() > 0) {
      const std::string name = command->app->get_name();
      std::cerr << "caldeor-cli: " << option->get_name() << " belongs to the study of cases; "
                << name << " takes its own options (see caldeor-cli " << name << " --help)\n";
      return 2;
    }
  }
  return RunSubcommand(*command);
}

std::string HelpText() {
  CliOptions options;
  CLI::App app;
  Configured(app, options);
  // The usage line first, then what the program does.
  std::string help = app.help();
  const size_t usageEnd = help.find('\n');
  help.insert(usageEnd + 1, "\n" + std::string(kHelpDescription) + "\n");
  return help;
}

std::string VersionText() {
  return "caldeor-cli (Caldeor) " CALDEOR_VERSION "\n"
         "Copyright (C) " CALDEOR_RELEASE_YEAR " Caldeor developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace caldeor::cli
