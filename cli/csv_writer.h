// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/case_writer.h"

namespace caldeor::cli {

// The case table as CSV: the header, then one line per case. A failed case keeps its input
// texts (guarded against formulas) and, when the table has one, its message in a last "error"
// column; the other fields stay empty.
class CsvWriter : public CaseWriter {
 public:
  using CaseWriter::CaseWriter;
  void Begin(bool withErrors) override;
  void AppendRow(std::string& text, const CaseResult& result, bool first) const override;
  void End() override {}

 private:
  bool withErrors_ = false;
};

// A text the program echoes from its input (a failed case's inputs, a message), with a single
// quote put before it when it starts with =, +, -, @, a tab or a carriage return and is not a
// number, so that a spreadsheet shows it rather than running it as a formula:
//   "=1+2" -> "'=1+2";  "-5" -> "-5";  "@SUM(A1)" -> "'@SUM(A1)".
void AppendEchoedCsvField(std::string& out, std::string_view text);

// A field quoted when it holds a comma, a quote or a line end: a"b -> "a""b".
void AppendCsvField(std::string& out, std::string_view field);

}  // namespace caldeor::cli
