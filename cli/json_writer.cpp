// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <charconv>

#include "study/case_table.h"

namespace {

// The number text is the program's own, so it is always a valid decimal or "dE-n" form.
double NumberValue(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

constexpr std::array<std::string_view, 4> kInputColumns = {"flux", "height", "pressure",
                                                           "angle"};

}  // namespace

nlohmann::ordered_json CaseJson(const CaseResult& result, bool withErrors) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  if (result.study) {
    for (const CaseField& field : CaseFields(*result.study)) {
      auto& value = object[std::string(field.column)];
      switch (field.kind) {
        case CaseField::Kind::Number:
          value = NumberValue(field.text);
          break;
        case CaseField::Kind::Word:
          value = field.text;
          break;
        case CaseField::Kind::Empty:
          value = nullptr;
          break;
      }
    }
    if (withErrors) object["error"] = nullptr;
    return object;
  }
  const BeamStudy none;
  const auto fields = CaseFields(none);
  for (size_t i = 0; i < kCaseColumnCount; ++i) {
    auto& value = object[std::string(fields[i].column)];
    if (i < kInputColumns.size()) {
      value = result.inputs[i];
    } else {
      value = nullptr;
    }
  }
  object["error"] = result.error;
  return object;
}

void JsonWriter::Begin(bool withErrors) {
  withErrors_ = withErrors;
  out_.Append("[");
}

void JsonWriter::AppendRow(std::string& text, const CaseResult& result, bool first) const {
  text += first ? "\n" : ",\n";
  // Replace, not throw, on bytes that are not UTF-8: an input text may hold anything.
  text += CaseJson(result, withErrors_).dump(-1, ' ', false,
                                             nlohmann::json::error_handler_t::replace);
}

void JsonWriter::End() { out_.Append(rows_ == 0 ? "]\n" : "\n]\n"); }
