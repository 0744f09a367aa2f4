// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QValueAxis;

// The smallest range of round ticks (1, 2 or 5 times a power of ten) that holds low ... high,
// about five intervals: RoundRange(0, 6.3) -> {0, 8, 5 ticks, step 2} (0, 2, 4, 6, 8).
struct NiceRange {
  double low = 0;
  double high = 1;
  int ticks = 2;  // tick lines, both ends included
  double step = 1;
};

NiceRange RoundRange(double low, double high);

// Sets an axis to RoundRange(low, high), touching it only when the range differs: each change
// of a chart axis lays out its labels and the chart again, which is most of a chart's update.
void SetRoundRange(QValueAxis* axis, double low, double high);
