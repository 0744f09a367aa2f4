// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/wall_distance.h"

#include <cmath>

#include "study/text_reading.h"

namespace caldeor {

double AcceptWallDistance(double D) {
  if (!(std::isfinite(D) && D >= 0)) throw WallDistanceError();
  return D;
}

double ReadWallDistance(std::string_view text) { return AcceptWallDistance(ReadText(text)); }

}  // namespace caldeor
