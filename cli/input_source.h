// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/case_source.h"
#include "cli/csv_reader.h"

namespace caldeor::cli {

// One batch of cases read from an input file: its rows, in order, and the distinct (flux,
// height, pressure) triples among them, each studied once for the batch.
class InputBatch : public CaseSource {
 public:
  struct Row {
    int64_t line = 0;
    std::array<std::string, 4> texts;
    std::optional<std::string> error;
    int64_t triple = -1;
  };

  InputBatch(int64_t firstCase, std::vector<Row> rows,
             std::vector<std::array<std::string, 3>> triples)
      : firstCase_(firstCase), rows_(std::move(rows)), triples_(std::move(triples)) {}
  InputBatch() = default;

  // The index of the batch's first case among all cases of the file.
  int64_t FirstCase() const { return firstCase_; }

  int64_t CaseCount() const override { return static_cast<int64_t>(rows_.size()); }
  int64_t TripleCount() const override { return static_cast<int64_t>(triples_.size()); }
  std::array<std::string, 3> TripleTexts(int64_t triple) const override {
    return triples_[static_cast<size_t>(triple)];
  }
  int64_t TripleOf(int64_t i) const override { return RowAt(i).triple; }
  std::string AngleText(int64_t i) const override { return RowAt(i).texts[3]; }
  std::array<std::string, 4> InputTexts(int64_t i) const override { return RowAt(i).texts; }
  std::optional<std::string> EarlyError(int64_t i) const override { return RowAt(i).error; }
  std::string CaseName(int64_t i) const override;
  std::string TripleName(int64_t triple) const override;
  bool NamesEachCase() const override { return true; }

 private:
  const Row& RowAt(int64_t i) const { return rows_[static_cast<size_t>(i)]; }

  int64_t firstCase_ = 0;
  std::vector<Row> rows_;
  std::vector<std::array<std::string, 3>> triples_;
};

// Cases read from a CSV whose header names some of the columns flux, height, pressure and
// angle, in any order; a column the file lacks takes its value from defaults. One case per
// row, in order, read a batch at a time; a row with the wrong number of fields or an angle
// that is not a number is refused on its own, with its line.
class InputReader {
 public:
  static constexpr size_t kRowsPerBatch = 1024;

  // Reads the header. UsageError, its message starting with name, for a file that is not
  // CSV, an empty file, or a header with an unknown, empty or repeated name; also when a
  // column repeats one of the given options (named in givenOptions, e.g. "flux", which then
  // may not be a column).
  InputReader(std::FILE* file, std::string name, const std::array<std::string, 4>& defaults,
              const std::vector<std::string>& givenOptions);

  // The next rows, std::nullopt after the last; UsageError as above for a malformed record.
  std::optional<InputBatch> NextBatch();

  int64_t BytesRead() const { return reader_.BytesRead(); }

 private:
  UsageError Refuse(const UsageError& error) const;

  CsvReader reader_;
  std::string name_;
  std::array<std::string, 4> defaults_;
  std::vector<size_t> inputOf_;  // column of the file -> input index
  int64_t cases_ = 0;
  CsvRecord record_;
};

}  // namespace caldeor::cli
