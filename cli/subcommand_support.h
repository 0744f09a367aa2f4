// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

// What caldeor-cli's subcommands ("fit", "calibrate") share around their own work.

// Parses the arguments into app and calls run. --help prints the help; a bad argument, or an
// error run throws, is named after the app's name ("caldeor-cli fit: ...") with exit status 2.
int ParseAndRunSubcommand(CLI::App& app, int argc, const char* const* argv,
                          const std::function<int()>& run);
