// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <nlohmann/json.hpp>

#include "study/case_table.h"

namespace {

// Replace, not throw, on bytes that are not UTF-8: an input text may hold anything.
void AppendString(std::string& out, std::string_view text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AppendKey(std::string& out, std::string_view key, bool first) {
  if (!first) out += ',';
  out += '"';
  out += key;  // the column names need no escapes
  out += "\":";
}

}  // namespace

void AppendCaseJson(std::string& out, const CaseResult& result, bool withErrors) {
  out += '{';
  if (result.study) {
    bool first = true;
    for (const CaseField& field : CaseFields(*result.study)) {
      AppendKey(out, field.column, first);
      first = false;
      switch (field.kind) {
        case CaseField::Kind::Number:
          out += field.text;
          break;
        case CaseField::Kind::Word:
          AppendString(out, field.text);
          break;
        case CaseField::Kind::Empty:
          out += "null";
          break;
      }
    }
    if (withErrors) out += ",\"error\":null";
  } else {
    const BeamStudy none;
    const auto fields = CaseFields(none);
    for (size_t i = 0; i < kCaseColumnCount; ++i) {
      AppendKey(out, fields[i].column, i == 0);
      if (i < result.inputs.size()) {
        AppendString(out, result.inputs[i]);
      } else {
        out += "null";
      }
    }
    out += ",\"error\":";
    AppendString(out, result.error);
  }
  out += '}';
}

void JsonWriter::Begin(bool withErrors) {
  withErrors_ = withErrors;
  out_.Append("[");
}

void JsonWriter::AppendRow(std::string& text, const CaseResult& result, bool first) const {
  text += first ? "\n" : ",\n";
  AppendCaseJson(text, result, withErrors_);
}

void JsonWriter::End() { out_.Append(rows_ == 0 ? "]\n" : "\n]\n"); }
