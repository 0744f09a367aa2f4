// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/beam_chart.h"

#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "explorer/nice_axis.h"
#include "explorer/readouts.h"

namespace caldeor::explorer {

namespace {

constexpr double kMillimetresPerMetre = 1000;

QLineSeries* AddLine(QChart* chart, const QString& name) {
  auto* series = new QLineSeries(chart);
  series->setName(name);
  chart->addSeries(series);
  return series;
}

}  // namespace

BeamChart::BeamChart(QWidget* parent) : ThemedChartView(parent) {
  QChart* chart = this->chart();

  // The plot is wide and low: its names go beside it, where they take no height.
  chart->legend()->setAlignment(Qt::AlignRight);
  setRenderHint(QPainter::Antialiasing);

  setMinimumSize(320, 220);

  floor_ = AddLine(chart, {});
  wall_ = AddLine(chart, {});
  straight_ = AddLine(chart, {});
  beam_ = AddLine(chart, {});
  turning_ = new QScatterSeries(chart);
  turning_->setMarkerSize(10);
  chart->addSeries(turning_);

  distance_ = new QValueAxis(chart);

  height_ = new QValueAxis(chart);

  chart->addAxis(distance_, Qt::AlignBottom);
  chart->addAxis(height_, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(distance_);
    series->attachAxis(height_);
  }
  FollowPalette();
  Retranslate();
}

void BeamChart::Retranslate() {
  if (!shown_) chart()->setTitle(tr("Beam from its source"));
  setAccessibleName(tr("Beam plot"));
  floor_->setName(tr("Floor"));
  wall_->setName(tr("Wall"));
  straight_->setName(tr("Straight in uniform air"));
  beam_->setName(tr("Beam"));
  turning_->setName(tr("Turning point"));
  distance_->setTitleText(tr("distance (m)"));
  height_->setTitleText(tr("height (mm)"));
}

void BeamChart::ApplyColours() {
  // Told apart without colour too: the floor twice as wide as the beam, the wall dash-dotted,
  // the straight line dashed, the turning point a mark; each colour 3:1 or more against the
  // plot (WCAG 2.1 AA), so the light beam is a dark amber.
  floor_->setPen(QPen(Pick(0xb3260b, 0xff7043), 5));
  wall_->setPen(QPen(Pick(0x5b6775, 0xa0aab5), 3, Qt::DashDotLine));
  straight_->setPen(QPen(Pick(0x808080, 0xa0a0a0), 1.5, Qt::DashLine));
  beam_->setPen(QPen(Pick(0xa86400, 0xffc233), 2.5));
  turning_->setColor(Pick(0x1f5fa8, 0x64a8ff));
  turning_->setBorderColor(Pick(0xffffff, 0x202020));
  for (size_t i = 0; i < fan_.size(); ++i) {
    fan_[i]->setPen(fanMeetsFloor_[i] ? QPen(Pick(0xb3260b, 0xff7043), 1, Qt::DashLine)
                                      : QPen(Pick(0x2e7d32, 0x81c784), 1));
  }
}

void BeamChart::ShowRayFan(const std::vector<FanRay>& rays) {
  QChart* chart = this->chart();
  for (QLineSeries* series : fan_) {
    chart->removeSeries(series);
    delete series;
  }
  fan_.clear();
  fanMeetsFloor_.clear();
  double xEnd = distance_->max(), zTop = height_->max();
  bool namedWall = false, namedFloor = false;
  for (const FanRay& ray : rays) {
    auto* series = new QLineSeries(chart);
    QList<QPointF> points;
    for (const PathPoint& p : ray.path) {
      points.append({p.x, p.z * kMillimetresPerMetre});
      xEnd = std::max(xEnd, p.x);
      zTop = std::max(zTop, p.z * kMillimetresPerMetre);
    }
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(distance_);
    series->attachAxis(height_);
    bool& named = ray.meetsFloor ? namedFloor : namedWall;
    series->setName(ray.meetsFloor ? tr("Eye's rays to the floor") : tr("Eye's rays to the wall"));
    if (named) {
      for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
    }
    named = true;
    fan_.push_back(series);
    fanMeetsFloor_.push_back(ray.meetsFloor);
  }
  if (!rays.empty()) {
    SetRoundRange(distance_, 0, xEnd);
    SetRoundRange(height_, 0, zTop);
    // The floor and the wall across the grown plot.
    floor_->replace(QList<QPointF>{{0, 0}, {distance_->max(), 0}});
    if (wall_->count() == 2) {
      const double x = wall_->at(0).x();
      wall_->replace(QList<QPointF>{{x, 0}, {x, height_->max()}});
    }
  }
  ApplyColours();
}

void BeamChart::ShowBeam(const BeamStudy& study, const std::vector<PathPoint>& path,
                         std::optional<double> wallDistance) {
  const double h = study.conditions.h;
  double xEnd = 0;
  double zTop = h;
  QList<QPointF> beam;
  beam.reserve(static_cast<qsizetype>(path.size()));
  for (const PathPoint& point : path) {
    beam.append({point.x, point.z * kMillimetresPerMetre});
    xEnd = std::max(xEnd, point.x);
    zTop = std::max(zTop, point.z);
  }
  if (wallDistance) xEnd = std::max(xEnd, *wallDistance);
  // A beam that turns where it starts has no length of its own; show a metre of floor.
  if (!(xEnd > 0)) xEnd = 1;
  SetRoundRange(distance_, 0, xEnd * 1.05);
  SetRoundRange(height_, 0, zTop * kMillimetresPerMetre * 1.15);
  const double xMax = distance_->max();
  const double zMax = height_->max();

  // In uniform air the beam keeps its slope until the floor or the plot's edge.
  const double slope = std::tan(study.Teta);
  const double xStraight = slope > 0 ? std::min(h / slope, xMax) : xMax;
  straight_->replace(QList<QPointF>{{0, h * kMillimetresPerMetre},
                                    {xStraight, (h - slope * xStraight) * kMillimetresPerMetre}});
  beam_->replace(beam);
  floor_->replace(QList<QPointF>{{0, 0}, {xMax, 0}});
  if (wallDistance) {
    wall_->replace(QList<QPointF>{{*wallDistance, 0}, {*wallDistance, zMax}});
  } else {
    wall_->clear();
  }
  // A wall before the turning point stops the beam there: no turn to mark.
  const bool turnsBeforeTheWall =
      study.turningDistance && (!wallDistance || *study.turningDistance <= *wallDistance);
  if (study.turningHeight && turnsBeforeTheWall) {
    turning_->replace(
        QList<QPointF>{{*study.turningDistance, *study.turningHeight * kMillimetresPerMetre}});
  } else {
    turning_->clear();
  }
  wall_->setVisible(wallDistance.has_value());
  const QString title = OutcomeText(study.outcome);
  if (chart()->title() != title) chart()->setTitle(title);
  shown_ = true;

  QString description;
  const QString critical = Short(study.conditions.criticalAngle * 1000.0);
  if (study.outcome == BeamOutcome::Wall && study.turningHeight && study.turningDistance) {
    description = tr("Beam: bent back to the wall; turning point %1 mm at %2 m; critical angle "
                     "%3 mrad")
                      .arg(Short(*study.turningHeight * kMillimetresPerMetre),
                           Short(*study.turningDistance), critical);
  } else if (study.outcome == BeamOutcome::Wall) {
    description = tr("Beam: bent back to the wall; critical angle %1 mrad").arg(critical);
  } else if (study.floorDistance) {
    description = tr("Beam: reaches the floor at %1 m; critical angle %2 mrad")
                      .arg(Short(*study.floorDistance), critical);
  } else {
    description = tr("Beam: reaches the floor; critical angle %1 mrad").arg(critical);
  }
  if (study.wall && !study.wall->reachesFloorFirst && wallDistance) {
    description = tr("%1; meets the wall at %2 m at the height %3 mm")
                      .arg(description, Short(*wallDistance),
                           Short(study.wall->height * kMillimetresPerMetre));
  }
  setAccessibleDescription(description);
  QList<QList<double>> rows;
  rows.reserve(beam.size());
  for (const QPointF& point : std::as_const(beam)) rows.append({point.x(), point.y()});
  ShowData({tr("distance (m)"), tr("height (mm)")}, rows);
}

void BeamChart::ShowFailure(const QString& message) {
  for (QAbstractSeries* series : chart()->series()) {
    static_cast<QXYSeries*>(series)->clear();
  }
  chart()->setTitle(message);
  shown_ = true;
  setAccessibleDescription(tr("Beam: no case; %1").arg(message));
  ClearData();
}

void BeamChart::changeEvent(QEvent* event) {
  ThemedChartView::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

}  // namespace caldeor::explorer
