// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/critical_angle.h"

#include <array>

#include "commands/number_text.h"
#include "commands/run_acceptance.h"
#include "model/extended.h"
#include "model/optical.h"
#include "study/text_reading.h"

namespace caldeor {

namespace {

using AngleTable = std::array<StoredAngle, kAngleGridSteps + 1>;

// Built once, through the Run's own text reading, so every verdict below is the one a Run gives.
AngleTable BuildAngleTable() {
  AngleTable table{};
  for (int k = 0; k <= kAngleGridSteps; ++k) {
    const std::string text = FormatNumber(Extended(k) / kAngleSteps, ".");
    const double Teta = AcceptAngle(ReadText(text));
    table[static_cast<std::size_t>(k)] = {Teta, BeamCosine(Teta)};
  }
  return table;
}

}  // namespace

const StoredAngle& GridAngle(int k) {
  static const AngleTable table = BuildAngleTable();
  return table.at(static_cast<std::size_t>(k));
}

std::optional<int> CriticalGridStep(double nh, double ns) {
  // The first k of 0 ... 5000 that is not wall, 5001 standing for none: a lower bound over
  // 5001 places takes at most 13 verdicts.
  int first = 0;
  int count = kAngleGridSteps + 1;
  while (count > 0) {
    const int step = count / 2;
    if (DecideBeam(nh, GridAngle(first + step).CosK, ns) == BeamOutcome::Wall) {
      first += step + 1;
      count -= step + 1;
    } else {
      count = step;
    }
  }
  if (first > kAngleGridSteps) return std::nullopt;
  return first;
}

double CriticalAngle(double nh, double ns) {
  const Extended& factor = GrazingFactor();
  // An index of 0 or below comes only from parameter sets without physical meaning; the verdict
  // still works there, but no angle solves its equation.
  if (!(nh > 0) || Extended(ns) >= Extended(nh) * factor) return 0;
  const Extended e = factor - 1;
  // nh - ns is exact for indices within a factor of two of each other, so q keeps every digit.
  const Extended q = ((Extended(nh) - ns) + Extended(nh) * e) / (Extended(nh) * factor);
  if (!(q > 0)) return 0;
  // ns at or below -nh (1 + 1e-14): even a beam pointing straight back reaches the floor.
  if (!(q < 2)) return ToDouble(Asin(Extended(1)) * 2);
  return ToDouble(Asin(Sqrt(q / 2)) * 2);
}

}  // namespace caldeor
