// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/profile_chart.h"

#include <QEvent>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "explorer/nice_axis.h"
#include "study/air_profile.h"
#include "study/celsius.h"

namespace caldeor::explorer {

namespace {

constexpr double kMillimetresPerMetre = 1000;
constexpr double kRefractivityScale = 1e6;  // n - 1 shown in millionths

// The narrowest ranges drawn: air a tenth of a kelvin warmer reads as uniform air, not as
// ticks 0.00001 K apart.
constexpr double kTemperatureSpan = 1;     // K
constexpr double kRefractivitySpan = 0.1;  // millionths

// The plot shares its row with the map: its horizontal axes have room for four or five labels
// of six digits.
constexpr int kAcrossIntervals = 3;

// Room around a range so its ends do not sit on the plot's frame.
void SetPaddedRange(QValueAxis* axis, double low, double high, double minimumSpan) {
  const double pad = (high - low) * 0.05;
  SetRoundRange(axis, low - pad, high + pad, minimumSpan, kAcrossIntervals);
}

}  // namespace

ProfileChart::ProfileChart(QWidget* parent) : ThemedChartView(parent) {
  QChart* chart = this->chart();

  chart->legend()->setAlignment(Qt::AlignBottom);
  setRenderHint(QPainter::Antialiasing);

  setMinimumSize(280, 220);

  height_ = new QValueAxis(chart);

  temperature_ = new QValueAxis(chart);

  refractivity_ = new QValueAxis(chart);
  refractivity_->setTitleText(QStringLiteral("(n − 1) × 10⁶"));
  chart->addAxis(height_, Qt::AlignLeft);
  chart->addAxis(temperature_, Qt::AlignBottom);
  chart->addAxis(refractivity_, Qt::AlignTop);

  auto add = [&](const QString& name, QValueAxis* across) {
    auto* series = new QLineSeries(chart);
    series->setName(name);
    chart->addSeries(series);
    series->attachAxis(height_);
    series->attachAxis(across);
    return series;
  };
  temperatureLine_ = add(QStringLiteral("T"), temperature_);
  refractivityLine_ = add(QStringLiteral("n − 1"), refractivity_);
  beamHeight_ = add({}, temperature_);
  turningHeight_ = add({}, temperature_);
  for (QLineSeries* line : {beamHeight_, turningHeight_}) {
    for (QLegendMarker* marker : chart->legend()->markers(line)) marker->setVisible(false);
  }
  beamLabel_ = new QGraphicsSimpleTextItem(chart);
  turningLabel_ = new QGraphicsSimpleTextItem(chart);
  for (QGraphicsSimpleTextItem* label : {beamLabel_, turningLabel_}) label->setZValue(10);
  connect(chart, &QChart::plotAreaChanged, this, &ProfileChart::PlaceLabels);
  FollowPalette();
  Retranslate();
}

void ProfileChart::Retranslate() {
  if (!failed_) chart()->setTitle(tr("Air above the floor"));
  setAccessibleName(tr("Profile plot"));
  height_->setTitleText(tr("height (mm)"));
  ShowTemperatureTitle(power_);
  beamHeight_->setName(tr("beam"));
  turningHeight_->setName(tr("turning"));
  beamLabel_->setText(tr("beam"));
  turningLabel_->setText(tr("turning"));
  PlaceLabels();
}

void ProfileChart::changeEvent(QEvent* event) {
  ThemedChartView::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

// Each name just above its line, at the plot's right edge.
void ProfileChart::PlaceLabels() {
  const QRectF area = chart()->plotArea();
  const struct {
    QGraphicsSimpleTextItem* label;
    QLineSeries* line;
  } names[] = {{beamLabel_, beamHeight_}, {turningLabel_, turningHeight_}};
  for (const auto& name : names) {
    name.label->setVisible(name.line->count() > 0);
    if (name.line->count() == 0) continue;
    const QPointF end = chart()->mapToPosition(name.line->at(1), name.line);
    const QRectF box = name.label->boundingRect();
    name.label->setPos(area.right() - box.width() - 4, end.y() - box.height());
  }
}

void ProfileChart::ApplyColours() {
  temperatureLine_->setPen(QPen(Pick(0xd04510, 0xff8a50), 2.5));
  // The two curves told apart without colour: n - 1 dash-dotted.
  refractivityLine_->setPen(QPen(Pick(0x1f5fa8, 0x64a8ff), 2.5, Qt::DashDotLine));
  beamHeight_->setPen(QPen(Pick(0xa86400, 0xffc233), 1.5, Qt::DashLine));
  turningHeight_->setPen(QPen(Pick(0x404040, 0xc8c8c8), 1.5, Qt::DotLine));
  // Each value axis in the colour of its curve, so the eye finds which scale is whose.
  temperature_->setLinePenColor(temperatureLine_->pen().color());
  refractivity_->setLinePenColor(refractivityLine_->pen().color());
  beamLabel_->setBrush(beamHeight_->pen().color());
  turningLabel_->setBrush(height_->labelsBrush());
}

void ProfileChart::ShowProfile(const BeamStudy& study, const ModelParameters& parameters) {
  const BeamConditions& c = study.conditions;
  // The heights that matter: the floor to somewhat above the beam (and the turning point,
  // which lies below it), up to the axis's round top.
  SetRoundRange(height_, 0, std::max(c.h * 1.25, 0.002) * kMillimetresPerMetre);
  const double zTop = height_->max() / kMillimetresPerMetre;
  QList<QPointF> temperatures;
  QList<QPointF> refractivities;
  temperatures.reserve(kSamples + 1);
  refractivities.reserve(kSamples + 1);
  // Only what is drawn moves to °C; the samples stay the model's kelvin.
  const double shown = celsius_ ? kZeroCelsius : 0;
  double tLow = c.Ts - shown, tHigh = c.Ts - shown, nLow = c.ns - 1, nHigh = c.ns - 1;
  for (const AirSample& sample : AirProfile(study, parameters, zTop, kSamples)) {
    const double T = sample.T - shown;
    const double n1 = sample.n - 1;
    const double zmm = sample.z * kMillimetresPerMetre;
    temperatures.append({T, zmm});
    refractivities.append({n1 * kRefractivityScale, zmm});
    tLow = std::min(tLow, T);
    tHigh = std::max(tHigh, T);
    nLow = std::min(nLow, n1);
    nHigh = std::max(nHigh, n1);
  }
  // Temperatures of seven digits or more (a calibration that makes no sense) are drawn in
  // thousands, millions, ... of the unit, named in the axis's title, so the labels stay short.
  const double largest = std::max(std::abs(tLow), std::abs(tHigh));
  const int power = largest >= 1e6 && std::isfinite(largest)
                        ? static_cast<int>(std::floor(std::log10(largest) / 3)) * 3
                        : 0;
  if (power != 0) {
    const double scale = std::pow(10.0, power);
    for (QPointF& point : temperatures) point.setX(point.x() / scale);
    tLow /= scale;
    tHigh /= scale;
  }
  ShowTemperatureTitle(power);
  SetPaddedRange(temperature_, tLow, tHigh, power == 0 ? kTemperatureSpan : 0);
  SetPaddedRange(refractivity_, nLow * kRefractivityScale, nHigh * kRefractivityScale,
                 kRefractivitySpan);
  temperatureLine_->replace(temperatures);
  refractivityLine_->replace(refractivities);
  const double left = temperature_->min(), right = temperature_->max();
  const double hmm = c.h * kMillimetresPerMetre;
  beamHeight_->replace(QList<QPointF>{{left, hmm}, {right, hmm}});
  if (study.turningHeight) {
    const double ztmm = *study.turningHeight * kMillimetresPerMetre;
    turningHeight_->replace(QList<QPointF>{{left, ztmm}, {right, ztmm}});
  } else {
    turningHeight_->clear();
  }
  const QString title = tr("Air above the floor");
  if (chart()->title() != title) chart()->setTitle(title);
  failed_ = false;
  PlaceLabels();

  const QString unit = celsius_ ? QStringLiteral("°C") : QStringLiteral("K");
  const double floorT = c.Ts - shown, beamT = c.Th - shown;
  const QString description =
      study.turningHeight
          ? tr("Air above the floor: %1 %2 at the floor, %3 %2 at the beam's height %4 mm; "
               "turning height %5 mm; n − 1 from %6 to %7 millionths")
                .arg(Short(floorT), unit, Short(beamT), Short(hmm),
                     Short(*study.turningHeight * kMillimetresPerMetre),
                     Short(nLow * kRefractivityScale), Short(nHigh * kRefractivityScale))
          : tr("Air above the floor: %1 %2 at the floor, %3 %2 at the beam's height %4 mm; "
               "n − 1 from %5 to %6 millionths")
                .arg(Short(floorT), unit, Short(beamT), Short(hmm),
                     Short(nLow * kRefractivityScale), Short(nHigh * kRefractivityScale));
  setAccessibleDescription(description);
  QList<QList<double>> rows;
  rows.reserve(temperatures.size());
  for (qsizetype i = 0; i < temperatures.size(); ++i) {
    rows.append({temperatures[i].y(), temperatures[i].x(), refractivities[i].x()});
  }
  ShowData({tr("height (mm)"), temperature_->titleText(), QStringLiteral("(n − 1) × 10⁶")}, rows);
}

void ProfileChart::ShowFailure(const QString& message) {
  for (QAbstractSeries* series : chart()->series()) {
    static_cast<QXYSeries*>(series)->clear();
  }
  chart()->setTitle(message);
  failed_ = true;
  PlaceLabels();
  setAccessibleDescription(tr("Air above the floor: no case; %1").arg(message));
  ClearData();
}

void ProfileChart::SetCelsius(bool celsius) {
  celsius_ = celsius;
  ShowTemperatureTitle(0);
}

// "air temperature (K)", or with a power of ten: "air temperature (10⁹ K)".
void ProfileChart::ShowTemperatureTitle(int power) {
  power_ = power;
  QString unit = celsius_ ? QStringLiteral("°C") : QStringLiteral("K");
  if (power != 0) {
    static const QString kSuperscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString exponent;
    for (const QChar digit : QString::number(power)) {
      exponent += digit == '-' ? QStringLiteral("⁻") : QString(kSuperscripts[digit.digitValue()]);
    }
    unit = QStringLiteral("10") + exponent + ' ' + unit;
  }
  const QString title = tr("air temperature (%1)").arg(unit);
  if (temperature_->titleText() != title) temperature_->setTitleText(title);
}

}  // namespace caldeor::explorer
