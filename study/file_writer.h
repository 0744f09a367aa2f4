// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace caldeor {

// Why a file could not be written, in the system's words and without the file's name, which the
// caller words in: "No space left on device", "File too large", "it is not a regular file".
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a writer does with a target that exists and is not a regular file.
enum class SpecialTarget {
  kRefuse,         // "it is not a regular file": a window's export never writes into a device
  kWriteDirectly,  // written as it is, as a command's -o /dev/stdout or -o a-fifo means
};

// Every file the programs write, whole or not at all:
//   FileWriter out("table.csv", SpecialTarget::kRefuse); out.Write(text); out.Commit();
// The bytes go to a new file beside the target (".table.csv.k3Xq9b"), each write checked;
// Commit syncs that file and renames it over the target, so the target holds its old bytes or
// all the new ones, and no temporary file stays either way. A symbolic link keeps pointing at
// its file, which is the one replaced, beside which the temporary file is made. An existing
// target keeps its permissions (and its owner, where the process may give it); a new file gets
// those a new file gets, 0666 less the umask. While a writer is open a write past the file size
// limit fails with "File too large" instead of ending the process (SIGXFSZ is ignored).
class FileWriter {
 public:
  FileWriter(const std::string& path, SpecialTarget special);  // FileWriteError
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  ~FileWriter();  // removes the temporary file unless Commit() succeeded

  void Write(std::string_view bytes);  // FileWriteError
  // FileWriteError when the sync, the close or the rename fails; the target is then as it was.
  void Commit();

  // For a program that a signal may stop mid-run: SIGINT, SIGTERM or SIGHUP removes the
  // temporary file, then ends the process as the signal would have. A signal the process was
  // started with ignored (SIGHUP under nohup) stays ignored. One writer at a time.
  void RemoveOnSignals();

 private:
  void Discard();

  std::string target_;     // the file replaced: the path with its symbolic links followed
  std::string temporary_;  // empty when writing the target directly, or once renamed
  int fd_ = -1;
  bool direct_ = false;
  bool removesOnSignals_ = false;
};

// WriteWholeFile("out.params", text, SpecialTarget::kRefuse): the text through a FileWriter.
void WriteWholeFile(const std::string& path, std::string_view bytes, SpecialTarget special);

}  // namespace caldeor
