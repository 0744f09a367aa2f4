// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/critical_angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "study/beam_study.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

struct Conditions {
  std::string flux, height, pressure;
};

// Flux x height x pressure over the ranges, with flux 0 and every bound.
std::vector<Conditions> ConditionGrid() {
  std::vector<Conditions> grid;
  for (const char* flux : {"0", "1", "50", "200", "500", "1000"}) {
    for (const char* height : {"0.001", "0.002", "0.005", "0.02", "0.1", "2"}) {
      for (const char* pressure : {"0.3", "1", "2"}) grid.push_back({flux, height, pressure});
    }
  }
  return grid;
}

std::string Name(const Conditions& c) {
  return "flux " + c.flux + ", height " + c.height + ", pressure " + c.pressure;
}

TEST(CriticalGridAngle, IsTheFirstGridAngleAtWhichARunSaysFloor) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (const Conditions& g : ConditionGrid()) {
    SCOPED_TRACE(Name(g));
    const BeamConditions c = StudyConditions(g.flux, g.height, g.pressure, parameters);
    // The expected value: every grid angle's text through the study's angle reading, in order.
    std::optional<int> first;
    for (int k = 0; k <= kAngleGridSteps && !first; ++k) {
      const std::string text = FormatNumber(Extended(k) / 100000, ".");
      if (StudyAngle(c, text, parameters).outcome == BeamOutcome::Floor) first = k;
    }
    ASSERT_EQ(c.criticalGridAngle.has_value(), first.has_value());
    if (!first) continue;
    EXPECT_EQ(*c.criticalGridAngle, GridAngle(*first).Teta);
    EXPECT_EQ(*c.criticalGridAngle, std::stod(FormatNumber(Extended(*first) / 100000, ".")));
  }
}

// The flip checked with the window's own Run over the whole grid, with texts beyond the bounds,
// and with a parameter set that bends beams so strongly that no grid angle reaches the floor.
TEST(CriticalGridAngle, RunSaysWallOneStepBelowAndFloorAtIt) {
  ModelParameters defaults;
  LoadDefaults(defaults);
  ModelParameters strong = defaults;
  strong.a = 1;
  strong.b = 0.5;
  const auto sentence = [](const Conditions& g, int k, const ModelParameters& parameters) {
    MemoryTextBoxes boxes =
        MainPageBoxes(g.flux, g.height, g.pressure, FormatNumber(Extended(k) / 100000, "."));
    RunState run;
    RunCommand(boxes, parameters, run, ".");
    return run.ResultText;
  };
  std::vector<Conditions> grid = ConditionGrid();
  grid.push_back({"-5", "0", "0.1"});  // every text below its range
  grid.push_back({"2500", "9", "5"});  // every text above its range
  grid.push_back({"1e3", "0.0025", "1.237"});
  for (const ModelParameters* parameters : {&defaults, &strong}) {
    for (const Conditions& g : grid) {
      SCOPED_TRACE(Name(g) + (parameters == &strong ? ", strong refraction" : ""));
      const BeamConditions c = StudyConditions(g.flux, g.height, g.pressure, *parameters);
      if (!c.criticalGridAngle) {
        EXPECT_EQ(sentence(g, kAngleGridSteps, *parameters), "Light Beam hits the wall");
        continue;
      }
      const auto k = static_cast<int>(std::lround(*c.criticalGridAngle * 1e5));
      EXPECT_EQ(sentence(g, k, *parameters), "Light Beam hits the Floor");
      if (k > 0) {
        EXPECT_EQ(sentence(g, k - 1, *parameters), "Light Beam hits the wall");
      }
    }
  }
  // The strong set reaches the "none" branch: A = 4 K makes theta_c about 0.12 rad at 2 m.
  EXPECT_FALSE(StudyConditions("1000", "2", "2", strong).criticalGridAngle);
}

TEST(GridAngle, IsWhatARunStoresForTheTextOfEachStep) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (int k = 0; k <= kAngleGridSteps; ++k) {
    // The text of k * 1E-5 written digit by digit, not through the number writer.
    std::string digits = std::to_string(k);
    digits.insert(0, 6 - std::min<size_t>(digits.size(), 6), '0');
    const std::string text =
        digits.substr(0, digits.size() - 5) + "." + digits.substr(digits.size() - 5);
    MemoryTextBoxes boxes = MainPageBoxes();
    boxes.SetText("Edit17", text);
    RunState run;
    RunCommand(boxes, parameters, run, ".");
    ASSERT_EQ(GridAngle(k).Teta, run.Teta) << text;
    ASSERT_EQ(GridAngle(k).CosK, run.CosK) << text;
  }
}

TEST(CriticalGridAngle, KnownCases) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  struct Case {
    const char* name;
    Conditions conditions;
    std::optional<double> expected;
  };
  const Case cases[] = {
      // Uniform air: the level beam counts as wall, the first step down as Floor.
      {"flux 0", {"0", "1", "1"}, 0.00001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamConditions b =
        StudyConditions(c.conditions.flux, c.conditions.height, c.conditions.pressure, parameters);
    EXPECT_EQ(b.criticalGridAngle, c.expected);
  }
  // The window's own pair: 0.003 gives wall and 0.004 Floor, so the step lies between them.
  const BeamConditions b = StudyConditions("1000", "0.002", "1", parameters);
  ASSERT_TRUE(b.criticalGridAngle);
  EXPECT_GT(*b.criticalGridAngle, 0.003);
  EXPECT_LE(*b.criticalGridAngle, 0.004);
}

// The last step of the grid is a step like any other: where only 0.05 rad reaches the floor, it
// is the answer, not "none". The row comes from tests/tools/make_reference_values.py.
TEST(CriticalGridAngle, CanBeTheLastStep) {
  struct Case {
    const char* name;
    Conditions conditions;
    double a;  // K/atm
    double expected;
  };
  const Case cases[] = {
      {"a = 29.92: only the last step reaches the floor", {"1000", "0.001", "2"}, 29.92, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelParameters parameters;
    LoadDefaults(parameters);
    parameters.a = c.a;
    const BeamConditions b =
        StudyConditions(c.conditions.flux, c.conditions.height, c.conditions.pressure, parameters);
    EXPECT_EQ(b.criticalGridAngle, c.expected);
  }
}

TEST(CriticalAngle, RoundsUpToTheCriticalGridStepAwayFromTies) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  int compared = 0;
  for (const Conditions& g : ConditionGrid()) {
    SCOPED_TRACE(Name(g));
    const BeamConditions c = StudyConditions(g.flux, g.height, g.pressure, parameters);
    const double steps = c.criticalAngle * 1e5;
    // Near a whole step the rounding of CosK to double decides; skip those.
    if (std::fabs(steps - std::round(steps)) < 1e-6) continue;
    const auto k = static_cast<int>(std::ceil(steps));
    if (k > kAngleGridSteps) {
      EXPECT_FALSE(c.criticalGridAngle.has_value());
    } else {
      ASSERT_TRUE(c.criticalGridAngle.has_value());
      EXPECT_EQ(*c.criticalGridAngle, GridAngle(k).Teta);
    }
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

TEST(CriticalAngle, AgreesWithTheSmallAngleForm) {
  // theta^2 ~ 2 (nh - ns) = 2 A (Ts - Th) / (Th Ts) once the temperatures differ by far more
  // than the factor's 1e-14; the terms dropped are of relative order theta^2 and A / T.
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (const Conditions& g : ConditionGrid()) {
    if (g.flux == "0") continue;
    SCOPED_TRACE(Name(g));
    const BeamConditions c = StudyConditions(g.flux, g.height, g.pressure, parameters);
    const long double P = c.P;
    const long double A = parameters.a * P + parameters.b * P * P;
    const long double smallAngle =
        std::sqrt(2 * A * (static_cast<long double>(c.Ts) - c.Th) / (c.Th * c.Ts));
    EXPECT_NEAR(c.criticalAngle, static_cast<double>(smallAngle),
                static_cast<double>(2e-3L * smallAngle));
  }
}

TEST(CriticalAngle, SolvesTheVerdictsEquation) {
  struct Case {
    const char* name;
    double nh, ns;
    double expected;  // tests/tools/make_study_reference.py: acos of the exact ratio
  };
  const Case cases[] = {
      // Equal indices: only the factor, the extended value nearest 1 + 1e-14, tilts the verdict.
      {"equal indices", 1.0005, 1.0005, 1.4142157061567884e-7},
      {"a gap of one part in 1e12", 1.0005, 1.000499999999, 1.420821735974702e-6},
      {"a gap of one part in 1e9", 1.00053, 1.00052999, 0.00014138396488604193},
      {"a wide gap", 1.0005, 1.0, 0.031616190647414305},
      {"a gap of a few units in the last place", 1.0005, 1.0004999999999995, 1.4452610555823243e-7},
      // ns at or above nh (1 + 1e-14): no angle needed.
      {"floor index above", 1.0004, 1.0005, 0},
      {"two parts in 1e14 above", 1.0, 1.00000000000002, 0},
      {"no index", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.expected == 0) {
      EXPECT_EQ(CriticalAngle(c.nh, c.ns), 0);
    } else {
      EXPECT_NEAR(CriticalAngle(c.nh, c.ns), c.expected, 1e-12 * c.expected);
    }
  }
}

}  // namespace

namespace {

TEST(Margin, IsPositiveExactlyWhenTheBeamReachesTheFloor) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (const Conditions& g : ConditionGrid()) {
    SCOPED_TRACE(Name(g));
    const BeamConditions c = StudyConditions(g.flux, g.height, g.pressure, parameters);
    for (int k = 0; k <= kAngleGridSteps; k += 37) {
      const BeamStudy s = StudyAngle(c, FormatNumber(Extended(k) / 100000, "."), parameters);
      EXPECT_NEAR(s.margin, s.Teta - c.criticalAngle, 1e-18);
      // Within a hair of the critical angle the rounding of CosK to double decides, as in a Run.
      if (std::fabs(s.margin) < 1e-9) continue;
      EXPECT_EQ(s.outcome == BeamOutcome::Floor, s.margin > 0) << "angle " << s.Teta;
    }
  }
}

}  // namespace
