// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <vector>

#include "cli/case_source.h"

// Cases read from a CSV whose header names some of the columns flux, height, pressure and
// angle, in any order; a column the file lacks takes its value from defaults. One case per
// row, in order; a row with the wrong number of fields or an angle that is not a number is
// refused on its own, with its line.
class InputSource : public CaseSource {
 public:
  // UsageError for a file that is not CSV, an empty file, or a header with an unknown, empty
  // or repeated name; also when a column repeats one of the given options (named in
  // givenOptions, e.g. "flux", which then may not be a column).
  InputSource(std::string_view text, const std::array<std::string, 4>& defaults,
              const std::vector<std::string>& givenOptions);

  int64_t CaseCount() const override { return static_cast<int64_t>(rows_.size()); }
  int64_t TripleCount() const override { return static_cast<int64_t>(triples_.size()); }
  std::array<std::string, 3> TripleTexts(int64_t triple) const override {
    return triples_[static_cast<size_t>(triple)];
  }
  int64_t TripleOf(int64_t i) const override { return Row(i).triple; }
  std::string AngleText(int64_t i) const override { return Row(i).texts[3]; }
  std::array<std::string, 4> InputTexts(int64_t i) const override { return Row(i).texts; }
  std::optional<std::string> EarlyError(int64_t i) const override { return Row(i).error; }
  bool HasEarlyErrors() const override { return hasEarlyErrors_; }
  // The file is in memory already, and its studies are of the same size.
  bool StudyBeforeWriting() const override { return true; }
  std::string CaseName(int64_t i) const override;
  std::string TripleName(int64_t triple) const override;
  bool NamesEachCase() const override { return true; }

 private:
  struct InputRow {
    int line = 0;
    std::array<std::string, 4> texts;
    std::optional<std::string> error;
    int64_t triple = -1;
  };
  const InputRow& Row(int64_t i) const { return rows_[static_cast<size_t>(i)]; }

  std::vector<InputRow> rows_;
  std::vector<std::array<std::string, 3>> triples_;
  bool hasEarlyErrors_ = false;
};
