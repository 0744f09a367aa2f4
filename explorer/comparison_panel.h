// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "explorer/pinned_cases.h"
#include "explorer/retranslation.h"
#include "study/beam_study.h"

class QLabel;
class QPushButton;
class QTableView;

namespace caldeor::explorer {

class KeptCasesModel;

// Cases kept for comparison: "Keep for comparison" keeps the current case, a table shows each
// kept case's values in the command line's columns beside the current case's and their
// differences (KeptCasesModel), and kept cases can be removed one by one or all at once, or
// exported as CSV in the command line's columns. They are kept in QSettings and come back at the
// next start.
class ComparisonPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonPanel(QWidget* parent = nullptr);

  // The current case and its set (none after a failure), for keeping and the table.
  void ShowCurrent(const std::optional<BeamStudy>& study, const std::string& set);
  const PinnedCases& Pinned() const { return pinned_; }

  // What the buttons do, for the window's menus and the tests.
  bool Keep(QString* error);
  void Remove(int i);
  void RemoveAll();
  bool ExportCsv(const QString& path, QString* error) const;

 signals:
  void PinnedChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Changed();
  void FillTable();
  void ShowCurrentColumns();

  PinnedCases pinned_;
  std::optional<BeamStudy> current_;
  std::string currentSet_;
  KeptCasesModel* model_;
  QTableView* table_;
  QPushButton* keep_;
  QPushButton* remove_;
  QPushButton* removeAll_;
  QPushButton* export_;
  QLabel* message_;
  Retranslation texts_;
  bool widthsPending_ = false;
};

}  // namespace caldeor::explorer
