// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "model/optical.h"
#include "study/beam_study.h"
#include "study/critical_angle.h"
#include "study/view_ray.h"
#include "study/wall_distance.h"
#include "view_references.h"

using namespace caldeor;

namespace {

ModelParameters Defaults() {
  ModelParameters p;
  LoadDefaults(p);
  return p;
}

void ExpectRelative(double expected, double actual, double tolerance, const char* what) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << what << ": expected " << expected << ", got " << actual;
}

// The Kropla-Lehn closed form of the exponential profile: the distance to the turning point,
// or to the floor, and the turning height.
TEST(ViewRay, FollowsTheExponentialProfilesClosedForm) {
  for (const ExponentialReference& r : kExponentialReferences) {
    SCOPED_TRACE(r.name);
    const RayAir air = ExponentialAir(r.h, r.nAloft, r.depth, r.decay);
    ASSERT_EQ(air.nh, r.nh);
    ASSERT_EQ(air.ns, r.ns);
    ASSERT_EQ(BeamCosine(r.theta), r.CosK);
    const ViewRay ray = TraceRay(air, r.theta, std::nullopt);
    if (r.turns) {
      ASSERT_TRUE(ray.turningDistance && ray.turningHeight);
      EXPECT_FALSE(ray.floorDistance);
      EXPECT_EQ(ray.meets, RayEnd::Wall);
      ExpectRelative(r.distance, *ray.turningDistance, 1e-10, "turning distance");
      ExpectRelative(r.end, *ray.turningHeight, 1e-13, "turning height");
    } else {
      ASSERT_TRUE(ray.floorDistance);
      EXPECT_FALSE(ray.turningDistance);
      EXPECT_EQ(ray.meets, RayEnd::Floor);
      ExpectRelative(r.distance, *ray.floorDistance, 1e-10, "floor distance");
    }
  }
}

// A linear index bends every ray into a catenary: its height at the wall, its turning point
// and the vertical scale, the derivative of that height over the angle.
TEST(ViewRay, FollowsTheCatenaryOfALinearIndex) {
  for (const LinearReference& r : kLinearReferences) {
    SCOPED_TRACE(r.name);
    const RayAir air = LinearAir(r.h, r.nFloor, r.gradient);
    ASSERT_EQ(air.nh, r.nh);
    // Near level the turning point is set by the gap nh - C, some theta^2 / 2 of the index,
    // which extended precision holds to 1e-19 of the index.
    const double conditioning = r.theta == 0 ? 1 : std::max(1.0, 1e-8 / (r.theta * r.theta));
    const ViewRay ray = TraceRay(air, r.theta, r.wall);
    ASSERT_EQ(ray.meets, RayEnd::Wall);
    ASSERT_TRUE(ray.wallHeight && ray.verticalScale);
    ExpectRelative(r.wallHeight, *ray.wallHeight, 1e-11, "wall height");
    if (r.theta > 0) {
      ASSERT_TRUE(ray.turningDistance && ray.turningHeight);
      ExpectRelative(r.turningDistance, *ray.turningDistance, 1e-11 * conditioning,
                     "turning distance");
      ExpectRelative(r.turningHeight, *ray.turningHeight, 1e-13, "turning height");
    }
    if (r.verticalScale == 0) {
      EXPECT_LE(std::fabs(*ray.verticalScale), 1e-9);
    } else {
      ExpectRelative(r.verticalScale, *ray.verticalScale, 1e-8 * conditioning, "vertical scale");
    }
  }
}

// Nearly uniform air (no flux: the floor is as cold as the air, the profile's tail changes the
// index by parts in 1e13): straight rays, h - D tan(angle), and a scale of 1 / cos^2.
TEST(ViewRay, GoesStraightThroughUniformAir) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("0", "1.5", "1", p), p);
  ASSERT_EQ(air.nh, air.ns);
  for (const double angle : {0.01, -0.02, 0.05}) {
    SCOPED_TRACE(angle);
    const ViewRay ray = TraceRay(air, angle, 20.0);
    const double expected = 1.5 - 20 * std::tan(angle);
    ASSERT_TRUE(ray.wallHeight && ray.verticalScale);
    EXPECT_NEAR(*ray.wallHeight, expected, 1e-9);
    ExpectRelative(1 / (std::cos(angle) * std::cos(angle)), *ray.verticalScale, 1e-9, "scale");
  }
}

// A ray that turns comes back to the eye's height at twice its turning distance, climbing at
// the angle it left at.
TEST(ViewRay, ComesBackToTheEyeAtTwiceItsTurningDistance) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* flux;
    const char* height;
    double angle;
  };
  const Case cases[] = {{"500", "0.005", 0.002}, {"1000", "1.5", 0.004}, {"100", "0.01", 0.0007}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flux) + " W/m^2, eye at " + c.height);
    const RayAir air = CaseAir(StudyConditions(c.flux, c.height, "1", p), p);
    const ViewRay free = TraceRay(air, c.angle, std::nullopt);
    ASSERT_TRUE(free.turningDistance);
    const double back = 2 * *free.turningDistance;
    const ViewRay there = TraceRay(air, c.angle, back);
    ASSERT_TRUE(there.wallHeight);
    ExpectRelative(air.h, *there.wallHeight, 1e-12, "height at twice the turning distance");
    const double step = back * 1e-6;
    const double before = *TraceRay(air, c.angle, back - step).wallHeight;
    const double after = *TraceRay(air, c.angle, back + step).wallHeight;
    ExpectRelative(std::tan(c.angle), (after - before) / (2 * step), 1e-5, "climbing slope");
  }
}

// On the window's grid of angles a ray ends as the Run says and where the study says, bit for
// bit; with a wall, it meets the wall where the study's beam does.
TEST(ViewRay, AgreesWithTheRunOnTheWindowsGrid) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* flux;
    const char* height;
    const char* pressure;
  };
  const Case cases[] = {{"500", "0.005", "1"}, {"1000", "2", "2"}, {"50", "0.002", "0.3"},
                        {"0", "1", "1"}};
  for (const Case& c : cases) {
    const BeamConditions conditions = StudyConditions(c.flux, c.height, c.pressure, p);
    const RayAir air = CaseAir(conditions, p);
    for (int k = 0; k <= kAngleGridSteps; k += 7) {
      const StoredAngle& grid = GridAngle(k);
      const std::string text = FormatNumber(k / 100000.0, ".");
      SCOPED_TRACE(std::string(c.flux) + ", " + c.height + ", " + c.pressure + ", angle " + text);
      const BeamStudy study = StudyAngle(conditions, text, p, 3.0);
      ASSERT_EQ(study.Teta, grid.Teta);
      const ViewRay free = TraceRay(air, grid.Teta, std::nullopt);
      EXPECT_EQ(free.meets == RayEnd::Floor, study.outcome == BeamOutcome::Floor);
      EXPECT_EQ(free.floorDistance, study.floorDistance);
      EXPECT_EQ(free.turningDistance, study.turningDistance);
      EXPECT_EQ(free.turningHeight, study.turningHeight);
      const ViewRay walled = TraceRay(air, grid.Teta, 3.0);
      EXPECT_EQ(walled.meets == RayEnd::Floor, study.wall->reachesFloorFirst);
      if (!study.wall->reachesFloorFirst) {
        EXPECT_EQ(*walled.wallHeight, study.wall->height);
      }
    }
  }
}

TEST(ViewRay, RefusesAnAngleOutsideTheQuarterTurns) {
  const ModelParameters p = Defaults();
  const RayAir air = CaseAir(StudyConditions("500", "0.005", "1", p), p);
  for (const double angle : {1.5707963267948968, -1.6, double(INFINITY), double(NAN)}) {
    SCOPED_TRACE(angle);
    EXPECT_THROW(TraceRay(air, angle, 1.0), RayAngleError);
  }
  EXPECT_NO_THROW(TraceRay(air, 1.5707963267948966, 1.0));
  EXPECT_THROW(TraceRay(air, 0.001, -1.0), WallDistanceError);
}

}  // namespace
