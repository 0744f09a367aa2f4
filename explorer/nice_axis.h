// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QValueAxis;

namespace caldeor::explorer {

// The smallest range of round ticks (1, 2 or 5 times a power of ten) that holds low ... high,
// about five intervals (or as many as asked): RoundRange(0, 6.3) -> {0, 8, 5 ticks, step 2,
// 0 decimals}. A range
// narrower than minimumSpan is first widened to it around its middle, so that a nearly flat
// curve is drawn flat rather than as noise with ticks that read alike.
struct NiceRange {
  double low = 0;
  double high = 1;
  int ticks = 2;  // tick lines, both ends included
  double step = 1;
  int decimals = 0;  // the fewest that tell two neighbouring ticks apart
};

NiceRange RoundRange(double low, double high, double minimumSpan = 0, int intervals = 5);

// The ticks' labels in plain notation with the range's decimals: "%.2f", never "1.5e+03".
QString TickFormat(const NiceRange& range);

// Sets an axis to RoundRange(low, high, minimumSpan, intervals) with its TickFormat, touching it
// only when the range differs: each change of a chart axis lays out its labels and the chart
// again, which is most of a chart's update. An axis whose range still holds low ... high and is at
// most twice as wide is kept as it is. A narrow plot's horizontal axis asks for fewer
// intervals, so that its labels keep room between them.
void SetRoundRange(QValueAxis* axis, double low, double high, double minimumSpan = 0,
                   int intervals = 5);

}  // namespace caldeor::explorer
