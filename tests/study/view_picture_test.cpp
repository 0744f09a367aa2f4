// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "commands/calibration_table.h"
#include "study/beam_study.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/wall_distance.h"

using namespace caldeor;

namespace {

ModelParameters Defaults() {
  ModelParameters p;
  LoadDefaults(p);
  return p;
}

struct Scene {
  const char* name;
  const char* flux;
  const char* height;
  double wall, from, to, widthField;
  TargetKind kind;
  double targetHeight, stripe;
};

// Each pixel again, the slow way: its own ray's height at D / cos(psi), from RayCourse, and the
// target's colour there written out from the pattern's definition. Only a pixel whose height
// lies within a hair of an edge may differ.
struct Expected {
  const uint8_t* colour;
  bool nearEdge;
};

Expected Slow(const RayAir& air, const Scene& s, const ViewTarget& target, double angle,
              double psi) {
  const RayCourse course(air, angle);
  const std::optional<Extended> z = course.HeightAt(Extended(s.wall) / Extended(std::cos(psi)));
  if (!z) return {kFloorColour, false};
  const double height = ToDouble(*z);
  const double y = s.wall * std::tan(psi);
  const double hair = 1e-9 * (1 + std::fabs(height));
  const auto near = [&](double edge) { return std::fabs(height - edge) < hair; };
  if (height >= s.targetHeight) return {kSkyColour, near(s.targetHeight)};
  const double bands = height / s.stripe;
  const bool edge = near(std::round(bands) * s.stripe) || near(s.targetHeight);
  const long band = static_cast<long>(std::floor(bands));
  if (target.kind == TargetKind::Stripes) return {kPatternColours[band % 2], edge};
  const long across = static_cast<long>(std::floor(y / s.stripe));
  const bool sideEdge = std::fabs(y / s.stripe - std::round(y / s.stripe)) < 1e-9;
  return {kPatternColours[((band + across) % 2 + 2) % 2], edge || sideEdge};
}

const Scene kScenes[] = {
    {"eye 5 mm over a hot floor, wall at 10 m", "500", "0.005", 10, -0.003, 0.009, 0.012,
     TargetKind::Stripes, 0.12, 0.005},
    {"eye 1.5 m over a road, wall at 200 m: the inverted band", "1000", "1.5", 200, -0.004, 0.028,
     0.05, TargetKind::Stripes, 2.5, 0.1},
    {"a near wall inside the turning distance", "1000", "1.5", 50, -0.004, 0.036, 0.05,
     TargetKind::Checker, 2.5, 0.1},
    {"a cold floor: straight rays", "0", "1.5", 200, -0.004, 0.012, 0.5, TargetKind::Checker, 2.5,
     0.1},
    {"a wide field: far columns reach the floor", "1000", "1.5", 200, 0.005, 0.03, 2.4,
     TargetKind::Stripes, 2.5, 0.1},
};

TEST(ViewPicture, ShowsAtEachPixelWhatItsOwnRayMeets) {
  const ModelParameters p = Defaults();
  constexpr int kWidth = 61, kHeight = 47;
  for (const Scene& s : kScenes) {
    SCOPED_TRACE(s.name);
    const RayAir air = CaseAir(StudyConditions(s.flux, s.height, "1", p), p);
    ViewTarget target;
    target.kind = s.kind;
    target.height = s.targetHeight;
    target.stripe = s.stripe;
    const ViewPicture picture =
        RenderView(air, s.wall, s.from, s.to, kWidth, kHeight, s.widthField, target);
    ASSERT_EQ(picture.rgb.size(), size_t{kWidth} * kHeight * 3);
    int differing = 0;
    for (int r = 0; r < kHeight; ++r) {
      const double angle = FieldAngle(s.from, s.to, kHeight, r);
      for (int c = 0; c < kWidth; ++c) {
        const double psi = s.widthField * ((c + 0.5) / kWidth - 0.5);
        const Expected e = Slow(air, s, target, angle, psi);
        const uint8_t* got = &picture.rgb[(size_t(r) * kWidth + size_t(c)) * 3];
        if (std::memcmp(got, e.colour, 3) != 0 && !e.nearEdge) {
          ++differing;
          ADD_FAILURE() << "row " << r << " (angle " << angle << "), column " << c;
        }
        if (differing > 5) return;
      }
    }
  }
}

// A picture target stands on the floor up to its height, as wide as its pixels are square: a
// 2 x 2 picture seen straight through uniform air shows its four colours in its four quarters.
TEST(ViewPicture, StandsTheUsersPictureOnTheFloor) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("0", "1", "1", p), p);
  ViewTarget target;
  target.kind = TargetKind::Picture;
  target.height = 2;
  target.columns = 2;
  target.rows = 2;
  target.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};  // top left, top right, ...
  // From 1 m the wall at 10 m shows 0 ... 2 m high between the angles -0.1 and 0.1 (nearly),
  // 2 m wide within atan(0.1) either side.
  const double edge = std::atan(0.1);
  const ViewPicture picture = RenderView(air, 10, -0.9 * edge, 0.9 * edge, 4, 4, 1.8 * edge,
                                         target);
  const auto at = [&](int r, int c) { return &picture.rgb[(size_t(r) * 4 + size_t(c)) * 3]; };
  EXPECT_EQ(0, std::memcmp(at(0, 0), &target.rgb[0], 3));
  EXPECT_EQ(0, std::memcmp(at(0, 3), &target.rgb[3], 3));
  EXPECT_EQ(0, std::memcmp(at(3, 0), &target.rgb[6], 3));
  EXPECT_EQ(0, std::memcmp(at(3, 3), &target.rgb[9], 3));
  // Wider than the picture: sky to either side.
  const ViewPicture wide = RenderView(air, 10, -0.05, 0.05, 8, 2, 1.0, target);
  EXPECT_EQ(0, std::memcmp(&wide.rgb[0], kSkyColour, 3));
  EXPECT_EQ(0, std::memcmp(&wide.rgb[7 * 3], kSkyColour, 3));
}

TEST(ViewPicture, RefusesWhatItCannotDraw) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("500", "0.005", "1", p), p);
  ViewTarget stripes;
  stripes.height = 0.1;
  stripes.stripe = 0.01;
  EXPECT_THROW(RenderView(air, 10, 0, 0.01, 0, 10, 0.01, stripes), PictureError);
  EXPECT_THROW(RenderView(air, 10, 0, 0.01, 10, kMaxPictureSide + 1, 0.01, stripes),
               PictureError);
  EXPECT_THROW(RenderView(air, 10, 0, 0.01, 16384, 16384, 0.01, stripes), PictureError);
  EXPECT_THROW(RenderView(air, 10, 0.01, 0.01, 10, 10, 0.01, stripes), FieldError);
  EXPECT_THROW(RenderView(air, 10, 0, 2, 10, 10, 0.01, stripes), FieldError);
  ViewTarget flat = stripes;
  flat.stripe = 0;
  EXPECT_THROW(RenderView(air, 10, 0, 0.01, 10, 10, 0.01, flat), PictureError);
  ViewTarget empty;
  empty.kind = TargetKind::Picture;
  empty.height = 1;
  EXPECT_THROW(RenderView(air, 10, 0, 0.01, 10, 10, 0.01, empty), PictureError);
}

// The vertical scale, an integral of its own, against the slope of the traced heights: upright
// and squeezed, nearly level, and upside down in the road's inverted band.
TEST(ViewField, VerticalScaleIsTheSlopeOfTheWallHeights) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* flux;
    const char* height;
    double wall, angle;
  };
  const Case cases[] = {{"500", "0.005", 10, 0.0055},  {"500", "0.005", 10, -0.002},
                        {"1000", "1.5", 200, 0.002},   {"1000", "1.5", 200, 0.011},
                        {"1000", "1.5", 200, 0.0083},  {"1000", "1.5", 50, 0.01},
                        {"100", "0.01", 3, 0.0021}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flux) + ", " + c.height + ", angle " + std::to_string(c.angle));
    const RayAir air = CaseAir(StudyConditions(c.flux, c.height, "1", p), p);
    // Central differences over two steps, combined to cancel their h^2 error (Richardson).
    const double step = 1e-5;
    const auto height = [&](double angle) { return *TraceRay(air, angle, c.wall).wallHeight; };
    const auto slopeOver = [&](double h) {
      return -(height(c.angle + h) - height(c.angle - h)) / (2 * h) / c.wall;
    };
    const ViewRay ray = TraceRay(air, c.angle, c.wall);
    ASSERT_TRUE(ray.verticalScale);
    const double slope = (4 * slopeOver(step) - slopeOver(2 * step)) / 3;
    EXPECT_NEAR(*ray.verticalScale, slope, 1e-7);
  }
}

TEST(ViewField, FindsTheVanishingLineTheLowestHeightAndTheInvertedBand) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("1000", "1.5", "1", p), p);
  const ViewField field = TraceField(air, -0.004, 0.03, 69, 200.0);
  ASSERT_EQ(field.rays.size(), 69u);
  EXPECT_EQ(field.rays.front().angle, -0.004);
  EXPECT_EQ(field.rays.back().angle, 0.03);
  // Each ray as traced alone, whatever thread traced it.
  for (const size_t i : {size_t{0}, size_t{33}, size_t{68}}) {
    const ViewRay alone = TraceRay(air, field.rays[i].angle, 200.0);
    EXPECT_EQ(alone.wallHeight, field.rays[i].wallHeight);
    EXPECT_EQ(alone.verticalScale, field.rays[i].verticalScale);
  }
  // The first ray to meet the floor, with all below it: its neighbour above meets the wall.
  ASSERT_TRUE(field.vanishingLine);
  size_t first = 0;
  while (field.rays[first].angle != *field.vanishingLine) ++first;
  EXPECT_EQ(field.rays[first - 1].meets, RayEnd::Wall);
  for (size_t i = first; i < field.rays.size(); ++i) EXPECT_EQ(field.rays[i].meets, RayEnd::Floor);
  // The road's mirage: one band upside down, from a little below the lowest height seen up
  // through the sky's reflection; the lowest height lies at the band's lower edge.
  ASSERT_EQ(field.invertedBands.size(), 1u);
  const InvertedBand& band = field.invertedBands[0];
  EXPECT_GT(band.fromAngle, 0.0);
  EXPECT_LT(band.toAngle, *field.vanishingLine);
  ASSERT_TRUE(field.lowestHeight);
  EXPECT_LE(*field.lowestHeight, band.lowHeight);
}

// A field's angles are the exact weighting of its ends, kept to 12 digits below the step's
// first: by hand, 0.01 / 3 = 0.00333... to 1e-15, 2/3 of 0.01 likewise, a round field's 0.025.
TEST(ViewField, AnglesAreKeptToTwelveDigitsBelowTheStep) {
  struct Case {
    const char* name;
    double from, to;
    int rows, i;
    double angle;
  };
  const Case cases[] = {
      {"a third of 0.01, its step 3.3e-3", 0, 0.01, 4, 1, 0.003333333333333},
      {"two thirds of 0.01", 0, 0.01, 4, 2, 0.006666666666667},
      {"a third of 1, its step 0.33: to 1e-13", 0, 1, 4, 1, 0.3333333333333},
      {"a round field's 0.025", -0.004, 0.03, 35, 29, 0.025},
      {"the level ray of a field through 0", -0.004, 0.03, 35, 4, 0},
      {"a first ray as given", 1e-3 / 3, 0.03, 35, 0, 1e-3 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double angle = FieldAngle(c.from, c.to, c.rows, c.i);
    EXPECT_EQ(angle, c.angle);
    EXPECT_FALSE(std::signbit(angle));
  }
}

TEST(ViewField, RefusesAFieldItCannotTrace) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("500", "0.005", "1", p), p);
  EXPECT_THROW(TraceField(air, 0, 0.01, 1, 10.0), FieldError);
  EXPECT_THROW(TraceField(air, 0, 0.01, kMaxFieldRows + 1, 10.0), FieldError);
  EXPECT_THROW(TraceField(air, 0.01, 0.01, 10, 10.0), FieldError);
  EXPECT_THROW(TraceField(air, -2, 0.01, 10, 10.0), FieldError);
  EXPECT_THROW(TraceField(air, 0, 0.01, 10, -1.0), WallDistanceError);
}

}  // namespace
