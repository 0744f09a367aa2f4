// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace caldeor::cli {

// The command line as given, before any value is read: each text is checked where it is used.
struct CliOptions {
  std::optional<std::string> flux;      // W/m^2, a number or START:STOP:STEP
  std::optional<std::string> height;    // m
  std::optional<std::string> pressure;  // atm
  std::optional<std::string> angle;     // rad
  std::optional<std::string> input;     // CSV file, "-" for standard input
  std::optional<std::string> format;    // csv, json or text
  std::optional<std::string> wall;      // wall distance, m
  std::optional<std::string> paramsFile;
  std::vector<std::string> params;   // NAME=VALUE, applied in order
  std::optional<std::string> output;  // file written through a temporary one; else stdout
  bool quiet = false;                 // no progress line
  unsigned threads = 0;               // 0: one per processor
};

// Declares the study's options on app, their values going to options. A subcommand of the
// program declares its own on a subcommand of the same app, after these.
void DeclareStudyOptions(CLI::App& app, CliOptions& options);

// Reads argv into options. Returns -1 to go on with the study of cases, or the exit status
// after printing --help or --version (0) or a usage message on stderr (2), or after running
// the command the line names ("fit", "calibrate": CLI11 subcommands of the program).
int ParseCommandLine(int argc, const char* const* argv, CliOptions& options);

// The text of --help, which the man page is made from: Usage first, lines of at most 80
// columns.
std::string HelpText();

// The text of --version, in the GNU form: the version, the copyright and the licence.
std::string VersionText();

}  // namespace caldeor::cli
