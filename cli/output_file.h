// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "study/file_writer.h"

namespace caldeor::cli {

// Where a command's output goes: standard output, or the file of -o, written through the
// programs' one file writer: under a temporary name beside it, renamed to its own only once it
// is complete and synced, so that a run that fails or is interrupted (SIGINT, SIGTERM, SIGHUP
// not ignored) leaves the old file, or none, and no temporary file. A name that is not a regular
// file (/dev/null, /dev/stdout, a FIFO) is written directly.
class OutputFile {
 public:
  // UsageError "cannot write 'out.csv': No such file or directory" when the file cannot be made.
  explicit OutputFile(const std::optional<std::string>& path);

  // std::runtime_error "cannot write 'out.csv': File too large" (or "cannot write the output:
  // ..." for standard output) when a write fails.
  void Write(std::string_view bytes);
  // Gives the file its name; std::runtime_error with the reason when that fails.
  void Commit();

 private:
  [[noreturn]] void Fail(const std::string& reason) const;

  std::optional<std::string> path_;
  std::optional<caldeor::FileWriter> file_;
};

// OutputFile("set.params") written with text and committed: how fit -o and calibrate -o write.
void WriteOutputFile(const std::string& path, std::string_view text);

}  // namespace caldeor::cli
