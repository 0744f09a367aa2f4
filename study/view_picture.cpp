// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/view_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "study/ordered_pipeline.h"
#include "study/processor_count.h"
#include "study/shared_cases.h"
#include "study/view_field.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

// Paints a picture row by row, following one ray across all columns sorted by their distance to
// the wall. RenderView checks the input and builds the sorted columns and the Bands once; the
// workers share both unchanged and fill buffers of their own, which are copied into the picture in
// row order. RenderRow splits a ray into at most two monotone legs, PaintLeg finds where a leg
// changes band, and Bands turns band and sideways position into a colour. The ascending order of
// the columns is essential: both the split and the edge sweep rely on it.
constexpr int kRowsPerChunk = 4;
constexpr int64_t kMaxCodes = int64_t{1} << 30;

// The target's heights as codes: 0 ... top - 1 the bands from the floor up (stripes, or the
// picture's rows from the bottom), top the sky above the target.
class Bands {
 public:
  explicit Bands(const ViewTarget& target) : target_(target) {
    if (target.kind == TargetKind::Picture) {
      top_ = target.rows;
      unit_ = target.height / target.rows;
    } else {
      unit_ = target.stripe;
      // The last band may be a partial one: a 1 m target with 0.3 m stripes has 4 bands, the top
      // one only 0.1 m high.
      top_ = static_cast<int64_t>(std::ceil(target.height / unit_));
      if (top_ < 1) top_ = 1;
    }
    // Square pixels set the width: a 2 m high picture of 400 x 200 pixels is 4 m wide, so
    // halfWidth_ is 2.
    if (target.kind == TargetKind::Picture)
      halfWidth_ = target.height * target.columns / target.rows / 2;
  }
  int64_t Top() const { return top_; }
  int64_t Code(Extended z) const {
    const double height = ToDouble(z);
    if (!(height < target_.height)) return top_;
    if (!(height > 0)) return 0;
    // The cap keeps a height just below the target's top out of the sky code if the quotient
    // rounds up.
    return std::min(top_ - 1, static_cast<int64_t>(std::floor(height / unit_)));
  }
  // The heights where a ray enters band c from below and from above.
  Extended Bottom(int64_t c) const {
    // The sky begins at the target's height, not at a multiple of the unit: with 0.3 m stripes on
    // 1 m, code 4 starts at 1 m and not at 1.2 m.
    return c >= top_ ? Extended(target_.height) : Extended(static_cast<double>(c)) * unit_;
  }
  Extended TopOf(int64_t c) const {
    return c >= top_ - 1 ? Extended(target_.height) : Extended(static_cast<double>(c + 1)) * unit_;
  }

  void Paint(int64_t code, double y, uint8_t* pixel) const {
    const uint8_t* colour = kSkyColour;
    if (code < top_) {
      switch (target_.kind) {
        case TargetKind::Stripes:
          colour = kPatternColours[code % 2];
          break;
        case TargetKind::Checker: {
          const int64_t across = static_cast<int64_t>(std::floor(y / unit_));
          // `across` is negative left of the middle and % keeps the sign, so the sum is brought
          // back to 0 or 1: code 0 with across -1 gives -1, then 1.
          colour = kPatternColours[((code + across) % 2 + 2) % 2];
          break;
        }
        case TargetKind::Picture: {
          const double across = (y + halfWidth_) / (2 * halfWidth_) * target_.columns;
          // A position beside the picture keeps the sky colour set at the start.
          if (across >= 0 && across < target_.columns) {
            const size_t column = static_cast<size_t>(across);
            // Codes count from the floor but the pixels start with the top row: of 200 rows, code
            // 0 is row 199.
            const size_t row = static_cast<size_t>(target_.rows - 1 - code);
            colour = &target_.rgb[(row * static_cast<size_t>(target_.columns) + column) * 3];
          }
          break;
        }
      }
    }
    std::memcpy(pixel, colour, 3);
  }

 private:
  const ViewTarget& target_;
  int64_t top_ = 1;
  double unit_ = 1;
  double halfWidth_ = 0;
};

struct Column {
  Extended x;  // m to the wall along the column
  double y;    // m to the side on the wall
  int index;
};

// One monotone stretch of a row's ray: heights over distances [from, to], and back.
struct Leg {
  // `distance` is the inverse of `height` on this stretch. A level leg leaves it empty, so it must
  // not be called when direction is 0.
  Extended from, to;
  int direction;  // +1 rising, -1 falling, 0 level
  std::function<Extended(Extended)> height;
  std::function<Extended(Extended)> distance;
};

// Paints columns [first, last), whose heights must run one way. Only the two end columns' heights
// are needed to know which bands lie between; each band edge is then turned into a distance and
// compared with the columns.
void PaintLeg(const Leg& leg, const std::vector<Column>& columns, size_t first, size_t last,
              const Bands& bands, uint8_t* row) {
  if (first >= last) return;
  const int64_t start = bands.Code(leg.height(columns[first].x));
  const int64_t end = bands.Code(leg.height(columns[last - 1].x));
  const int64_t steps = start < end ? end - start : start - end;
  if (leg.direction == 0 || steps == 0) {
    for (size_t i = first; i < last; ++i)
      bands.Paint(start, columns[i].y, row + 3 * static_cast<size_t>(columns[i].index));
    return;
  }
  if (steps > 2 * static_cast<int64_t>(last - first)) {
    // More edges than columns: each column's own height.
    for (size_t i = first; i < last; ++i)
      bands.Paint(bands.Code(leg.height(columns[i].x)), columns[i].y,
                  row + 3 * static_cast<size_t>(columns[i].index));
    return;
  }
  // The distances where the ray enters each band between the first column's and the last's.
  std::vector<std::pair<Extended, int64_t>> edges;
  const int64_t step = start < end ? 1 : -1;
  // The end band is included: codes 2 to 5 give edges into 3, 4 and 5, each entered at its bottom,
  // while 5 to 2 gives 4, 3 and 2, each entered at its top.
  for (int64_t c = start + step; c != end + step; c += step) {
    const Extended z = step > 0 ? bands.Bottom(c) : bands.TopOf(c);
    Extended x = leg.distance(z);
    // Rounding may place an edge slightly before the previous one; the sweep below needs distances
    // that never decrease.
    if (!edges.empty() && x < edges.back().first) x = edges.back().first;
    edges.emplace_back(x, c);
  }
  // The sweep only moves forward. Several edges may fall between two columns, in which case the
  // last one passed decides, and a column exactly on an edge takes the band being entered.
  int64_t code = start;
  size_t next = 0;
  for (size_t i = first; i < last; ++i) {
    while (next < edges.size() && !(columns[i].x < edges[next].first)) code = edges[next++].second;
    bands.Paint(code, columns[i].y, row + 3 * static_cast<size_t>(columns[i].index));
  }
}

void PaintFloor(const std::vector<Column>& columns, size_t first, size_t last, uint8_t* row) {
  for (size_t i = first; i < last; ++i) std::memcpy(row + 3 * static_cast<size_t>(columns[i].index), kFloorColour, 3);
}

void RenderRow(const RayAir& air, double angle, const std::vector<Column>& columns,
               const Bands& bands, uint8_t* row) {
  const RayCourse course(air, angle);
  const BeamShape& shape = course.Shape();
  const Extended xmax = columns.back().x;
  const size_t n = columns.size();
  // A column exactly at x counts as not beyond it, so it stays with the leg that ends there.
  const auto firstBeyond = [&](Extended x) {  // the first column further than x
    return static_cast<size_t>(
        std::partition_point(columns.begin(), columns.end(),
                             [&](const Column& c) { return !(c.x > x); }) -
        columns.begin());
  };
  if (shape.Level()) {
    const Extended h = course.EyeHeight();
    PaintLeg({0, xmax, 0, [&](Extended) { return h; }, {}}, columns, 0, n, bands, row);
    return;
  }
  if (course.Climbs()) {
    const BeamBranch climbing = shape.Climbing(xmax);
    const Leg leg{0, xmax, +1,
                  [&](Extended x) {
                    return x > climbing.Distance() ? shape.ClimbingHeightAt(x)
                                                   : climbing.HeightAt(x);
                  },
                  [&](Extended z) { return climbing.DistanceTo(z); }};
    PaintLeg(leg, columns, 0, n, bands, row);
    return;
  }
  const BeamBranch& falling = shape.Falling();
  const Extended low = falling.Distance();
  const size_t split = firstBeyond(low);
  // The falling branch is measured from its low end, hence low - x: with low = 6 m, a column at 4
  // m is looked up at 2 m, and x = 0 gives the eye.
  const Leg down{0, low, -1, [&](Extended x) { return falling.HeightAt(low - x); },
                 [&](Extended z) { return low - falling.DistanceTo(z); }};
  PaintLeg(down, columns, 0, split, bands, row);
  if (split == n) return;
  if (course.Outcome() == BeamOutcome::Floor) {
    PaintFloor(columns, split, n, row);
    return;
  }
  const BeamBranch rising = shape.Rising(xmax - low);
  const Leg up{low, xmax, +1,
               [&](Extended x) {
                 // `rising` counts from the low end, but HeightAtDistance takes the whole distance
                 // from the eye, so it gets x and not reach.
                 const Extended reach = x - low;
                 return reach > rising.Distance() ? *shape.HeightAtDistance(x)
                                                  : rising.HeightAt(reach);
               },
               [&](Extended z) { return low + rising.DistanceTo(z); }};
  PaintLeg(up, columns, split, n, bands, row);
}

// Has to run before Bands is built, which divides by the rows or the stripe and converts the
// number of stripes to an integer.
void CheckTarget(const ViewTarget& t) {
  if (!(std::isfinite(t.height) && t.height > 0))
    throw PictureError("the target's height must be more than 0 m");
  if (t.kind == TargetKind::Picture) {
    if (t.columns < 1 || t.rows < 1 || t.columns > kMaxPictureSide || t.rows > kMaxPictureSide ||
        int64_t{t.columns} * t.rows > kMaxPicturePixels)
      throw PictureError("the target picture must have 1 ... " + std::to_string(kMaxPictureSide) +
                         " pixels a side and at most " + std::to_string(kMaxPicturePixels) +
                         " in all");
    // Paint indexes rgb without a bounds check and relies on this size.
    if (t.rgb.size() != static_cast<size_t>(t.columns) * static_cast<size_t>(t.rows) * 3)
      throw PictureError("the target picture's pixels do not fill its size");
  } else if (!(std::isfinite(t.stripe) && t.stripe > 0) || t.height / t.stripe > kMaxCodes) {
    throw PictureError("the stripes must be more than 0 m wide, and at most 2^30 of them");
  }
}

}  // namespace

double DefaultTargetHeight(double h) { return 2 * h; }
double DefaultStripe(double targetHeight) { return targetHeight / 10; }
double DefaultWidthField(double from, double to, int width, int height) {
  // Example: -0.001 to 0.003 rad at 64 x 48 pixels gives 0.004 * 64 / 47, about 0.00545 rad. The
  // lower bound of 1 covers a picture of one row.
  return std::fabs(to - from) * width / std::max(1, height - 1);
}

ViewPicture RenderView(const RayAir& air, double wallDistance, double from, double to, int width,
                       int height, double widthField, const ViewTarget& target,
                       const std::function<void(int64_t)>& progress) {
  AcceptWallDistance(wallDistance);
  if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide ||
      int64_t{width} * height > kMaxPicturePixels)
    throw PictureError("the picture must have 1 ... " + std::to_string(kMaxPictureSide) +
                       " pixels a side and at most " + std::to_string(kMaxPicturePixels) +
                       " in all");
  if (!(std::isfinite(widthField) && widthField >= 0 && widthField < std::numbers::pi))
    throw PictureError("the horizontal field must be 0 ... pi rad");
  AcceptFieldAngles(from, to);
  CheckTarget(target);
  const Bands bands(target);

  // The columns in the order of their distance to the wall, from the middle outwards.
  std::vector<Column> columns;
  for (int c = 0; c < width; ++c) {
    // Angles go through the pixel centres: 4 columns lie at -0.375, -0.125, 0.125 and 0.375 of the
    // field. As widthField is below pi, psi stays within a quarter turn and the cosine positive.
    const double psi = widthField * ((c + 0.5) / width - 0.5);
    columns.push_back({Extended(wallDistance) / Extended(std::cos(psi)),
                       wallDistance * std::tan(psi), c});
  }
  // Columns mirrored about the middle are equally far, and the stable sort keeps the left one
  // first: 4 columns come out as 1, 2, 0, 3.
  std::stable_sort(columns.begin(), columns.end(),
                   [](const Column& a, const Column& b) { return a.x < b.x; });

  ViewPicture picture;
  picture.width = width;
  picture.height = height;
  picture.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  const int64_t chunks = (height + kRowsPerChunk - 1) / kRowsPerChunk;
  // the processors this process may use (its affinity, its cgroup's quota), as the study's
  const unsigned threads = AvailableProcessors();
  int64_t done = 0;
  RunOrdered<std::vector<uint8_t>>(
      chunks, threads,
      [&](int64_t chunk) {
        const int first = static_cast<int>(chunk) * kRowsPerChunk;
        const int last = std::min(height, first + kRowsPerChunk);
        std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(last - first));
        for (int r = first; r < last; ++r) {
          const double angle = height == 1 ? from : FieldAngle(from, to, height, r);
          RenderRow(air, angle, columns, bands, rows.data() + rowBytes * static_cast<size_t>(r - first));
        }
        return rows;
      },
      [&](std::vector<uint8_t>& rows) {
        // `done` is also the write position, so blocks must arrive in order. The last may be
        // shorter: 10 rows come as 4, 4 and 2.
        std::memcpy(picture.rgb.data() + rowBytes * static_cast<size_t>(done), rows.data(),
                    rows.size());
        done += static_cast<int64_t>(rows.size() / rowBytes);
        if (progress) progress(done);
      });
  return picture;
}

}  // namespace caldeor
