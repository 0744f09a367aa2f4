// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/nice_axis.h"

#include <QValueAxis>
#include <cmath>

namespace {

constexpr int kIntervals = 5;  // what a tick step aims at

// 1, 2, 5 or 10 times the power of ten below span / kIntervals, the first that fits.
double TickStep(double span) {
  const double rough = span / kIntervals;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * decade >= rough) return factor * decade;
  }
  return 10 * decade;
}

}  // namespace

NiceRange RoundRange(double low, double high) {
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (high < low) std::swap(low, high);
  if (!(high > low)) {
    // A flat range gets a little room of its own.
    const double pad = low != 0 ? std::abs(low) * 1e-6 : 1;
    low -= pad;
    high += pad;
  }
  const double step = TickStep(high - low);
  NiceRange range;
  range.low = std::floor(low / step) * step;
  range.high = std::ceil(high / step) * step;
  range.ticks = static_cast<int>(std::lround((range.high - range.low) / step)) + 1;
  range.step = step;
  return range;
}

void SetRoundRange(QValueAxis* axis, double low, double high) {
  const NiceRange range = RoundRange(low, high);
  // Ticks at the multiples of a step, which stays the same over most changes of the range,
  // rather than a count of ticks, which changes with nearly every one.
  if (axis->tickType() != QValueAxis::TicksDynamic) {
    axis->setTickAnchor(0);
    axis->setTickType(QValueAxis::TicksDynamic);
  }
  if (axis->tickInterval() != range.step) axis->setTickInterval(range.step);
  if (axis->min() != range.low || axis->max() != range.high) axis->setRange(range.low, range.high);
}
