// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/comparison_panel.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>

#include "explorer/file_access.h"
#include "study/case_table.h"
#include "study/number_texts.h"

namespace {

const QString kSettingsKey = QStringLiteral("pinned");

// A number field's value, or none for a word or an empty field.
std::optional<double> NumberOf(const CaseField& field) {
  if (field.kind != CaseField::Kind::Number) return std::nullopt;
  try {
    return ReadNumber(field.text, ".");
  } catch (const Failure&) {
    return std::nullopt;
  }
}

}  // namespace

ComparisonPanel::ComparisonPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("comparison"));
  keep_ = new QPushButton(QStringLiteral("&Keep for comparison"), this);
  keep_->setObjectName(QStringLiteral("keep_case"));
  keep_->setToolTip(QStringLiteral("Keep this case: its inputs, parameters and results"));
  remove_ = new QPushButton(QStringLiteral("Remo&ve"), this);
  remove_->setObjectName(QStringLiteral("remove_kept"));
  remove_->setToolTip(QStringLiteral("Remove the kept case whose column is selected"));
  removeAll_ = new QPushButton(QStringLiteral("Remove all"), this);
  removeAll_->setObjectName(QStringLiteral("remove_all_kept"));
  export_ = new QPushButton(QStringLiteral("Export CSV…"), this);
  export_->setObjectName(QStringLiteral("export_kept"));
  export_->setToolTip(QStringLiteral("The kept cases in caldeor-cli's columns"));
  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("comparison_table"));
  table_->setAccessibleName(QStringLiteral("Kept cases beside this case"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The table's corner button selects everything; it has no text of its own.
  for (QAbstractButton* corner : table_->findChildren<QAbstractButton*>()) {
    corner->setAccessibleName(QStringLiteral("Select the whole table"));
  }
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
    // Columns: this case, then each kept case and its difference.
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty() || ranges.first().leftColumn() < 1) return;
    Remove((ranges.first().leftColumn() - 1) / 2);
  });
  connect(removeAll_, &QPushButton::clicked, this, &ComparisonPanel::RemoveAll);
  connect(export_, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export the kept cases"),
                                                      QStringLiteral("kept-cases.csv"),
                                                      QStringLiteral("CSV files (*.csv)"));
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
    if (error) *error = QStringLiteral("This case failed: there is nothing to keep.");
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
  const auto& cases = pinned_.Cases();
  const bool any = !cases.empty();
  remove_->setEnabled(any);
  removeAll_->setEnabled(any);
  export_->setEnabled(any);
  table_->clear();
  table_->setRowCount(static_cast<int>(kCaseColumnCount));
  table_->setColumnCount(1 + 2 * static_cast<int>(cases.size()));
  QStringList headers{QStringLiteral("This case")};
  for (const PinnedCase& pinned : cases) {
    headers << pinned.label << pinned.label + QStringLiteral(" − this");
  }
  table_->setHorizontalHeaderLabels(headers);
  table_->setVerticalHeaderLabels(
      QString::fromUtf8(kCaseColumns.data(), static_cast<qsizetype>(kCaseColumns.size()))
          .split(','));
  for (size_t c = 0; c < cases.size(); ++c) {
    const auto fields = CaseFields(cases[c].study);
    for (size_t r = 0; r < kCaseColumnCount; ++r) {
      table_->setItem(static_cast<int>(r), static_cast<int>(1 + 2 * c),
                      new QTableWidgetItem(QString::fromStdString(fields[r].text)));
    }
  }
  for (size_t c = 0; c < cases.size(); ++c) {
    table_->horizontalHeaderItem(static_cast<int>(1 + 2 * c))->setToolTip(cases[c].caption);
  }
  FillCurrentColumns();
  table_->resizeColumnsToContents();
  widthsPending_ = false;
}

void ComparisonPanel::FillCurrentColumns() {
  // Only this case's column and the differences change with the case, so a change of the case
  // sets their texts in place and leaves the kept cases' cells and widths alone.
  const auto& cases = pinned_.Cases();
  const auto current = current_ ? std::optional(CaseFields(*current_)) : std::nullopt;
  const auto set = [&](size_t r, int column, const QString& text) {
    QTableWidgetItem* item = table_->item(static_cast<int>(r), column);
    if (!item) {
      table_->setItem(static_cast<int>(r), column, new QTableWidgetItem(text));
    } else if (item->text() != text) {
      item->setText(text);
    }
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    const auto fields = CaseFields(cases[c].study);
    for (size_t r = 0; r < kCaseColumnCount; ++r) {
      const auto theirs = NumberOf(fields[r]);
      const auto ours = current ? NumberOf(current->at(r)) : std::nullopt;
      QString difference;
      if (theirs && ours) {
        // Ten digits: the difference of two 15-digit texts has no more that mean anything.
        difference = QString::number(*theirs - *ours, 'g', 10);
      } else if (current && fields[r].text != current->at(r).text) {
        difference = QStringLiteral("differs");
      }
      set(r, static_cast<int>(2 + 2 * c), difference);
    }
  }
  for (size_t r = 0; r < kCaseColumnCount; ++r) {
    set(r, 0, current ? QString::fromStdString(current->at(r).text) : QString());
  }
}

void ComparisonPanel::ShowCurrentColumns() {
  FillCurrentColumns();
  // Measuring the cells' texts is most of the cost; a hidden table is measured when it shows.
  if (!isVisible()) {
    widthsPending_ = true;
    return;
  }
  table_->resizeColumnToContents(0);
  for (int c = 2; c < table_->columnCount(); c += 2) table_->resizeColumnToContents(c);
}

void ComparisonPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (widthsPending_) {
    table_->resizeColumnsToContents();
    widthsPending_ = false;
  }
}
