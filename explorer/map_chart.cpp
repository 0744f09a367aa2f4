// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/map_chart.h"

#include <QAreaSeries>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "explorer/nice_axis.h"
#include "study/run_rules.h"

namespace caldeor::explorer {

namespace {

constexpr double kMilliradiansPerRadian = 1000;
constexpr double kAngleMaxMrad = kAngleMax * kMilliradiansPerRadian;  // the largest a Run takes
constexpr std::size_t kDenseBelow = 50;  // points of the curve drawn one by one

}  // namespace

MapChart::MapChart(QWidget* parent) : ThemedChartView(parent) {
  QChart* chart = this->chart();

  chart->legend()->setAlignment(Qt::AlignBottom);
  setRenderHint(QPainter::Antialiasing);

  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  setMinimumSize(280, 220);

  curve_ = new QLineSeries(chart);
  top_ = new QLineSeries(chart);
  zero_ = new QLineSeries(chart);
  floorRegion_ = new QAreaSeries(top_, curve_);

  wallRegion_ = new QAreaSeries(curve_, zero_);

  case_ = new QScatterSeries(chart);

  case_->setMarkerSize(11);
  chart->addSeries(floorRegion_);
  chart->addSeries(wallRegion_);
  chart->addSeries(case_);
  // The regions are named inside the plot, where the eye already is.
  for (QAbstractSeries* region :
       {static_cast<QAbstractSeries*>(floorRegion_), static_cast<QAbstractSeries*>(wallRegion_)}) {
    for (QLegendMarker* marker : chart->legend()->markers(region)) marker->setVisible(false);
  }
  floorLabel_ = new QGraphicsSimpleTextItem(chart);
  wallLabel_ = new QGraphicsSimpleTextItem(chart);
  for (QGraphicsSimpleTextItem* label : {floorLabel_, wallLabel_}) {
    label->setZValue(10);
  }
  connect(chart, &QChart::plotAreaChanged, this, &MapChart::PlaceLabels);

  flux_ = new QValueAxis(chart);

  flux_->setRange(0, kFluxMax);
  flux_->setLabelFormat(QStringLiteral("%.0f"));
  angle_ = new QValueAxis(chart);

  chart->addAxis(flux_, Qt::AlignBottom);
  chart->addAxis(angle_, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(flux_);
    series->attachAxis(angle_);
  }
  FollowPalette();
  Retranslate();
}

void MapChart::Retranslate() {
  if (!failed_) chart()->setTitle(tr("Critical angle against the flux"));
  setAccessibleName(tr("Map of the critical angle"));
  setToolTip(tr("Click, or use the arrow keys, to set the flux and the angle"));
  floorRegion_->setName(tr("Above: reaches the floor"));
  wallRegion_->setName(tr("Below: bent back to the wall"));
  case_->setName(tr("This case"));
  floorLabel_->setText(tr("reaches the floor"));
  wallLabel_->setText(tr("bent back to the wall"));
  flux_->setTitleText(tr("heat flux (W/m²)"));
  angle_->setTitleText(tr("angle (mrad)"));
  Describe();
  PlaceLabels();
}

// The curve's ends and the case, and that a click or the arrow keys set the case.
void MapChart::Describe() {
  QString description;
  if (failed_) {
    description = tr("Critical angle against the flux: no curve; %1").arg(chart()->title());
  } else if (curve_->count() == 0) {
    description = tr("Critical angle against the flux: not computed yet");
  } else {
    const QPointF first = curve_->at(0), last = curve_->at(curve_->count() - 1);
    description = tr("Critical angle against the flux: %1 mrad at %2 W/m² rising to %3 mrad at "
                     "%4 W/m²")
                      .arg(Short(first.y()), Short(first.x()), Short(last.y()), Short(last.x()));
    if (case_->count() > 0) {
      description = tr("%1; this case at %2 W/m² and %3 mrad")
                        .arg(description, Short(caseFlux_), Short(caseAngle_));
    }
  }
  setAccessibleDescription(
      tr("%1. A click or the arrow keys set the flux and the angle.").arg(description));
}

void MapChart::changeEvent(QEvent* event) {
  ThemedChartView::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

// Each item of the plot drawn once into a pixmap of its own and then copied: a new flux or
// angle only moves the point, and the regions and the grid, most of the painting, come from
// their pixmaps until the curve or the range changes them. A new curve draws its regions anew
// in any case; they are then drawn straight into the view, which spares filling and copying
// their pixmaps, and are cached again once only the point moves.
void MapChart::CacheItems() {
  if (!caching_ || !cached_) return;
  for (QGraphicsItem* item : scene()->items()) {
    // Texts are left to draw themselves: a cached text item whose text and place change
    // together (the title, the legend) can keep an empty pixmap.
    if (dynamic_cast<QGraphicsTextItem*>(item) || dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
      continue;
    }
    if (item->cacheMode() == QGraphicsItem::NoCache) {
      item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
  }
}

void MapChart::SetCaching(bool on) {
  caching_ = on;
  if (on) {
    CacheItems();
    return;
  }
  for (QGraphicsItem* item : scene()->items()) item->setCacheMode(QGraphicsItem::NoCache);
}

// The point's marker stays cached, so it sits where it always does: a cached item is drawn at
// whole pixels.
void MapChart::UncacheItems() {
  for (QGraphicsItem* item : scene()->items()) {
    if (dynamic_cast<QGraphicsEllipseItem*>(item) == nullptr) {
      item->setCacheMode(QGraphicsItem::NoCache);
    }
  }
  CacheMarkers();
}

void MapChart::CacheMarkers() {
  if (!caching_) return;
  for (QGraphicsItem* item : scene()->items()) {
    if (dynamic_cast<QGraphicsEllipseItem*>(item) != nullptr &&
        item->cacheMode() == QGraphicsItem::NoCache) {
      item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
  }
}

void MapChart::showEvent(QShowEvent* event) {
  ThemedChartView::showEvent(event);
  CacheItems();
}

void MapChart::ApplyColours() {
  QColor floor = Pick(0xffc98a, 0x7a4a12);
  floor.setAlpha(0xb0);
  floorRegion_->setColor(floor);
  floorRegion_->setBorderColor(Qt::transparent);
  QColor wall = Pick(0xdcefff, 0x1e3a5c);
  wall.setAlpha(0xd0);
  wallRegion_->setColor(wall);
  wallRegion_->setBorderColor(Pick(0x1f5fa8, 0x64a8ff));
  // 3:1 or more against either region (WCAG 2.1 AA), light or dark.
  case_->setColor(Pick(0xd02020, 0xff8a80));
  // The regions' names in the axes' label colour, which the theme chose for its background.
  for (QGraphicsSimpleTextItem* label : {floorLabel_, wallLabel_}) {
    label->setBrush(flux_->labelsBrush());
  }
}

void MapChart::ShowCurve(const std::vector<BeamConditions>& curve) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(curve.size()));
  curveMax_ = 0;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const double mrad = curve[i].criticalAngle * kMilliradiansPerRadian;
    curveMax_ = std::max(curveMax_, mrad);
    // Every point where the curve bends most, at low flux, then every fourth: a plot a few
    // hundred pixels wide shows no difference, and each point drawn costs the two regions'
    // outlines at every change.
    if (i < kDenseBelow || i % 4 == 0 || i + 1 == curve.size()) points.append({curve[i].JQ, mrad});
  }
  cached_ = false;
  newCurve_ = true;
  UncacheItems();
  // The axis first, so the regions are laid out once, for their new range.
  FitAngleAxis();
  curve_->replace(points);
  if (zero_->count() == 0) zero_->replace(QList<QPointF>{{0, 0}, {kFluxMax, 0}});
  const QString title = tr("Critical angle against the flux");
  if (chart()->title() != title) chart()->setTitle(title);
  failed_ = false;
  PlaceLabels();
  QList<QList<double>> rows;
  rows.reserve(points.size());
  for (const QPointF& point : std::as_const(points)) rows.append({point.x(), point.y()});
  ShowData({tr("heat flux (W/m²)"), tr("critical angle (mrad)")}, rows);
  Describe();
}

void MapChart::ShowFailure(const QString& message) {
  curve_->clear();
  top_->clear();
  zero_->clear();
  case_->clear();
  chart()->setTitle(message);
  failed_ = true;
  PlaceLabels();
  ClearData();
  Describe();
}

void MapChart::ShowCase(double JQ, double Teta) {
  caseFlux_ = JQ;
  caseAngle_ = Teta * kMilliradiansPerRadian;
  case_->replace(QList<QPointF>{{JQ, caseAngle_}});
  Describe();
  FitAngleAxis();
  if (newCurve_) {
    newCurve_ = false;
    CacheMarkers();  // the first point's marker is made only now
  } else if (!cached_) {
    cached_ = true;
    CacheItems();
  }
}

// Room above the curve for the floor's region, and the current case always in sight.
void MapChart::FitAngleAxis() {
  const double top = std::min(kAngleMaxMrad, std::max({curveMax_ * 1.3, caseAngle_ * 1.1, 0.5}));
  const double before = angle_->max();
  SetRoundRange(angle_, 0, top);
  if (angle_->max() == before && top_->count() == 2) return;
  top_->replace(QList<QPointF>{{0, angle_->max()}, {kFluxMax, angle_->max()}});
  PlaceLabels();
  CacheItems();  // a new range may have made new tick labels
}

// The floor's name in the top left corner, above the curve; the wall's in the bottom right,
// under the curve's high end, when there is room for it there.
void MapChart::PlaceLabels() {
  const QRectF area = chart()->plotArea();
  const qreal gap = floorLabel_->boundingRect().height() * 0.4;
  floorLabel_->setPos(area.left() + 2 * gap, area.top() + gap);
  const QRectF wall = wallLabel_->boundingRect();
  wallLabel_->setPos(area.right() - wall.width() - 2 * gap, area.bottom() - wall.height() - gap);
  const qreal curveEnd = curve_->count() > 0
                             ? chart()->mapToPosition(curve_->at(curve_->count() - 1), curve_).y()
                             : area.bottom();
  wallLabel_->setVisible(curveEnd < area.bottom() - 2 * (wall.height() + gap));
  floorLabel_->setVisible(curve_->count() > 0);
}

QPoint MapChart::PositionOf(double JQ, double Teta) const {
  const QPointF inChart = chart()->mapToPosition({JQ, Teta * kMilliradiansPerRadian}, case_);
  return mapFromScene(chart()->mapToScene(inChart));
}

void MapChart::keyPressEvent(QKeyEvent* event) {
  const double scale = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  double JQ = caseFlux_, mrad = caseAngle_;
  switch (event->key()) {
    case Qt::Key_Left:
      JQ -= 10 * scale;
      break;
    case Qt::Key_Right:
      JQ += 10 * scale;
      break;
    case Qt::Key_Down:
      mrad -= 0.1 * scale;
      break;
    case Qt::Key_Up:
      mrad += 0.1 * scale;
      break;
    default:
      QChartView::keyPressEvent(event);
      return;
  }
  event->accept();
  emit Picked(JQ, mrad / kMilliradiansPerRadian);
}

void MapChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QChartView::mousePressEvent(event);
    return;
  }
  const QPointF inChart = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (!chart()->plotArea().contains(inChart)) {
    QChartView::mousePressEvent(event);
    return;
  }
  const QPointF value = chart()->mapToValue(inChart, case_);
  event->accept();
  emit Picked(value.x(), value.y() / kMilliradiansPerRadian);
}

}  // namespace caldeor::explorer
