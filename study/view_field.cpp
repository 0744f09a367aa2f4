// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/view_field.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "model/extended.h"
#include "study/ordered_pipeline.h"
#include "study/shared_cases.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

// Traces a fan of rays in blocks on several threads, then condenses them into a vanishing line, a
// lowest wall height and bands of inverted view. TraceField checks its arguments before any work
// starts, takes each ray's angle from FieldAngle and appends finished blocks in row order.
// SummariseField then runs once over the complete list, and its bands depend on that order because
// they join neighbouring rays.
constexpr int kRaysPerChunk = 32;

}  // namespace

double FieldAngle(double from, double to, int rows, int i) {
  if (i <= 0) return from;
  // With one row, i = 0 has already returned above, so the division by steps = 0 below is never
  // reached.
  if (i >= rows - 1) return to;
  // The exact weighting of the ends, then kept to 12 digits below the step: the angles of a
  // round field come back round (0.025, not 0.024999999999999998; 0, not -2e-19), and no ray
  // moves by more than 1e-12 of a step.
  const Extended steps = rows - 1;
  const Extended step = (Extended(to) - Extended(from)) / steps;
  const double exact = ToDouble((Extended(from) * (steps - i) + Extended(to) * i) / steps);
  const double magnitude = std::fabs(ToDouble(step));
  if (!(magnitude > 0)) return exact;
  // Example: 0 to 0.1 in 5 rows has a step of 0.025, whose log10 has floor -2, so scale is 1e14
  // and ray 1 is rounded at 2.5e12 to give 0.025.
  const double scale = std::pow(10.0, 12 - std::floor(std::log10(magnitude)));
  // From 2^52 up a double has no fractional bits, so rounding could remove nothing and the scaling
  // would only add error.
  if (!(std::fabs(exact) * scale < 0x1p52)) return exact;
  return std::round(exact * scale) / scale + 0.0;  // + 0.0: no -0 for a level ray
}

void AcceptFieldAngles(double from, double to) {
  // A NaN passes this test, since it differs from everything, and is refused by AcceptRayAngle
  // below. A field with from > to is accepted.
  if (!(from != to)) throw FieldError("the field is empty: it must run from one angle to another");
  try {
    AcceptRayAngle(from);
    AcceptRayAngle(to);
  } catch (const RayAngleError&) {
    throw FieldError("the field's angles must lie between -pi/2 and pi/2 rad");
  }
}

ViewField TraceField(const RayAir& air, double from, double to, int rows,
                     std::optional<double> wallDistance,
                     const std::function<void(int64_t)>& progress) {
  if (rows < 2 || rows > kMaxFieldRows)
    throw FieldError("a field takes 2 ... " + std::to_string(kMaxFieldRows) + " rays");
  AcceptFieldAngles(from, to);
  if (wallDistance) AcceptWallDistance(*wallDistance);
  ViewField field;
  field.rays.reserve(static_cast<size_t>(rows));
  const int64_t chunks = (rows + kRaysPerChunk - 1) / kRaysPerChunk;
  const unsigned threads = static_cast<unsigned>(SharedCases::Helpers()) + 1;
  RunOrdered<std::vector<ViewRay>>(
      chunks, threads,
      [&](int64_t chunk) {
        std::vector<ViewRay> rays;
        const int first = static_cast<int>(chunk) * kRaysPerChunk;
        const int last = std::min(rows, first + kRaysPerChunk);
        for (int i = first; i < last; ++i)
          rays.push_back(TraceRay(air, FieldAngle(from, to, rows, i), wallDistance));
        return rays;
      },
      [&](std::vector<ViewRay>& rays) {
        field.rays.insert(field.rays.end(), rays.begin(), rays.end());
        if (progress) progress(static_cast<int64_t>(field.rays.size()));
      });
  SummariseField(field);
  return field;
}

void SummariseField(ViewField& field) {
  field.vanishingLine.reset();
  field.lowestHeight.reset();
  field.invertedBands.clear();
  // The vanishing line: going down from the steepest ray, the last of the unbroken run that
  // meets the floor.
  std::vector<const ViewRay*> byAngle;
  for (const ViewRay& ray : field.rays) byAngle.push_back(&ray);
  // Sorting pointers leaves field.rays in the field's order, which the band search below needs. A
  // field may run either way, so the steepest ray can be its first or its last.
  std::stable_sort(byAngle.begin(), byAngle.end(),
                   [](const ViewRay* a, const ViewRay* b) { return a->angle < b->angle; });
  // With floor hits at 0.001 and 0.002 but none at 0, the walk ends on 0.001. If the steepest ray
  // misses the floor, the line stays empty whatever the others do.
  for (auto it = byAngle.rbegin(); it != byAngle.rend() && (*it)->meets == RayEnd::Floor; ++it)
    field.vanishingLine = (*it)->angle;
  for (const ViewRay& ray : field.rays) {
    if (ray.wallHeight && (!field.lowestHeight || *ray.wallHeight < *field.lowestHeight))
      field.lowestHeight = *ray.wallHeight;
  }
  std::optional<InvertedBand> band;
  const auto close = [&] {
    if (band) field.invertedBands.push_back(*band);
    band.reset();
  };
  for (const ViewRay& ray : field.rays) {
    // A ray with no scale or no wall height also ends the band, so a band never spans a gap.
    if (!(ray.verticalScale && *ray.verticalScale < 0 && ray.wallHeight)) {
      close();
      continue;
    }
    const double z = *ray.wallHeight;
    if (!band) band = InvertedBand{ray.angle, ray.angle, z, z};
    band->toAngle = ray.angle;
    band->lowHeight = std::min(band->lowHeight, z);
    band->highHeight = std::max(band->highHeight, z);
  }
  // A band that reaches the field's last ray has no later ray to close it.
  close();
}

}  // namespace caldeor
