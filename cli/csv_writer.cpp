// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_writer.h"

#include "study/case_table.h"
#include "study/number_texts.h"

namespace caldeor::cli {

void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

namespace {

// A spreadsheet runs a cell that starts with one of these as a formula.
bool StartsLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A number as the program reads one; a text beyond the doubles ("-1E400") counts as none.
bool IsNumberText(std::string_view text) {
  try {
    ReadNumber(text, ".");
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

void AppendEchoedCsvField(std::string& out, std::string_view text) {
  if (StartsLikeAFormula(text) && !IsNumberText(text)) {
    AppendCsvField(out, "'" + std::string(text));
  } else {
    AppendCsvField(out, text);
  }
}

void CsvWriter::Begin(bool withErrors) {
  withErrors_ = withErrors;
  out_.Append(kCaseColumns);
  out_.Append(withErrors ? ",error\n" : "\n");
}

void CsvWriter::AppendRow(std::string& text, const CaseResult& result, bool) const {
  if (result.study) {
    AppendCaseCsvRow(text, *result.study);
    if (withErrors_) text += ',';
  } else {
    for (const std::string& input : result.inputs) {
      AppendEchoedCsvField(text, input);
      text += ',';
    }
    // Without an error column (a sweep whose case failed only at its angle) the message is
    // left to standard error, so every line keeps the header's fields.
    if (withErrors_) {
      text.append(kCaseColumnCount - result.inputs.size(), ',');
      AppendEchoedCsvField(text, result.error);
    } else {
      text.append(kCaseColumnCount - result.inputs.size() - 1, ',');
    }
  }
  text += '\n';
}

}  // namespace caldeor::cli
