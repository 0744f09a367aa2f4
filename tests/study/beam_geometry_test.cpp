// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "reference_beam.h"
#include "study/beam_study.h"
#include "study/critical_angle.h"

using namespace caldeor;

namespace {

struct Texts {
  std::string flux, height, pressure;
};

std::string Name(const Texts& t, double Teta) {
  return "flux " + t.flux + ", height " + t.height + ", pressure " + t.pressure + ", angle " +
         FormatNumber(Teta, ".");
}

ReferenceBeam ReferenceOf(const BeamStudy& s, const ModelParameters& parameters) {
  ReferenceBeam r;
  r.p = parameters;
  r.P = s.conditions.P;
  r.z0 = s.conditions.z0;
  r.C = static_cast<long double>(s.conditions.nh) * s.CosK;
  return r;
}

ModelParameters Defaults() {
  ModelParameters p;
  LoadDefaults(p);
  return p;
}

const Texts kHeated[] = {
    {"1", "0.001", "1"},   {"50", "0.002", "0.3"}, {"100", "0.01", "1"},   {"200", "0.05", "2"},
    {"500", "0.005", "1"}, {"500", "0.3", "1"},    {"1000", "0.002", "1"}, {"1000", "2", "2"},
    {"700", "0.001", "2"}, {"300", "1", "0.5"},
};

// Angles on the grid from level to just below the critical step, and the critical step itself.
std::vector<double> AnglesOf(const BeamConditions& c) {
  std::vector<double> angles;
  const int critical = c.criticalGridAngle
                           ? static_cast<int>(std::lround(*c.criticalGridAngle * 1e5))
                           : kAngleGridSteps + 1;
  for (int k : {0, 1, critical / 3, critical / 2, critical - 2, critical - 1, critical,
                critical + 1, critical * 2, kAngleGridSteps}) {
    if (k < 0 || k > kAngleGridSteps) continue;
    angles.push_back(GridAngle(k).Teta);
  }
  return angles;
}

TEST(TurningHeight, IsWhereTheProfilesIndexEqualsTheBeamsInvariant) {
  const ModelParameters p = Defaults();
  for (const Texts& t : kHeated) {
    const BeamConditions c = StudyConditions(t.flux, t.height, t.pressure, p);
    for (double Teta : AnglesOf(c)) {
      const BeamStudy s = StudyAngle(c, FormatNumber(Teta, "."), p);
      SCOPED_TRACE(Name(t, Teta));
      if (s.outcome == BeamOutcome::Floor) {
        EXPECT_FALSE(s.turningHeight);
        continue;
      }
      ASSERT_TRUE(s.turningHeight);
      const ReferenceBeam r = ReferenceOf(s, p);
      const double zt = *s.turningHeight;
      EXPECT_GE(zt, 0);
      EXPECT_LE(zt, c.h);
      if (r.C >= c.nh) {
        EXPECT_EQ(zt, c.h);  // a level beam turns where it starts
        continue;
      }
      const long double expected = r.Excess(c.h) <= 0 ? c.h : r.Excess(0) >= 0 ? 0 : r.Root(0, c.h);
      EXPECT_NEAR(zt, static_cast<double>(expected), 1e-7);
      if (zt > 0 && zt < c.h) {
        // The index there is C, to the resolution the height itself allows.
        const long double dz = 1e-9L;
        const long double slope = (r.Index(zt + dz) - r.Index(zt - dz)) / (2 * dz);
        EXPECT_NEAR(static_cast<double>(r.Index(zt) - r.C), 0,
                    static_cast<double>(std::fabs(slope) * 1e-10L + 1e-18L));
      }
    }
  }
}

TEST(BeamDistance, MatchesAnIndependentIntegration) {
  const ModelParameters p = Defaults();
  for (const Texts& t : kHeated) {
    const BeamConditions c = StudyConditions(t.flux, t.height, t.pressure, p);
    for (double Teta : AnglesOf(c)) {
      const BeamStudy s = StudyAngle(c, FormatNumber(Teta, "."), p);
      SCOPED_TRACE(Name(t, Teta));
      const ReferenceBeam r = ReferenceOf(s, p);
      if (s.outcome == BeamOutcome::Wall) {
        ASSERT_TRUE(s.turningDistance);
        EXPECT_FALSE(s.floorDistance);
        if (r.C >= c.nh || r.Excess(c.h) <= 0) continue;
        const long double zt = r.Excess(0) >= 0 ? 0 : r.Root(0, c.h);
        const long double x = r.TurningDistance(zt, c.h);
        EXPECT_NEAR(*s.turningDistance, static_cast<double>(x), 1e-6 * static_cast<double>(x));
      } else {
        ASSERT_TRUE(s.floorDistance);
        EXPECT_FALSE(s.turningDistance);
        if (r.Excess(0) <= 0) continue;  // the profile grazes where the verdict says Floor
        const long double x = r.FloorDistance(c.h);
        EXPECT_NEAR(*s.floorDistance, static_cast<double>(x), 1e-6 * static_cast<double>(x));
      }
    }
  }
}

}  // namespace

namespace {

// Uniform air: with no flux the air is at T0 everywhere and every beam is a straight line.
TEST(BeamDistance, IsTheStraightLineInUniformAir) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* height;
    const char* pressure;
    const char* angle;
  };
  const Case cases[] = {
      {"1", "1", "0.001"},   {"1", "1", "0.05"},      {"0.001", "1", "0.001"},
      {"2", "2", "0.01234"}, {"0.5", "0.3", "0.003"}, {"0.123", "1.5", "0.04999"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("height ") + k.height + ", pressure " + k.pressure + ", angle " +
                 k.angle);
    const BeamStudy s = StudyCase("0", k.height, k.pressure, k.angle, p);
    ASSERT_EQ(s.outcome, BeamOutcome::Floor);
    ASSERT_TRUE(s.floorDistance);
    // At these angles the factor 1 + 1e-14 in CosK moves the distance by under 1e-7.
    const double expected = std::stod(k.height) / std::tan(std::stod(k.angle));
    EXPECT_NEAR(*s.floorDistance, expected, 1e-6 * expected);
  }
}

TEST(BeamDistance, FollowsTheBeamsOwnCosineAtTheSmallestAngles) {
  // Below 1e-4 rad the factor 1 + 1e-14 and the rounding of CosK change 1 - cos by more than
  // 1e-6, so the line's slope comes from C = nh CosK: tan = sqrt(n^2 - C^2) / C.
  const ModelParameters p = Defaults();
  for (const char* angle : {"0.00001", "0.00002", "0.00007", "0.0001"}) {
    SCOPED_TRACE(angle);
    const BeamStudy s = StudyCase("0", "1", "1", angle, p);
    ASSERT_TRUE(s.floorDistance);
    const long double n = 1 + (p.a + p.b) / static_cast<long double>(p.T0);
    const long double C = static_cast<long double>(s.conditions.nh) * s.CosK;
    const long double expected = C / std::sqrt((n - C) * (n + C));
    EXPECT_NEAR(*s.floorDistance, static_cast<double>(expected),
                static_cast<double>(1e-6L * expected));
  }
}

TEST(BeamDistance, ALevelBeamInUniformAirGoesStraightToTheWall) {
  const ModelParameters p = Defaults();
  const BeamStudy s = StudyCase("0", "0.5", "1", "0", p, 25.0);
  EXPECT_EQ(s.outcome, BeamOutcome::Wall);
  EXPECT_EQ(s.turningHeight, 0.5);
  EXPECT_EQ(s.turningDistance, 0.0);
  ASSERT_TRUE(s.wall);
  EXPECT_FALSE(s.wall->reachesFloorFirst);
  EXPECT_EQ(s.wall->height, 0.5);
  const std::vector<PathPoint> path = BeamPath(s, p);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front().x, 0);
  EXPECT_EQ(path.back().x, 25.0);
  for (const PathPoint& point : path) EXPECT_EQ(point.z, 0.5);
}

TEST(WallMeeting, IsOnTheStraightLineInUniformAir) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* name;
    double D;         // m
    double expected;  // m above the floor, h - D tan(angle); -1 for the floor first
  };
  // Height 1 m, angle 0.01 rad: the floor is 1 / tan(0.01) = 99.9966666 m away.
  const Case cases[] = {
      {"at the source", 0, 1},
      {"a quarter of the way", 25, 1 - 25 * std::tan(0.01)},
      {"just before the floor", 99.99, 1 - 99.99 * std::tan(0.01)},
      {"beyond the floor", 100, -1},
      {"far beyond", 1e6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamStudy s = StudyCase("0", "1", "1", "0.01", p, c.D);
    ASSERT_TRUE(s.wall);
    ASSERT_EQ(s.wallDistance, c.D);
    if (c.expected < 0) {
      EXPECT_TRUE(s.wall->reachesFloorFirst);
    } else {
      EXPECT_FALSE(s.wall->reachesFloorFirst);
      EXPECT_NEAR(s.wall->height, c.expected, 1e-7);
    }
  }
}

TEST(WallMeeting, FindsTheFallingAndTheRisingBranch) {
  // A bent beam is symmetric about its turning point: at the turning distance the wall meets it
  // at the turning height, at twice that distance back at the starting height, and at equal
  // distances before and after the turn at equal heights.
  const ModelParameters p = Defaults();
  const Texts cases[] = {{"500", "0.005", "1"}, {"1000", "2", "2"}, {"100", "0.01", "1"}};
  for (const Texts& t : cases) {
    const BeamConditions c = StudyConditions(t.flux, t.height, t.pressure, p);
    ASSERT_TRUE(c.criticalGridAngle);
    const std::string angle = FormatNumber(*c.criticalGridAngle / 2, ".");
    SCOPED_TRACE(Name(t, *c.criticalGridAngle / 2));
    const BeamStudy s = StudyAngle(c, angle, p);
    ASSERT_EQ(s.outcome, BeamOutcome::Wall);
    const double xt = *s.turningDistance;
    const double zt = *s.turningHeight;
    const auto heightAt = [&](double D) {
      const BeamStudy w = StudyAngle(c, angle, p, D);
      EXPECT_FALSE(w.wall->reachesFloorFirst);
      return w.wall->height;
    };
    const double span = c.h - zt;
    EXPECT_NEAR(heightAt(xt), zt, 1e-7 * span + 1e-12);
    EXPECT_NEAR(heightAt(2 * xt), c.h, 1e-6 * span);
    EXPECT_NEAR(heightAt(0.6 * xt), heightAt(1.4 * xt), 1e-6 * span);
    EXPECT_NEAR(heightAt(0), c.h, 1e-12);
    // Beyond the starting height the beam keeps rising.
    EXPECT_GT(heightAt(3 * xt), c.h);
    // On the falling branch, the height whose distance to the turning point is xt - D.
    const ReferenceBeam r = ReferenceOf(s, p);
    const double z = heightAt(0.5 * xt);
    EXPECT_NEAR(static_cast<double>(r.TurningDistance(r.Root(0, c.h), z)), 0.5 * xt, 1e-6 * xt);
  }
}

}  // namespace

namespace {

// The beam's slope dz/dx at height z: tan of its angle, sqrt(n^2 - C^2) / C.
double SlopeAt(const ReferenceBeam& r, double z) {
  const long double e = r.Excess(z);
  return e > 0 ? static_cast<double>(std::sqrt(e * (e + 2 * r.C)) / r.C) : 0;
}

TEST(BeamPath, RunsFromTheSourceToItsEndAndBendsInSmallSteps) {
  const ModelParameters p = Defaults();
  for (const Texts& t : kHeated) {
    const BeamConditions c = StudyConditions(t.flux, t.height, t.pressure, p);
    for (double Teta : AnglesOf(c)) {
      if (Teta == 0) continue;  // a level beam: no bend to follow
      const BeamStudy s = StudyAngle(c, FormatNumber(Teta, "."), p);
      SCOPED_TRACE(Name(t, Teta));
      const ReferenceBeam r = ReferenceOf(s, p);
      const std::vector<PathPoint> path = BeamPath(s, p);
      ASSERT_GE(path.size(), 3u);
      EXPECT_EQ(path.front().x, 0);
      EXPECT_EQ(path.front().z, c.h);
      double lowest = c.h;
      for (size_t i = 1; i < path.size(); ++i) {
        ASSERT_GE(path[i].x, path[i - 1].x);
        lowest = std::min(lowest, path[i].z);
      }
      // The slope turns from the start's down to the end's in many small steps, never jumping by
      // more than a tenth of the whole turn between neighbouring segments.
      const double start = SlopeAt(r, c.h);
      double largest = 0;
      for (size_t i = 2; i < path.size(); ++i) {
        const auto slope = [&](size_t j) {
          const double dx = path[j].x - path[j - 1].x;
          return dx > 0 ? (path[j].z - path[j - 1].z) / dx : 0;
        };
        if (path[i].x == path[i - 1].x || path[i - 1].x == path[i - 2].x) continue;
        largest = std::max(largest, std::fabs(slope(i) - slope(i - 1)));
      }
      if (s.outcome == BeamOutcome::Floor) {
        EXPECT_EQ(path.back().z, 0);
        EXPECT_NEAR(path.back().x, *s.floorDistance, 1e-9 * *s.floorDistance);
        EXPECT_LE(largest, 0.1 * (start - SlopeAt(r, 0)) + 1e-12);
      } else {
        // Down to the turning point, then back up to the starting height.
        EXPECT_NEAR(lowest, *s.turningHeight, 1e-9);
        EXPECT_NEAR(path.back().z, c.h, 1e-9 * c.h);
        EXPECT_NEAR(path.back().x, 2 * *s.turningDistance, 1e-6 * *s.turningDistance);
        EXPECT_LE(largest, 0.1 * 2 * start);
      }
    }
  }
}

TEST(BeamPath, EndsAtTheWall) {
  const ModelParameters p = Defaults();
  struct Case {
    const char* name;
    const char* flux;
    const char* angle;
    double fraction;  // the wall's distance, as a fraction of the beam's natural end
  };
  const Case cases[] = {
      {"bent beam, wall before the turn", "500", "0.002", 0.5},
      {"bent beam, wall after the turn", "500", "0.002", 1.5},
      {"bent beam, wall beyond its return", "500", "0.002", 3},
      {"floor beam, wall before the floor", "500", "0.01", 0.5},
      {"floor beam, wall beyond the floor", "500", "0.01", 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const BeamStudy free = StudyCase(k.flux, "0.005", "1", k.angle, p);
    const double end =
        free.outcome == BeamOutcome::Wall ? *free.turningDistance : *free.floorDistance;
    const double D = k.fraction * end;
    const BeamStudy s = StudyCase(k.flux, "0.005", "1", k.angle, p, D);
    const std::vector<PathPoint> path = BeamPath(s, p);
    ASSERT_FALSE(path.empty());
    for (const PathPoint& point : path) EXPECT_LE(point.x, D);
    if (s.wall->reachesFloorFirst) {
      EXPECT_EQ(path.back().z, 0);
      EXPECT_NEAR(path.back().x, end, 1e-9 * end);
    } else {
      EXPECT_EQ(path.back().x, D);
      EXPECT_EQ(path.back().z, s.wall->height);
    }
  }
}

}  // namespace

namespace {

struct CaseTexts {
  const char* flux;
  const char* height;
  const char* pressure;
  const char* angle;
};

TEST(BeamDistance, AgreesWithMpmathToFarBelowItsTolerance) {
  // tests/tools/make_study_reference.py: the turning point and the integral at 60 digits, from
  // the stored values below. Nearly level beams turn a hair below their height, where the
  // distance is most sensitive to where the turning point and the substitution's centre lie.
  struct Case {
    CaseTexts texts;
    double z0, nh, CosK;  // the Run's stored values
    bool turns;
    double low;       // the turning height, or the floor, m
    double distance;  // m
  };
  const Case cases[] = {
      {{"500", "0.05", "1", "0.00001"},
       0x1.0d76b84p-5,
       0x1.001d3a6b51e9dp+0,
       0x1.ffffffff92122p-1,
       true,
       0.049999964541158541,
       0.0070924708915282773},
      {{"1000", "0.002", "1", "0.00001"},
       0x1.ddbd9ap-8,
       0x1.00100b1f89cdcp+0,
       0x1.ffffffff92122p-1,
       true,
       0.0019999866250910879,
       0.002675249551557686},
      {{"100", "2", "1", "0.00001"},
       0x1.d25c142p-4,
       0x1.0023491c5f5b6p+0,
       0x1.ffffffff92122p-1,
       true,
       1.9935743952993957,
       1278.1656840841545},
      {{"1000", "2", "2", "0.00002"},
       0x1.ddbd9ap-8,
       0x1.00549e558a4dp+0,
       0x1.fffffffe4837ap-1,
       true,
       1.9938201827841034,
       614.72015268520085},
      {{"500", "0.005", "1", "0.003"},
       0x1.0d76b84p-5,
       0x1.0016a4c316578p+0,
       0x1.ffff690152cb3p-1,
       true,
       0.0035712024259736631,
       0.94990032665355355},
      {{"500", "0.005", "1", "0.00567"},
       0x1.0d76b84p-5,
       0x1.0016a4c316578p+0,
       0x1.fffde4a1e55a1p-1,
       false,
       0,
       1.7106754718577082},
      {{"1000", "2", "2", "0.05"},
       0x1.ddbd9ap-8,
       0x1.00549e558a4dp+0,
       0x1.ff5c31b2892b2p-1,
       false,
       0,
       40.582485894317242},
  };
  const ModelParameters p = Defaults();
  for (const Case& c : cases) {
    const CaseTexts& t = c.texts;
    SCOPED_TRACE(std::string(t.flux) + ", " + t.height + ", " + t.pressure + ", " + t.angle);
    const BeamStudy s = StudyCase(t.flux, t.height, t.pressure, t.angle, p);
    ASSERT_EQ(s.outcome, c.turns ? BeamOutcome::Wall : BeamOutcome::Floor);
    const double distance = c.turns ? *s.turningDistance : *s.floorDistance;
    if (s.conditions.z0 == c.z0 && s.conditions.nh == c.nh && s.CosK == c.CosK) {
      if (c.turns) {
        EXPECT_NEAR(*s.turningHeight, c.low, 1e-9 * c.low);
      }
      EXPECT_NEAR(distance, c.distance, 1e-8 * distance);
    } else {
      // A C library whose exp or cos rounds differently in the last bit stores other values,
      // for which the table does not hold; the independent integration still does.
      const ReferenceBeam r = ReferenceOf(s, p);
      const long double low = c.turns ? r.Root(0, s.conditions.h) : 0;
      const long double x =
          c.turns ? r.TurningDistance(low, s.conditions.h) : r.FloorDistance(s.conditions.h);
      EXPECT_NEAR(distance, static_cast<double>(x), 1e-6 * distance);
    }
  }
}

}  // namespace

namespace {

TEST(WallMeeting, GoesOnStraightFarAboveTheWarmLayer) {
  // High above the floor the air is at T0, so a beam bent back climbs on a straight line whose
  // slope follows from C and the index there: tan = sqrt(n^2 - C^2) / C, n = 1 + A / T0.
  const ModelParameters p = Defaults();
  const struct {
    const char* flux;
    const char* height;
    const char* angle;
  } cases[] = {{"500", "0.005", "0.002"}, {"1000", "0.002", "0.003"}, {"100", "0.01", "0.001"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.flux) + ", " + k.height + ", " + k.angle);
    const BeamStudy near = StudyCase(k.flux, k.height, "1", k.angle, p, 1e6);
    const BeamStudy far = StudyCase(k.flux, k.height, "1", k.angle, p, 1e300);
    ASSERT_FALSE(near.wall->reachesFloorFirst);
    ASSERT_FALSE(far.wall->reachesFloorFirst);
    const long double n = 1 + (p.a + p.b) / static_cast<long double>(p.T0);
    const long double C = static_cast<long double>(near.conditions.nh) * near.CosK;
    const double slope = static_cast<double>(std::sqrt((n - C) * (n + C)) / C);
    EXPECT_NEAR(far.wall->height / 1e300, slope, 1e-9 * slope);
    EXPECT_NEAR(near.wall->height / 1e6, slope, 1e-3 * slope);  // the layer's part is small
  }
}

}  // namespace
