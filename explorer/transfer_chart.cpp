// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/transfer_chart.h"

#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "explorer/nice_axis.h"

namespace {

constexpr double kMilli = 1000;

}  // namespace

TransferChart::TransferChart(QWidget* parent) : ThemedChartView(parent) {
  QChart* chart = this->chart();
  chart->setTitle(QStringLiteral("Wall height against the ray's angle"));
  chart->legend()->setAlignment(Qt::AlignBottom);
  setRenderHint(QPainter::Antialiasing);
  setAccessibleName(QStringLiteral("Transfer curve"));
  setMinimumSize(320, 240);
  curve_ = new QLineSeries(chart);
  curve_->setName(QStringLiteral("Wall height"));
  inverted_ = new QScatterSeries(chart);
  inverted_->setName(QStringLiteral("Upside down"));
  inverted_->setMarkerSize(6);
  vanishing_ = new QLineSeries(chart);
  vanishing_->setName(QStringLiteral("Vanishing line"));
  chart->addSeries(curve_);
  chart->addSeries(inverted_);
  chart->addSeries(vanishing_);
  angle_ = new QValueAxis(chart);
  angle_->setTitleText(QStringLiteral("angle below the horizontal (mrad)"));
  height_ = new QValueAxis(chart);
  height_->setTitleText(QStringLiteral("wall height (m)"));
  chart->addAxis(angle_, Qt::AlignBottom);
  chart->addAxis(height_, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(angle_);
    series->attachAxis(height_);
  }
  FollowPalette();
}

void TransferChart::ApplyColours() {
  curve_->setPen(QPen(Pick(0xe09a00, 0xffc233), 2.5));
  inverted_->setColor(Pick(0x1f5fa8, 0x64a8ff));
  inverted_->setBorderColor(Pick(0x1f5fa8, 0x64a8ff));
  vanishing_->setPen(QPen(Pick(0xb3260b, 0xff7043), 2, Qt::DashLine));
}

void TransferChart::ShowField(const ViewField& field) {
  QList<QPointF> curve, inverted;
  double low = 0, high = 0;
  bool any = false;
  double minAngle = field.rays.front().angle, maxAngle = minAngle;
  for (const ViewRay& ray : field.rays) {
    minAngle = std::min(minAngle, ray.angle);
    maxAngle = std::max(maxAngle, ray.angle);
    if (!ray.wallHeight) continue;
    const QPointF point(ray.angle * kMilli, *ray.wallHeight);
    curve.append(point);
    low = any ? std::min(low, *ray.wallHeight) : *ray.wallHeight;
    high = any ? std::max(high, *ray.wallHeight) : *ray.wallHeight;
    any = true;
  }
  for (const InvertedBand& band : field.invertedBands) {
    for (const ViewRay& ray : field.rays) {
      const bool inside = ray.angle >= std::min(band.fromAngle, band.toAngle) &&
                          ray.angle <= std::max(band.fromAngle, band.toAngle);
      if (inside && ray.wallHeight) inverted.append({ray.angle * kMilli, *ray.wallHeight});
    }
  }
  SetRoundRange(angle_, minAngle * kMilli, maxAngle * kMilli);
  SetRoundRange(height_, std::min(0.0, low), any ? high * 1.05 : 1);
  curve_->replace(curve);
  inverted_->replace(inverted);
  if (field.vanishingLine) {
    const double x = *field.vanishingLine * kMilli;
    vanishing_->replace(QList<QPointF>{{x, height_->min()}, {x, height_->max()}});
  } else {
    vanishing_->clear();
  }
  chart()->setTitle(QStringLiteral("Wall height against the ray's angle"));
}

void TransferChart::ShowFailure(const QString& message) {
  curve_->clear();
  inverted_->clear();
  vanishing_->clear();
  chart()->setTitle(message);
}
