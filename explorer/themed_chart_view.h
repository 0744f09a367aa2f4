// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QColor>

// A chart view whose chart follows the application's palette: Qt Charts' dark theme when the
// window is dark, the light theme otherwise. A theme resets the colours of every series, so each
// chart gives its own for either kind of palette in ApplyColours, which runs after every change
// of theme.
class QStandardItemModel;

namespace caldeor::explorer {

class ThemedChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ThemedChartView(QWidget* parent = nullptr);

  bool IsDark() const { return dark_; }

  // What the chart shows now, for reading without sight: a table of its points (one row a
  // point, one column a quantity with its unit) and a sentence, its accessible description.
  // The table is filled when it is asked for, so a change that nobody reads as a table costs
  // no text for each point.
  QStandardItemModel* DataTable() const;
  // The numbers as the chart's locale writes them, with six significant digits.
  void ShowData(QStringList columns, QList<QList<double>> rows);
  void ClearData();
  // Numbers of a description: three significant digits, "4.36" or "4,36".
  QString Short(double x) const;

 signals:
  // The table and the description are those of the case now shown.
  void DataShown();

 protected:
  // Call once the chart's series and axes are in place.
  void FollowPalette();
  virtual void ApplyColours() = 0;
  // One of a pair, for the current kind of palette: Pick(0xe09a00, 0xffc233).
  QColor Pick(QRgb light, QRgb dark) const { return QColor::fromRgb(dark_ ? dark : light); }

  void changeEvent(QEvent* event) override;

 private:
  bool dark_ = false;
  bool themed_ = false;
  QStandardItemModel* data_ = nullptr;
  QStringList columns_;
  QList<QList<double>> rows_;
  mutable bool dataShown_ = true;  // the table holds columns_ and rows_
};

}  // namespace caldeor::explorer
