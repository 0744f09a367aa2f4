// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/comparison_panel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

#include "explorer/file_access.h"
#include "explorer/kept_cases_model.h"

namespace caldeor::explorer {

namespace {

const QString kSettingsKey = QStringLiteral("pinned");

}  // namespace

ComparisonPanel::ComparisonPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("comparison"));
  keep_ = new QPushButton(this);
  keep_->setObjectName(QStringLiteral("keep_case"));
  remove_ = new QPushButton(this);
  remove_->setObjectName(QStringLiteral("remove_kept"));
  removeAll_ = new QPushButton(this);
  removeAll_->setObjectName(QStringLiteral("remove_all_kept"));
  export_ = new QPushButton(this);
  export_->setObjectName(QStringLiteral("export_kept"));
  model_ = new KeptCasesModel(pinned_, this);
  table_ = new QTableView(this);
  table_->setModel(model_);
  table_->setObjectName(QStringLiteral("comparison_table"));

  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The table's corner button selects everything; it has no text of its own.
  texts_.Add([this] {
    keep_->setText(tr("&Keep for comparison"));
    keep_->setToolTip(tr("Keep this case: its inputs, parameters and results"));
    remove_->setText(tr("Remo&ve"));
    remove_->setToolTip(tr("Remove the kept case whose column is selected"));
    removeAll_->setText(tr("Remove all"));
    export_->setText(tr("Export CSV…"));
    export_->setToolTip(tr("The kept cases in caldeor-cli's columns"));
    table_->setAccessibleName(tr("Kept cases beside this case"));
    for (QAbstractButton* corner : table_->findChildren<QAbstractButton*>()) {
      corner->setAccessibleName(tr("Select the whole table"));
    }
  });
  table_->setSelectionBehavior(QAbstractItemView::SelectColumns);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("comparison_message"));
  message_->setWordWrap(true);
  message_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(keep_);
  buttons->addWidget(remove_);
  buttons->addWidget(removeAll_);
  buttons->addStretch();
  buttons->addWidget(export_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(message_);
  layout->addWidget(table_, 1);

  connect(keep_, &QPushButton::clicked, this, [this] {
    QString error;
    if (!Keep(&error)) {
      message_->setText(error);
      message_->show();
    }
  });
  connect(remove_, &QPushButton::clicked, this, [this] {
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    if (const auto kept = KeptCasesModel::KeptCaseOf(selected.first().column())) Remove(*kept);
  });
  connect(removeAll_, &QPushButton::clicked, this, &ComparisonPanel::RemoveAll);
  connect(export_, &QPushButton::clicked, this, [this] {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Export the kept cases"),
                                     QStringLiteral("kept-cases.csv"), tr("CSV files (*.csv)"));
    QString error;
    if (!path.isEmpty() && !ExportCsv(path, &error)) {
      message_->setText(error);
      message_->show();
    }
  });

  pinned_.Restore(QSettings().value(kSettingsKey).toStringList());
  FillTable();
}

void ComparisonPanel::ShowCurrent(const std::optional<BeamStudy>& study, const std::string& set) {
  current_ = study;
  currentSet_ = set;
  keep_->setEnabled(study.has_value());
  ShowCurrentColumns();
}

bool ComparisonPanel::Keep(QString* error) {
  if (!current_) {
    if (error) *error = tr("This case failed: there is nothing to keep.");
    return false;
  }
  if (!pinned_.Add(currentSet_, error)) return false;
  message_->hide();
  Changed();
  return true;
}

void ComparisonPanel::Remove(int i) {
  pinned_.Remove(i);
  Changed();
}

void ComparisonPanel::RemoveAll() {
  pinned_.Clear();
  Changed();
}

bool ComparisonPanel::ExportCsv(const QString& path, QString* error) const {
  const std::string csv = pinned_.Csv();
  return WriteWholeFile(NativePath(path),
                        QByteArray(csv.data(), static_cast<qsizetype>(csv.size())), error);
}

void ComparisonPanel::Changed() {
  QSettings().setValue(kSettingsKey, pinned_.SetTexts());
  FillTable();
  emit PinnedChanged();
}

void ComparisonPanel::FillTable() {
  const bool any = !pinned_.Cases().empty();
  remove_->setEnabled(any);
  removeAll_->setEnabled(any);
  export_->setEnabled(any);
  model_->Reset();
  table_->resizeColumnsToContents();
  widthsPending_ = false;
}

void ComparisonPanel::ShowCurrentColumns() {
  // Only this case's column and the differences change with the case: the kept cases' cells
  // and widths stay as they are.
  model_->SetCurrent(current_);
  // Measuring the cells' texts is most of the cost; a hidden table is measured when it shows.
  if (!isVisible()) {
    widthsPending_ = true;
    return;
  }
  table_->resizeColumnToContents(0);
  for (int c = 2; c < model_->columnCount(); c += 2) table_->resizeColumnToContents(c);
}

void ComparisonPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    texts_.Apply();
    FillTable();
  }
}

void ComparisonPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (widthsPending_) {
    table_->resizeColumnsToContents();
    widthsPending_ = false;
  }
}

}  // namespace caldeor::explorer
