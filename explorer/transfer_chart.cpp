// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/transfer_chart.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "explorer/nice_axis.h"

namespace caldeor::explorer {

namespace {

// Draws a view field as a curve of wall height against ray angle, with marks on the inverted bands
// and a dashed vanishing line. The constructor makes the series and axes once; ShowField then sets
// the axis ranges, refills the series and hands the curve's points to the base class as table
// rows. ShowFailure empties the series and the table and puts its message in the title. The flag
// failed_ links the two to Retranslate, which leaves the title alone while a failure is shown.
constexpr double kMilli = 1000;

}  // namespace

TransferChart::TransferChart(QWidget* parent) : ThemedChartView(parent) {
  QChart* chart = this->chart();
  chart->legend()->setAlignment(Qt::AlignBottom);
  setRenderHint(QPainter::Antialiasing);

  setMinimumSize(320, 240);
  curve_ = new QLineSeries(chart);

  inverted_ = new QScatterSeries(chart);

  inverted_->setMarkerSize(6);
  vanishing_ = new QLineSeries(chart);

  chart->addSeries(curve_);
  chart->addSeries(inverted_);
  chart->addSeries(vanishing_);
  angle_ = new QValueAxis(chart);

  height_ = new QValueAxis(chart);

  chart->addAxis(angle_, Qt::AlignBottom);
  chart->addAxis(height_, Qt::AlignLeft);
  // attachAxis works only for a series and an axis that the chart already has, so this follows the
  // addSeries and addAxis calls.
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(angle_);
    series->attachAxis(height_);
  }
  // This ends in ApplyColours, which uses all three series, so they must exist by now. It also
  // switches on the base class's answer to later palette changes.
  FollowPalette();
  Retranslate();
}

void TransferChart::Retranslate() {
  if (!failed_) chart()->setTitle(tr("Wall height against the ray's angle"));
  setAccessibleName(tr("Transfer curve"));
  curve_->setName(tr("Wall height"));
  inverted_->setName(tr("Upside down"));
  vanishing_->setName(tr("Vanishing line"));
  angle_->setTitleText(tr("angle below the horizontal (mrad)"));
  height_->setTitleText(tr("wall height (m)"));
}

void TransferChart::changeEvent(QEvent* event) {
  ThemedChartView::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TransferChart::ApplyColours() {
  // 3:1 or more against the plot (WCAG 2.1 AA); the inverted bands are marks, the vanishing
  // line dashed, so no colour is needed to tell them.
  curve_->setPen(QPen(Pick(0xa86400, 0xffc233), 2.5));
  inverted_->setColor(Pick(0x1f5fa8, 0x64a8ff));
  // A marker's outline has a colour of its own, which setColor leaves as it was.
  inverted_->setBorderColor(Pick(0x1f5fa8, 0x64a8ff));
  vanishing_->setPen(QPen(Pick(0xb3260b, 0xff7043), 2, Qt::DashLine));
}

void TransferChart::ShowField(const ViewField& field) {
  QList<QPointF> curve, inverted;
  double low = 0, high = 0;
  bool any = false;
  // The field needs at least one ray, since front() of an empty list is undefined.
  double minAngle = field.rays.front().angle, maxAngle = minAngle;
  for (const ViewRay& ray : field.rays) {
    minAngle = std::min(minAngle, ray.angle);
    maxAngle = std::max(maxAngle, ray.angle);
    // A ray that misses the wall still widens the angle axis, but gives no point.
    if (!ray.wallHeight) continue;
    const QPointF point(ray.angle * kMilli, *ray.wallHeight);
    curve.append(point);
    // The first height replaces the starting 0, so low and high come from real points only.
    low = any ? std::min(low, *ray.wallHeight) : *ray.wallHeight;
    high = any ? std::max(high, *ray.wallHeight) : *ray.wallHeight;
    any = true;
  }
  for (const InvertedBand& band : field.invertedBands) {
    for (const ViewRay& ray : field.rays) {
      // A band's ends may come in either order, and both belong to it. A ray within two
      // overlapping bands is marked twice.
      const bool inside = ray.angle >= std::min(band.fromAngle, band.toAngle) &&
                          ray.angle <= std::max(band.fromAngle, band.toAngle);
      if (inside && ray.wallHeight) inverted.append({ray.angle * kMilli, *ray.wallHeight});
    }
  }
  SetRoundRange(angle_, minAngle * kMilli, maxAngle * kMilli);
  // Zero is kept in view, with 5% of room above the highest point: heights from 0.4 to 2 m ask for
  // 0 to 2.1. With no point at all the range asked for is 0 to 1.
  SetRoundRange(height_, std::min(0.0, low), any ? high * 1.05 : 1);
  curve_->replace(curve);
  inverted_->replace(inverted);
  if (field.vanishingLine) {
    const double x = *field.vanishingLine * kMilli;
    // The line spans the plot by taking the axis's limits, so it must come after the height range
    // is set. A vanishing line at 0.002 rad stands at x = 2.
    vanishing_->replace(QList<QPointF>{{x, height_->min()}, {x, height_->max()}});
  } else {
    vanishing_->clear();
  }
  chart()->setTitle(tr("Wall height against the ray's angle"));
  failed_ = false;
  setAccessibleDescription(
      field.vanishingLine
          ? tr("Wall height against the ray's angle: %1 rays from %2 to %3 mrad; %4 meet the "
               "wall; vanishing line at %5 mrad")
                .arg(field.rays.size())
                .arg(Short(minAngle * kMilli), Short(maxAngle * kMilli))
                .arg(curve.size())
                .arg(Short(*field.vanishingLine * kMilli))
          : tr("Wall height against the ray's angle: %1 rays from %2 to %3 mrad; %4 meet the "
               "wall")
                .arg(field.rays.size())
                .arg(Short(minAngle * kMilli), Short(maxAngle * kMilli))
                .arg(curve.size()));
  QList<QList<double>> rows;
  rows.reserve(curve.size());
  for (const QPointF& point : std::as_const(curve)) rows.append({point.x(), point.y()});
  // ShowData emits DataShown, so it comes last, when the curves and the description already match
  // the new field.
  ShowData({tr("angle below the horizontal (mrad)"), tr("wall height (m)")}, rows);
}

void TransferChart::ShowFailure(const QString& message) {
  curve_->clear();
  inverted_->clear();
  vanishing_->clear();
  chart()->setTitle(message);
  failed_ = true;
  setAccessibleDescription(tr("Wall height against the ray's angle: no rays; %1").arg(message));
  // Only the rows go; the column headings of the last field stay for the empty table.
  ClearData();
}

}  // namespace caldeor::explorer
