// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_reader.h"

#include <cerrno>
#include <cstring>

#include "cli/usage_error.h"
#include "study/text_file.h"

namespace caldeor::cli {

namespace {

UsageError Refuse(int64_t line, const std::string& why) {
  return UsageError("line " + std::to_string(line) + ": " + why);
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

bool CsvReader::Fill() {
  if (atEnd_) return false;
  errno = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  pos_ = 0;
  bytesRead_ += static_cast<int64_t>(end_);
  if (end_ == 0) {
    atEnd_ = true;
    if (std::ferror(file_)) {
      throw CsvReadError("cannot read " + name_ +
                         (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
    }
    return false;
  }
  if (!started_) {
    started_ = true;
    CheckEncoding();
  }
  return true;
}

// A UTF-16 file would be read as fields full of NUL bytes: the rule of every text file names it.
void CsvReader::CheckEncoding() {
  try {
    pos_ = CheckFileStart(std::string_view(buffer_.data(), end_));
  } catch (const TextEncodingError& refused) {
    throw UsageError(refused.what());
  }
}

int CsvReader::Get() {
  const int c = Peek();
  if (c == kEnd) return c;
  ++pos_;
  if (++recordBytes_ > kMaxRecordBytes) {
    throw Refuse(recordStart_, "the row is longer than " + std::to_string(kMaxRecordBytes) +
                                   " bytes; is this a CSV file?");
  }
  if (c == '\n') ++line_;
  return c;
}

bool CsvReader::Next(CsvRecord& record) {
  for (;;) {
    if (Peek() == kEnd) return false;
    record.fields.clear();
    record.line = recordStart_ = line_;
    recordBytes_ = 0;
    bool quoted = false;
    // One record: fields until an unquoted line end or the end of the file.
    for (bool more = true; more;) {
      std::string& field = record.fields.emplace_back();
      bool lineEnd = false;
      if (Peek() == '"') {
        quoted = true;
        const int64_t opened = line_;
        Get();
        for (;;) {
          const int c = Get();
          if (c == kEnd) throw Refuse(opened, "a quoted field is not closed");
          if (c == '"') {
            if (Peek() != '"') break;
            Get();
          }
          field += static_cast<char>(c);
        }
        if (Peek() == '\r') {
          Get();
          if (Peek() != '\n' && Peek() != kEnd) throw Refuse(line_, "text after a closing quote");
          lineEnd = true;
        } else if (Peek() != ',' && Peek() != '\n' && Peek() != kEnd) {
          throw Refuse(line_, "text after a closing quote");
        }
      } else {
        for (int c = Peek(); c != ',' && c != '\n' && c != kEnd; c = Peek()) {
          if (c == '"') throw Refuse(line_, "a quote inside a field that is not quoted");
          Get();
          // A CR ends the line before LF or at the end of the file, and is kept elsewhere.
          if (c == '\r' && (Peek() == '\n' || Peek() == kEnd)) {
            lineEnd = true;
            break;
          }
          field += static_cast<char>(c);
        }
      }
      // A line end was seen already, or the field stopped at a comma, a line end or the end.
      more = Get() == ',' && !lineEnd;
    }
    if (record.fields.size() == 1 && !quoted && IsBlank(record.fields[0])) continue;
    return true;
  }
}

}  // namespace caldeor::cli
