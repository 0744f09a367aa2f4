// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/input_source.h"

#include <algorithm>
#include <map>

#include "cli/usage_error.h"

namespace caldeor::cli {

namespace {

constexpr std::array<std::string_view, 4> kColumns = {"flux", "height", "pressure", "angle"};

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string InputBatch::CaseName(int64_t i) const {
  return "line " + std::to_string(RowAt(i).line);
}

std::string InputBatch::TripleName(int64_t triple) const {
  const auto& texts = triples_[static_cast<size_t>(triple)];
  return "flux " + texts[0] + ", height " + texts[1] + ", pressure " + texts[2];
}

UsageError InputReader::Refuse(const UsageError& error) const {
  if (dynamic_cast<const CsvReadError*>(&error) != nullptr) return error;
  return UsageError(name_ + ": " + error.what());
}

InputReader::InputReader(std::FILE* file, std::string name,
                         const std::array<std::string, 4>& defaults,
                         const std::vector<std::string>& givenOptions)
    : reader_(file, name == "standard input" ? name : "'" + name + "'"),
      name_(std::move(name)),
      defaults_(defaults) {
  try {
    if (!reader_.Next(record_)) throw UsageError("no header: the input is empty");
    std::array<bool, 4> seen = {};
    for (const std::string& field : record_.fields) {
      const std::string_view column = TrimSpaces(field);
      const auto found = std::find(kColumns.begin(), kColumns.end(), column);
      if (found == kColumns.end()) {
        throw UsageError("header: unknown column '" + field +
                         "'; the columns are flux, height, pressure and angle");
      }
      const auto input = static_cast<size_t>(found - kColumns.begin());
      if (seen[input]) throw UsageError("header: the column " + field + " is repeated");
      if (std::find(givenOptions.begin(), givenOptions.end(), column) != givenOptions.end()) {
        throw UsageError("header: the column " + std::string(column) + " and the option --" +
                         std::string(column) + " both give the " + std::string(column));
      }
      seen[input] = true;
      inputOf_.push_back(input);
    }
  } catch (const UsageError& error) {
    throw Refuse(error);
  }
}

std::optional<InputBatch> InputReader::NextBatch() {
  std::vector<InputBatch::Row> rows;
  std::vector<std::array<std::string, 3>> triples;
  std::map<std::array<std::string, 3>, int64_t> tripleIndex;
  try {
    while (rows.size() < kRowsPerBatch && reader_.Next(record_)) {
      InputBatch::Row& row = rows.emplace_back();
      row.line = record_.line;
      row.texts = defaults_;
      if (record_.fields.size() != inputOf_.size()) {
        for (size_t i = 0; i < std::min(record_.fields.size(), inputOf_.size()); ++i) {
          row.texts[inputOf_[i]] = std::move(record_.fields[i]);
        }
        row.error = "the row has " + std::to_string(record_.fields.size()) +
                    " fields and the header " + std::to_string(inputOf_.size());
        continue;
      }
      for (size_t i = 0; i < inputOf_.size(); ++i) {
        row.texts[inputOf_[i]] = std::move(record_.fields[i]);
      }
      const std::array<std::string, 3> triple = {row.texts[0], row.texts[1], row.texts[2]};
      const auto [entry, added] =
          tripleIndex.emplace(triple, static_cast<int64_t>(triples.size()));
      if (added) triples.push_back(triple);
      row.triple = entry->second;
    }
  } catch (const UsageError& error) {
    throw Refuse(error);
  }
  if (rows.empty()) return std::nullopt;
  const int64_t first = cases_;
  cases_ += static_cast<int64_t>(rows.size());
  return InputBatch(first, std::move(rows), std::move(triples));
}

}  // namespace caldeor::cli
