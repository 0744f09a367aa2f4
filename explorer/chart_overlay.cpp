// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/chart_overlay.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>

namespace caldeor::explorer {

namespace {

QAbstractAxis* AxisAt(QChart* chart, Qt::Orientation orientation, Qt::Alignment alignment) {
  for (QAbstractAxis* axis : chart->axes(orientation)) {
    if (axis->alignment() == alignment) return axis;
  }
  return nullptr;
}

}  // namespace

QColor PinnedColour(int i) {
  // Greyed hues, apart from each other and from the current case's strong colours.
  static const QColor colours[] = {QColor(0x7a, 0x8f, 0xa6), QColor(0xa6, 0x8f, 0x7a),
                                   QColor(0x8a, 0xa6, 0x7a), QColor(0x9a, 0x7a, 0xa6),
                                   QColor(0x7a, 0xa6, 0xa0), QColor(0xa6, 0x7a, 0x8a)};
  QColor colour = colours[static_cast<size_t>(i) % std::size(colours)];
  colour.setAlpha(200);
  return colour;
}

QColor MeasuredColour() { return QColor(0x2a, 0x9d, 0x3a); }

void ChartOverlay::Show(const QString& group, const QList<Series>& series) {
  for (QAbstractSeries* old : groups_.value(group)) {
    chart_->removeSeries(old);
    delete old;
  }
  groups_.remove(group);
  QAbstractAxis* x = AxisAt(chart_, Qt::Horizontal, Qt::AlignBottom);
  QAbstractAxis* y = AxisAt(chart_, Qt::Vertical, Qt::AlignLeft);
  QList<QAbstractSeries*> added;
  int i = 0;
  for (const Series& s : series) {
    QXYSeries* xy = nullptr;
    if (s.marks) {
      auto* marks = new QScatterSeries(chart_);
      marks->setMarkerSize(8);
      marks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      marks->setColor(group == QStringLiteral("measured") ? MeasuredColour() : PinnedColour(i));
      marks->setBorderColor(Qt::transparent);
      xy = marks;
    } else {
      auto* line = new QLineSeries(chart_);
      line->setPen(QPen(PinnedColour(i), 1.5, Qt::DashDotLine));
      xy = line;
    }
    xy->setName(s.name);
    xy->replace(s.points);
    chart_->addSeries(xy);
    if (!s.inLegend) {
      for (QLegendMarker* marker : chart_->legend()->markers(xy)) marker->setVisible(false);
    }
    if (x) xy->attachAxis(x);
    if (y) xy->attachAxis(y);
    added.append(xy);
    if (!s.marks) ++i;
  }
  groups_.insert(group, added);
}

}  // namespace caldeor::explorer
