// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/nice_axis.h"

#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace caldeor::explorer {

namespace {

constexpr int kLongLabel = 7;    // characters: "-1234.5"
constexpr double kMostRoom = 2;  // an axis kept may be this many times wider than its values

// 1, 2, 5 or 10 times the power of ten below span / intervals, the first that fits.
double TickStep(double span, int intervals) {
  const double rough = span / std::max(intervals, 1);
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * decade >= rough) return factor * decade;
  }
  return 10 * decade;
}

// 0.05 -> 2, 0.5 -> 1, 20 -> 0: a step of 1, 2 or 5 units of its decade needs that decade's
// place, and no more.
int StepDecimals(double step) {
  const double decade = std::floor(std::log10(step) + 1e-9);
  return static_cast<int>(std::max(0.0, -decade));
}

}  // namespace

NiceRange RoundRange(double low, double high, double minimumSpan, int intervals) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (high < low) std::swap(low, high);
  if (high - low < minimumSpan) {
    const double middle = low / 2 + high / 2;
    low = middle - minimumSpan / 2;
    high = middle + minimumSpan / 2;
  }
  if (!(high > low)) {
    // A flat range gets a little room of its own.
    const double pad = low != 0 ? std::abs(low) * 1e-6 : 1;
    low -= pad;
    high += pad;
  }
  const double step = TickStep(high - low, intervals);
  NiceRange range;
  range.low = std::floor(low / step) * step;
  range.high = std::ceil(high / step) * step;
  range.ticks = static_cast<int>(std::lround((range.high - range.low) / step)) + 1;
  range.step = step;
  range.decimals = StepDecimals(step);
  return range;
}

QString TickFormat(const NiceRange& range) { return QStringLiteral("%.%1f").arg(range.decimals); }

void SetRoundRange(QValueAxis* axis, double low, double high, double minimumSpan, int intervals) {
  // A range that still holds the values, and is not more than twice as wide as they need, stays:
  // a step of the arrow keys then moves the curves, not every label of the axis.
  if (axis->tickType() == QValueAxis::TicksDynamic && std::isfinite(low) && std::isfinite(high)) {
    const double needed = std::max(std::abs(high - low), minimumSpan);
    const double middle = low / 2 + high / 2;
    const double from = std::min({low, high, middle - minimumSpan / 2});
    const double to = std::max({low, high, middle + minimumSpan / 2});
    const double shown = axis->max() - axis->min();
    if (axis->min() <= from && to <= axis->max() && needed > 0 && needed * kMostRoom >= shown) {
      return;
    }
  }
  NiceRange range = RoundRange(low, high, minimumSpan, intervals);
  // Labels of many digits (a calibration that makes no sense can put the air at a million
  // kelvin) get room by having fewer of them.
  const auto longest = std::max(QString::number(range.low, 'f', range.decimals).size(),
                                QString::number(range.high, 'f', range.decimals).size());
  if (longest > kLongLabel && intervals > 2) range = RoundRange(low, high, minimumSpan, 2);
  // Ticks at the multiples of a step, which stays the same over most changes of the range,
  // rather than a count of ticks, which changes with nearly every one.
  if (axis->tickType() != QValueAxis::TicksDynamic) {
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
  }
  if (axis->labelFormat() != TickFormat(range)) axis->setLabelFormat(TickFormat(range));
  if (axis->tickInterval() != range.step) axis->setTickInterval(range.step);
  if (axis->min() != range.low || axis->max() != range.high) axis->setRange(range.low, range.high);
}

}  // namespace caldeor::explorer
