// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/themed_chart_view.h"

#include <QEvent>
#include <QLegend>
#include <QLocale>
#include <QStandardItemModel>
#include <cmath>

#include "explorer/tone_label.h"

namespace caldeor::explorer {

// The view owns the chart it is built with; one set later would leave a default chart behind.
ThemedChartView::ThemedChartView(QWidget* parent) : QChartView(new QChart, parent) {
  // A change of the plot moves items all over it (curves, grid lines, ticks, labels). Painted
  // in the many small rectangles they leave, every smoothed line went through Qt's slow path
  // for a clip of many pieces; one rectangle around them all is painted faster, though it
  // covers more.
  setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
  data_ = new QStandardItemModel(this);
  // The axes' labels in the language's numbers, without thousands' separators ("1000").
  chart()->setLocalizeNumbers(true);
  // Each name in the legend beside its line as drawn, dashes and marks too, not a patch of
  // colour: the curves are told apart without colour.
  chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  QLocale plain = locale();
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  chart()->setLocale(plain);
}

void ThemedChartView::ShowData(QStringList columns, QList<QList<double>> rows) {
  columns_ = std::move(columns);
  rows_ = std::move(rows);
  dataShown_ = false;
  emit DataShown();
}

void ThemedChartView::ClearData() {
  rows_.clear();
  dataShown_ = false;
  emit DataShown();
}

QStandardItemModel* ThemedChartView::DataTable() const {
  if (dataShown_) return data_;
  dataShown_ = true;
  QLocale plain = locale();
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  data_->clear();
  data_->setColumnCount(static_cast<int>(columns_.size()));
  data_->setHorizontalHeaderLabels(columns_);
  for (const QList<double>& row : rows_) {
    QList<QStandardItem*> items;
    for (const double value : row) {
      auto* item = new QStandardItem(plain.toString(value, 'g', 6));
      item->setEditable(false);
      items << item;
    }
    data_->appendRow(items);
  }
  return data_;
}

// Three significant digits, but whole numbers from 1000 on: "1000", not "1e+03", is read out.
QString ThemedChartView::Short(double x) const {
  QLocale plain = locale();
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  if (std::isfinite(x) && std::abs(x) >= 1000) return plain.toString(x, 'f', 0);
  return plain.toString(x, 'g', 3);
}

void ThemedChartView::FollowPalette() {
  const bool dark = IsDarkPalette(palette());
  if (themed_ && dark == dark_) return;
  themed_ = true;
  dark_ = dark;
  chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  // The theme's own background, but the window's edge around it: no white frame in a dark
  // window, no black one in a light window.
  setBackgroundBrush(palette().window());
  ApplyColours();
}

void ThemedChartView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  if (themed_ && event->type() == QEvent::PaletteChange) FollowPalette();
  if (event->type() == QEvent::LocaleChange) {
    QLocale plain = locale();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(plain);
  }
}

}  // namespace caldeor::explorer
