// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace caldeor::cli {

// A line on standard error, rewritten in place a few times a second, that says how far a long
// run is: "caldeor-cli: 1200000 of 5005001 cases (23%), 410000 cases/s, 9 s left". It appears
// only when it is enabled (standard error is a terminal and --quiet was not given) and the run
// will take more than about a second.
class ProgressLine {
 public:
  // total: the number of cases, or -1 when it is not known; fraction, when given, says how
  // much of the work is done in its place (the part of an input file read).
  ProgressLine(bool enabled, int64_t total, std::function<double()> fraction = {},
               const char* unit = "cases");
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { Clear(); }

  void Update(int64_t done);
  // Takes the line away, before a message or at the end.
  void Clear();

  // Whether standard error is a terminal.
  static bool ErrorIsTerminal();

 private:
  using Clock = std::chrono::steady_clock;
  bool enabled_;
  int64_t total_;
  std::function<double()> fraction_;
  const char* unit_;  // what is counted: "cases", "rows"

  Clock::time_point start_ = Clock::now();
  Clock::time_point shown_;
  size_t width_ = 0;  // of the line on the terminal, 0 when none is
};

}  // namespace caldeor::cli
