// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/failure.h"
#include "study/view_ray.h"

namespace caldeor {

// The picture of a target on the wall as the eye sees it through the air. Row r is the ray at
// FieldAngle(from, to, height, r) (the top row looks along `from`); column c looks at the
// horizontal angle psi_c = widthField ((c + 1/2) / width - 1/2) and reaches the wall after
// D / cos(psi_c), at D tan(psi_c) to the side. Every pixel shows the target where its own ray
// meets the wall, found exactly: the distances at which a row's ray crosses the target's
// edges (one integral each) sort its columns, so no height is interpolated.
//   RenderView(air, 10, -0.001, 0.003, 64, 48, 0.005, stripes) -> 64 x 48 pixels, RGB

enum class TargetKind { Stripes, Checker, Picture };

struct ViewTarget {
  TargetKind kind = TargetKind::Stripes;
  double height = 0;  // m: the target stands on the floor up to here; sky above
  double stripe = 0;  // m: the stripes' interval, the checker's square (patterns)
  // The picture (Picture only): columns x rows, RGB, the top row first. It stands centred
  // in front of the eye, as wide as its pixels are square.
  int columns = 0, rows = 0;
  std::vector<uint8_t> rgb;
};

struct ViewPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, the top row first
};

// The limits of a picture, and of a target's: a side and a pixel count.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;
// The largest picture file a target is read from, bytes.
inline constexpr size_t kMaxPngFileBytes = size_t{64} << 20;

class PictureError : public Failure {
 public:
  using Failure::Failure;
};

// The colours where no target is: the floor where rays meet it, the sky above the target.
inline constexpr uint8_t kFloorColour[3] = {128, 112, 96};
inline constexpr uint8_t kSkyColour[3] = {168, 200, 236};
// The two colours of the stripes and the checker, the lower first from the floor.
inline constexpr uint8_t kPatternColours[2][3] = {{24, 24, 24}, {240, 240, 240}};

// What a picture takes when it is not told: a target twice the eye's height, stripes a tenth
// of the target, and as many radians a column as a row.
double DefaultTargetHeight(double h);
double DefaultStripe(double targetHeight);
double DefaultWidthField(double from, double to, int width, int height);

// PictureError for a size of 0 or beyond the limits, a target without height, stripes of no
// width or a picture that is empty or beyond the limits; FieldError for a field as TraceField
// refuses it (a picture of one row is allowed); the wall's rule for the distance. progress(rows
// done) is called on this thread.
ViewPicture RenderView(const RayAir& air, double wallDistance, double from, double to, int width,
                       int height, double widthField, const ViewTarget& target,
                       const std::function<void(int64_t)>& progress = {});

}  // namespace caldeor
