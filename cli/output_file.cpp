// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "cli/usage_error.h"

namespace caldeor::cli {

OutputFile::OutputFile(const std::optional<std::string>& path) : path_(path) {
  if (!path_) return;
  try {
    file_.emplace(*path_, caldeor::SpecialTarget::kWriteDirectly);
  } catch (const caldeor::FileWriteError& error) {
    throw UsageError("cannot write '" + *path_ + "': " + error.what());
  }
  file_->RemoveOnSignals();
}

void OutputFile::Fail(const std::string& reason) const {
  throw std::runtime_error((path_ ? "cannot write '" + *path_ + "'" : "cannot write the output") +
                           (reason.empty() ? "" : ": " + reason));
}

void OutputFile::Write(std::string_view bytes) {
  if (!file_) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
      Fail(errno != 0 ? std::strerror(errno) : "");
    }
    return;
  }
  try {
    file_->Write(bytes);
  } catch (const caldeor::FileWriteError& error) {
    Fail(error.what());
  }
}

void OutputFile::Commit() {
  if (!file_) return;
  try {
    file_->Commit();
  } catch (const caldeor::FileWriteError& error) {
    Fail(error.what());
  }
}

void WriteOutputFile(const std::string& path, std::string_view text) {
  OutputFile file(path);
  file.Write(text);
  file.Commit();
}

}  // namespace caldeor::cli
