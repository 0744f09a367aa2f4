// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/case_result.h"
#include "cli/output_buffer.h"

namespace caldeor::cli {

// Writes rows of cases in one format. Rows are formatted by AppendRow, which may run on many
// threads at once, each where its rows were computed; the writer then only puts the texts in
// order, so a sweep is not held up by one thread formatting millions of numbers.
class CaseWriter {
 public:
  explicit CaseWriter(OutputBuffer& out) : out_(out) {}
  virtual ~CaseWriter() = default;

  // Told whether some row failed, so the table can carry an error column from its header on.
  // Called before any row is formatted.
  virtual void Begin(bool withErrors) = 0;
  // One row's text, appended to text; first: the row is the output's first.
  virtual void AppendRow(std::string& text, const CaseResult& result, bool first) const = 0;
  virtual void End() = 0;

  // One row, formatted here.
  void Write(const CaseResult& result) {
    AppendRow(out_.Text(), result, rows_ == 0);
    ++rows_;
    out_.Drain();
  }
  // count rows formatted with AppendRow, in order.
  void WriteFormatted(std::string_view text, int64_t count) {
    out_.Append(text);
    rows_ += count;
    out_.Drain();
  }

 protected:
  OutputBuffer& out_;
  int64_t rows_ = 0;
};

// "csv", "json" or "text"; wallText is the wall distance as given, for the text blocks.
std::unique_ptr<CaseWriter> MakeCaseWriter(std::string_view format, OutputBuffer& out,
                                           const std::optional<std::string>& wallText);

}  // namespace caldeor::cli
