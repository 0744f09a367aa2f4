// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <nlohmann/json.hpp>

#include "study/case_table.h"

namespace caldeor::cli {

namespace {

constexpr std::array<std::string_view, 4> kInputNames = {"flux", "height", "pressure", "angle"};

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

void AppendCaseJson(std::string& out, const CaseResult& result) {
  out += '{';
  const BeamStudy none;
  const auto fields = CaseFields(result.study ? *result.study : none);
  for (size_t i = 0; i < kCaseColumnCount; ++i) {
    const CaseField& field = fields[i];
    AppendKey(out, field.column, i == 0);
    if (!result.study) {
      out += "null";
    } else if (field.kind == CaseField::Kind::Number) {
      out += field.text;
    } else if (field.kind == CaseField::Kind::Word && field.column == "outcome") {
      AppendString(out, field.text);
    } else {
      // A number column's word ("none", "floor") is null, as every field that holds no number.
      out += "null";
    }
  }
  out += ",\"input\":";
  if (result.study) {
    out += "null";
  } else {
    out += '{';
    for (size_t i = 0; i < kInputNames.size(); ++i) {
      AppendKey(out, kInputNames[i], i == 0);
      AppendString(out, result.inputs[i]);
    }
    out += '}';
  }
  out += ",\"error\":";
  if (result.study) {
    out += "null";
  } else {
    AppendString(out, result.error);
  }
  out += '}';
}

void JsonWriter::Begin(bool) { out_.Append("["); }

void JsonWriter::AppendRow(std::string& text, const CaseResult& result, bool first) const {
  text += first ? "\n" : ",\n";
  AppendCaseJson(text, result);
}

void JsonWriter::End() { out_.Append(rows_ == 0 ? "]\n" : "\n]\n"); }

}  // namespace caldeor::cli
