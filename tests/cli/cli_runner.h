// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// One run of the built caldeor-cli: its exit status and everything it printed.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// RunCli({"--flux", "500"}) runs caldeor-cli --flux 500 with stdinText as its standard input.
// With stdoutPath (e.g. "/dev/full") the output goes there and out stays empty.
CliRun RunCli(const std::vector<std::string>& args, const std::string& stdinText = {},
              const std::string& stdoutPath = {});

// Writes text to a new file in the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& text);

// The lines of text without their line ends; a last line without one counts too.
std::vector<std::string> Lines(const std::string& text);

// The fields of one CSV line, quotes undone: a,"b,""c""" -> {a, b,"c"}.
std::vector<std::string> CsvFields(const std::string& line);

// The header the program writes, as in its documentation.
inline constexpr const char* kCsvHeader =
    "flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,critical_angle,margin,"
    "turning_height,turning_distance,floor_distance,wall_height";
