// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/plot_data_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "explorer/themed_chart_view.h"

namespace caldeor::explorer {

PlotDataDialog::PlotDataDialog(const QList<ThemedChartView*>& plots, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("plot_data"));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("plot_data_tabs"));
  for (ThemedChartView* plot : plots) AddPlot(plot);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the button box reports it through rejected, not accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons);
  // Sized from the font, about 70 average characters by 30 lines, so it grows with larger text.
  resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 30);
  Retranslate();
}

void PlotDataDialog::AddPlot(ThemedChartView* plot) {
  // The index is taken before appending and is shared by plots_, the tab, descriptions_ and
  // tables_. The connection below also captures it by value, so tabs must not be removed or
  // reordered.
  const auto i = static_cast<int>(plots_.size());
  plots_ << plot;
  // Created without a parent because addTab hands the page to the tab widget.
  auto* page = new QWidget;
  auto* description = new QLabel(page);
  description->setObjectName(plots_[i]->objectName() + QStringLiteral("_description"));
  description->setWordWrap(true);
  description->setTextFormat(Qt::PlainText);
  auto* table = new QTableView(page);
  table->setObjectName(plots_[i]->objectName() + QStringLiteral("_data"));
  // The view does not take ownership of the model, and the dialog keeps plain pointers to the
  // plots, so they must outlive its use of them.
  table->setModel(plots_[i]->DataTable());
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(description);
  layout->addWidget(table, 1);
  tabs_->addTab(page, {});
  descriptions_ << description;
  tables_ << table;
  connect(plots_[i], &ThemedChartView::DataShown, this, [this, i] {
    // While the dialog is hidden the rows are not asked for; showEvent catches up. The names and
    // description are refreshed either way.
    if (isVisible()) plots_[i]->DataTable();  // the rows of the case now shown
    ShowNames(i);
  });
  // Must come after the label and table are appended, because ShowNames looks both up by index.
  ShowNames(i);
}

// The tab and the table are named after the plot, the table described as the plot is.
void PlotDataDialog::ShowNames(int i) {
  // The plot's accessible texts are the single source here, so a plot that changes its description
  // has it repeated both on the table and in the visible label.
  const QString name = plots_[i]->accessibleName();
  tabs_->setTabText(i, name);
  tables_[i]->setAccessibleName(tr("%1 as a table").arg(name));
  tables_[i]->setAccessibleDescription(plots_[i]->accessibleDescription());
  descriptions_[i]->setText(plots_[i]->accessibleDescription());
  // Every plot's tab in sight, in the language's longer names too, rather than behind the
  // tab bar's scroll arrows.
  tabs_->setMinimumWidth(tabs_->tabBar()->sizeHint().width() +
                         2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
}

void PlotDataDialog::Retranslate() {
  setWindowTitle(tr("Plot data"));
  for (int i = 0; i < plots_.size(); ++i) ShowNames(i);
}

void PlotDataDialog::showEvent(QShowEvent* event) {
  // Called for its effect on the models the tables already hold, before the base class handles the
  // event; the returned pointer is not needed.
  for (const ThemedChartView* plot : std::as_const(plots_)) plot->DataTable();
  QDialog::showEvent(event);
}

void PlotDataDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

}  // namespace caldeor::explorer
