// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/case_source.h"
#include "study/value_range.h"

namespace caldeor::cli {

// The product of four value ranges, flux outermost and angle innermost, so the angles of one
// triple follow each other.
class SweepSource : public CaseSource {
 public:
  // UsageError when the product holds more than kMaxCases cases or more than kMaxTriples
  // (flux, height, pressure) triples.
  SweepSource(ValueRange flux, ValueRange height, ValueRange pressure, ValueRange angle);

  static constexpr int64_t kMaxCases = 100'000'000;
  static constexpr int64_t kMaxTriples = 1'000'000;

  bool IsOneCase() const { return CaseCount() == 1; }

  int64_t CaseCount() const override { return triples_ * angle_.Count(); }
  int64_t TripleCount() const override { return triples_; }
  std::array<std::string, 3> TripleTexts(int64_t triple) const override;
  int64_t TripleOf(int64_t i) const override { return i / angle_.Count(); }
  std::string AngleText(int64_t i) const override { return angle_.Text(i % angle_.Count()); }
  std::array<std::string, 4> InputTexts(int64_t i) const override;
  std::string CaseName(int64_t i) const override;
  std::string TripleName(int64_t triple) const override;
  bool NamesEachCase() const override { return false; }

 private:
  ValueRange flux_, height_, pressure_, angle_;
  int64_t triples_ = 1;
};

}  // namespace caldeor::cli
