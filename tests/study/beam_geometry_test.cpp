// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "study/beam_study.h"
#include "study/critical_angle.h"
#include "reference_beam.h"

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
    {"1", "0.001", "1"},   {"50", "0.002", "0.3"}, {"100", "0.01", "1"},  {"200", "0.05", "2"},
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
