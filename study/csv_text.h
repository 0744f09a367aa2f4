// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace caldeor {

// Comma-separated records: fields in double quotes may hold commas, line ends and doubled
// quotes; records end with LF or CRLF; a UTF-8 byte order mark at the start is skipped.
//   "flux,angle\r\n500,\"0.002\"\n" -> {1: flux, angle}, {2: 500, 0.002}.
struct CsvTextRecord {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

// A quote left open at the end, a quote inside an unquoted field or text after a closing quote:
// what() is "line 4: a quoted field is not closed".
class CsvTextError : public std::runtime_error {
 public:
  CsvTextError(int line, const std::string& why)
      : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line), why_(why) {}
  int Line() const { return line_; }
  const std::string& Why() const { return why_; }

 private:
  int line_;
  std::string why_;
};

std::vector<CsvTextRecord> ReadCsvText(std::string_view text);

}  // namespace caldeor
