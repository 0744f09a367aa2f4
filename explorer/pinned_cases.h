// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "study/kept_case.h"

namespace caldeor::explorer {

// The cases kept for comparison: each a set studied once when it is kept (KeptCase), named
// A, B, ... in the order they were kept.
struct PinnedCase : KeptCase {
  QString label;    // "A"
  QString caption;  // "A: 500 W/m², 5 mm, 1 atm, 2 mrad"
};

class PinnedCases {
 public:
  // The case a set holds, studied; none, with the reason, for a set that fails.
  static std::optional<PinnedCase> Study(const std::string& set, QString* error);

  bool Add(const std::string& set, QString* error);
  void Remove(int i);
  void Clear();
  const std::vector<PinnedCase>& Cases() const { return cases_; }

  // As QSettings keeps them, and back: a set that no longer reads is left out.
  QStringList SetTexts() const;
  void Restore(const QStringList& sets);

  // The kept cases in the command line's columns, one row each, in the order kept.
  std::string Csv() const;

 private:
  void Relabel();
  std::vector<PinnedCase> cases_;
};

}  // namespace caldeor::explorer
