// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "explorer/pinned_cases.h"
#include "study/beam_study.h"
#include "study/case_table.h"

namespace caldeor::explorer {

// The kept cases beside this case, as the comparison shows them: a row for each of the command
// line's columns, and the columns this case, then each kept case and its difference from this
// case ("differs" where a word or an empty field differs). A kept case's header holds its label
// ("A"), its caption is the header's tool tip.
class KeptCasesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit KeptCasesModel(const PinnedCases& pinned, QObject* parent = nullptr);

  // The kept cases changed: the whole table anew.
  void Reset();
  // This case (none after a failure): only its column and the differences change.
  void SetCurrent(const std::optional<BeamStudy>& study);

  // The column that shows this case; each kept case i has 1 + 2 i and its difference 2 + 2 i.
  static constexpr int kCurrentColumn = 0;
  // The kept case a column shows, itself or its difference; none for this case's column.
  static std::optional<int> KeptCaseOf(int column);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  using Fields = std::array<CaseField, kCaseColumnCount>;
  void FillDifferences();

  const PinnedCases& pinned_;
  QStringList rowNames_;
  std::vector<Fields> kept_;  // each kept case's fields, made when the cases change
  std::optional<Fields> current_;
  std::vector<QString> differences_;  // kept case i, row r at i * kCaseColumnCount + r
};

}  // namespace caldeor::explorer
