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

#ifndef _WIN32
// The same, the program started by a shell command put before it (e.g. "prlimit --as=1000000
// --", "script -qec"); the program and its arguments are then one quoted word when quoteWhole.
CliRun RunCliUnder(const std::string& prefix, const std::vector<std::string>& args,
                   const std::string& stdinText = {}, bool quoteWhole = false);

// The program on a pseudo-terminal made by script(1), its standard error a terminal; the
// session's transcript goes nowhere, not to a "typescript" file in the current folder.
CliRun RunCliOnTerminal(const std::vector<std::string>& args);

// Whether the program runs here as itself, not under an emulator, so a prefix sees it.
bool CliRunsNatively();
#endif

// A folder of its own for the running test, removed with what it holds when the test ends.
std::string TestFolder();

// Writes text to a new file in the test's temporary folder and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& text);

// A text of exactly `bytes` bytes: body, then a last line of lineStart padded with blanks.
std::string PaddedText(const std::string& body, const std::string& lineStart, size_t bytes);

// The lines of text without their line ends; a last line without one counts too.
std::vector<std::string> Lines(const std::string& text);

// The fields of one CSV line, quotes undone: a,"b,""c""" -> {a, b,"c"}.
std::vector<std::string> CsvFields(const std::string& line);

// The header the program writes, as in its documentation.
inline constexpr const char* kCsvHeader =
    "flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,critical_angle,margin,"
    "turning_height,turning_distance,floor_distance,wall_height";
