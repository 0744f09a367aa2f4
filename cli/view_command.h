// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/subcommand_support.h"

namespace caldeor::cli {

// caldeor-cli view: what the eye at the beam's height sees through the air, as a table of rays
// and, with --image, as a picture of a target on the wall.
//   caldeor-cli view --flux 500 --height 0.005 --wall 10 --field -0.001:0.004 --rows 6
struct ViewOptions {
  std::string flux = "0", height = "1", pressure = "1";  // the Run's start texts
  std::optional<std::string> wall;
  std::string field;
  int rows = 0;
  std::optional<std::string> paramsFile;
  std::vector<std::string> params;
  std::string format = "csv";
  std::optional<std::string> output;
  std::optional<std::string> image;
  std::string size = "640x480";
  std::string target = "stripes";
  std::optional<double> targetHeight;
  std::optional<double> stripe;
  std::optional<double> widthField;
  bool quiet = false;
};

// Declares the options on app, the command's, with its help.
void DeclareViewOptions(CLI::App& app, ViewOptions& options);
// The command on parsed options; UsageError for a bad one.
int RunView(const ViewOptions& options);

// "view" with its options, as a subcommand of the program's app.
Subcommand DeclareViewCommand(CLI::App& app);

}  // namespace caldeor::cli
