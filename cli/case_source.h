// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace caldeor::cli {

// Where the cases come from: each case is an angle on top of one (flux, height, pressure)
// triple, and each distinct triple is studied once however many cases share it.
class CaseSource {
 public:
  virtual ~CaseSource() = default;
  virtual int64_t CaseCount() const = 0;
  virtual int64_t TripleCount() const = 0;
  virtual std::array<std::string, 3> TripleTexts(int64_t triple) const = 0;

  virtual int64_t TripleOf(int64_t i) const = 0;
  virtual std::string AngleText(int64_t i) const = 0;
  virtual std::array<std::string, 4> InputTexts(int64_t i) const = 0;
  // A case refused before it is studied (a row of the wrong shape), with its message.
  virtual std::optional<std::string> EarlyError(int64_t) const { return std::nullopt; }

  // How a message names a case ("line 4") or, when several cases share one failing triple
  // and it is named once, the triple ("flux 500, height 0.005, pressure 1").
  virtual std::string CaseName(int64_t i) const = 0;
  virtual std::string TripleName(int64_t triple) const = 0;
  virtual bool NamesEachCase() const = 0;
};

}  // namespace caldeor::cli
