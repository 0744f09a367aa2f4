// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

class QAbstractSeries;
class QChart;

namespace caldeor::explorer {

// Series drawn over a chart's own, on its bottom and left axes: the kept cases, muted and
// named in the legend, and measured points. Each group (e.g. "pinned") is replaced whole.
//   overlay.Show("pinned", {{"A: 500 W/m², 5 mm", points, false}});
class ChartOverlay {
 public:
  explicit ChartOverlay(QChart* chart) : chart_(chart) {}

  struct Series {
    QString name;
    QList<QPointF> points;
    bool marks = false;    // points, not a line
    bool inLegend = true;  // false: drawn without an entry of its own in the legend
  };
  void Show(const QString& group, const QList<Series>& series);

 private:
  QChart* chart_;
  QMap<QString, QList<QAbstractSeries*>> groups_;
};

// The muted colour of the i-th kept case, and the colour of measured points.
QColor PinnedColour(int i);
QColor MeasuredColour();

}  // namespace caldeor::explorer
