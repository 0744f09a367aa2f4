// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/kept_cases_model.h"

#include <QCoreApplication>

#include "study/number_texts.h"

namespace caldeor::explorer {

namespace {

// A number field's value, or none for a word or an empty field.
std::optional<double> NumberOf(const CaseField& field) {
  // An unreadable number is treated like a word: the caller gets none and compares the two texts
  // instead of subtracting.
  if (field.kind != CaseField::Kind::Number) return std::nullopt;
  try {
    return ReadNumber(field.text, ".");
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

// The model holds a reference to the pinned cases, so they must outlive it. The row names come
// from splitting the comma-separated column list, and a row's number is also its index into a
// case's fields.
KeptCasesModel::KeptCasesModel(const PinnedCases& pinned, QObject* parent)
    : QAbstractTableModel(parent),
      pinned_(pinned),
      rowNames_(QString::fromUtf8(kCaseColumns.data(), static_cast<qsizetype>(kCaseColumns.size()))
                    .split(',')) {
  Reset();
}

// The column count follows the number of kept cases, so the refill sits between the begin and end
// calls that make views drop their old indexes. The differences come after the fields, because
// their size and values are taken from them.
void KeptCasesModel::Reset() {
  beginResetModel();
  kept_.clear();
  for (const PinnedCase& pinned : pinned_.Cases()) kept_.push_back(CaseFields(pinned.study));
  FillDifferences();
  endResetModel();
}

void KeptCasesModel::SetCurrent(const std::optional<BeamStudy>& study) {
  current_ = study ? std::optional(CaseFields(*study)) : std::nullopt;
  // The differences must be ready before the signal, since views answer it by reading the cells
  // again.
  FillDifferences();
  // The kept cases' own columns stay as they are; the view repaints only the cells shown.
  emit dataChanged(index(0, kCurrentColumn), index(rowCount() - 1, columnCount() - 1),
                   {Qt::DisplayRole});
}

// Columns 1 and 2 give case 0, columns 3 and 4 give case 1. The result has no upper bound check,
// so callers need a column that exists.
std::optional<int> KeptCasesModel::KeptCaseOf(int column) {
  if (column < 1) return std::nullopt;
  return (column - 1) / 2;
}

void KeptCasesModel::FillDifferences() {
  // Every cell starts empty, and stays so when there is no current case or when two words are
  // equal.
  differences_.assign(kept_.size() * kCaseColumnCount, QString());
  if (!current_) return;
  for (size_t c = 0; c < kept_.size(); ++c) {
    for (size_t r = 0; r < kCaseColumnCount; ++r) {
      const CaseField& theirs = kept_[c][r];
      const CaseField& ours = current_->at(r);
      const auto a = NumberOf(theirs);
      const auto b = NumberOf(ours);
      QString& difference = differences_[c * kCaseColumnCount + r];
      // The kept value comes first, as in the header: 5 kept against 3 here shows 2. Equal numbers
      // show 0, even when their texts differ.
      if (a && b) {
        // Ten digits: the difference of two 15-digit texts has no more that mean anything.
        difference = QString::number(*a - *b, 'g', 10);
      } else if (theirs.text != ours.text) {
        difference = QCoreApplication::translate("caldeor::explorer::ComparisonPanel", "differs");
      }
    }
  }
}

int KeptCasesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kCaseColumnCount);
}

int KeptCasesModel::columnCount(const QModelIndex& parent) const {
  // Two kept cases make 1 + 2 * 2 = 5 columns; with none kept, this case's column remains.
  return parent.isValid() ? 0 : 1 + 2 * static_cast<int>(kept_.size());
}

QVariant KeptCasesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  const auto r = static_cast<size_t>(index.row());
  const std::optional<int> kept = KeptCaseOf(index.column());
  if (!kept) return current_ ? QString::fromStdString(current_->at(r).text) : QString();
  const auto c = static_cast<size_t>(*kept);
  // Odd columns hold a kept case itself, even ones from 2 on its difference.
  if (index.column() % 2 == 1) return QString::fromStdString(kept_[c][r].text);
  return differences_[c * kCaseColumnCount + r];
}

QVariant KeptCasesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role != Qt::DisplayRole || section < 0 || section >= rowNames_.size()) return {};
    return rowNames_[section];
  }
  const std::optional<int> kept = KeptCaseOf(section);
  if (!kept) {
    return role == Qt::DisplayRole ? QVariant(QCoreApplication::translate(
                                         "caldeor::explorer::ComparisonPanel", "This case"))
                                   : QVariant();
  }
  // Headers read the live list while the cells use the copied fields, so the section is checked
  // against the list itself.
  if (static_cast<size_t>(*kept) >= pinned_.Cases().size()) return {};
  const PinnedCase& pinned = pinned_.Cases()[static_cast<size_t>(*kept)];
  const bool difference = section % 2 == 0;
  switch (role) {
    case Qt::DisplayRole:
      return difference
                 ? QCoreApplication::translate("caldeor::explorer::ComparisonPanel", "%1 − this")
                       .arg(pinned.label)
                 : pinned.label;
    case Qt::ToolTipRole:
      return difference ? QVariant() : QVariant(pinned.caption);
    default:
      return {};
  }
}

}  // namespace caldeor::explorer
