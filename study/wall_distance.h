// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "model/failure.h"

namespace caldeor {

// The one rule for a wall's distance from the beam's source, for every program that takes one:
// a number of metres, 0 or more. A wall at 0 stands at the source and meets the beam at its
// starting height. A text is read as a box is read, with ".".
//   ReadWallDistance("2.5") -> 2.5;  ReadWallDistance("0") -> 0;
//   ReadWallDistance("-1") -> WallDistanceError;  ReadWallDistance("far") -> ConversionError.
class WallDistanceError : public Failure {
 public:
  WallDistanceError() : Failure("the wall distance must be 0 m or more") {}
};

// The distance itself when it keeps the rule; WallDistanceError otherwise (also for a value
// that is not finite, which no text can give).
double AcceptWallDistance(double D);

double ReadWallDistance(std::string_view text);

}  // namespace caldeor
