// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/usage_error.h"

namespace caldeor::cli {

// Comma-separated records read from a file one at a time, so that a file of any length takes
// the memory of one record: fields in double quotes may hold commas, line ends and doubled
// quotes; records end with LF or CRLF; a UTF-8 byte order mark at the start is skipped, and so
// are blank lines (nothing, or only spaces and tabs, outside quotes).
//   "flux,angle\r\n\n500,\"0.002\"\n" -> {line 1: flux, angle}, {line 3: 500, 0.002}.
struct CsvRecord {
  int64_t line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

class CsvReadError : public UsageError {
 public:
  using UsageError::UsageError;
};

class CsvReader {
 public:
  // A record may be at most this long, line ends inside quotes included.
  static constexpr size_t kMaxRecordBytes = size_t{1} << 20;

  // name: how a message names the file, e.g. "'cases.csv'" or "the standard input".
  CsvReader(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {}

  // The next record into record; false at the end of the file. UsageError "line 4: ..." for a
  // quote left open at the end, text after a closing quote, a quote inside a field that is not
  // quoted, a record longer than kMaxRecordBytes or a file that is UTF-16; CsvReadError
  // "cannot read 'cases.csv': Is a directory" for a file that cannot be read.
  bool Next(CsvRecord& record);

  // Bytes read from the file so far.
  int64_t BytesRead() const { return bytesRead_; }

 private:
  static constexpr int kEnd = -1;
  int Peek() { return pos_ < end_ || Fill() ? static_cast<unsigned char>(buffer_[pos_]) : kEnd; }
  int Get();
  bool Fill();
  void CheckEncoding();

  std::FILE* file_;
  std::string name_;
  std::vector<char> buffer_ = std::vector<char>(size_t{1} << 16);
  size_t pos_ = 0;
  size_t end_ = 0;
  bool atEnd_ = false;
  bool started_ = false;
  int64_t line_ = 1;
  int64_t recordStart_ = 1;
  size_t recordBytes_ = 0;
  int64_t bytesRead_ = 0;
};

}  // namespace caldeor::cli
