// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/failure.h"
#include "study/view_ray.h"

namespace caldeor {

// The eye's field: ROWS rays evenly from one angle to another, traced on the study's threads
// in their order, and what the field shows as a whole.
//   TraceField(air, -0.001, 0.003, 5, 10.0).rays[1].angle -> 0 (rad)

// The most rays a field takes, and the failure for a field that cannot be traced.
inline constexpr int kMaxFieldRows = 1000000;
class FieldError : public Failure {
 public:
  using Failure::Failure;
};

// The angle of ray i of rows from `from` to `to`: the ends exactly, evenly between.
double FieldAngle(double from, double to, int rows, int i);

// FieldError for an empty field (from == to) or an angle outside (-pi/2, pi/2): the rule for the
// field of every view of the eye's, its rays and its picture.
void AcceptFieldAngles(double from, double to);

// A run of neighbouring rays whose view is upside down (vertical scale below 0).
struct InvertedBand {
  double fromAngle = 0, toAngle = 0;    // rad, the band's first and last ray
  double lowHeight = 0, highHeight = 0;  // m, the wall heights it shows
};

struct ViewField {
  std::vector<ViewRay> rays;  // in the field's order
  // The angle from which the rays meet the floor: the smallest angle of a ray that does, when
  // every steeper ray of the field does too; none when no ray meets the floor.
  std::optional<double> vanishingLine;
  // The lowest wall height any ray meets: the wall below it is hidden from the eye.
  std::optional<double> lowestHeight;
  std::vector<InvertedBand> invertedBands;  // in the field's order
};

// FieldError for rows outside 2 ... kMaxFieldRows, an angle outside (-pi/2, pi/2) or an empty
// field (from == to); the wall's rule for the distance. progress(done) is called on this
// thread as rays are done.
ViewField TraceField(const RayAir& air, double from, double to, int rows,
                     std::optional<double> wallDistance,
                     const std::function<void(int64_t)>& progress = {});

// What a field shows, from its rays: the vanishing line, the lowest height, the bands.
void SummariseField(ViewField& field);

}  // namespace caldeor
