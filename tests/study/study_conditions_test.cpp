// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "study/beam_study.h"
#include "support/bits.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

struct Texts {
  const char* name;
  const char* flux;
  const char* height;
  const char* pressure;
  const char* angle;
};

// Texts across the ranges, on and beyond the bounds, and needing the Run's quantisation.
const Texts kTexts[] = {
    {"start values", "0", "1", "1", "0"},
    {"typical case", "500", "0.005", "1", "0.002"},
    {"flux below range", "-5", "0.01", "1", "0.001"},
    {"flux above range", "2500", "0.002", "1", "0.003"},
    {"flux at the upper bound", "1000", "0.001", "2", "0.05"},
    {"flux with exponent", "1e2", "0.01", "1", "0.001"},
    {"height below range", "100", "0", "1", "0.001"},
    {"height above range", "100", "7", "1", "0.01"},
    {"height just above a half step", "300", "0.0025", "1", "0.0005"},
    {"height with spaces", "300", " 0.5 ", "1", "0.0005"},
    {"pressure below range", "700", "0.004", "0.1", "0.004"},
    {"pressure above range", "700", "0.004", "9", "0.004"},
    {"pressure to the hundredth", "700", "0.004", "1.23456", "0.004"},
    {"angle below range", "700", "0.004", "1", "-1"},
    {"angle above range", "700", "0.004", "1", "0.2"},
    {"angle to the grid", "700", "0.004", "1", "0.0012345"},
    {"angle half a grid step", "850", "0.003", "1.5", "0.000015"},
    {"tiny flux", "1e-300", "0.01", "1", "0.0001"},
};

TEST(StudyConditions, StoresBitForBitWhatARunStores) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  for (const Texts& t : kTexts) {
    SCOPED_TRACE(t.name);
    MemoryTextBoxes boxes = MainPageBoxes(t.flux, t.height, t.pressure, t.angle);
    RunState run;
    RunCommand(boxes, parameters, run, ".");

    const BeamStudy study = StudyCase(t.flux, t.height, t.pressure, t.angle, parameters);
    const BeamConditions& c = study.conditions;
    EXPECT_EQ(Bits(c.JQ), Bits(run.JQ));
    EXPECT_EQ(Bits(c.h), Bits(run.h));
    EXPECT_EQ(Bits(c.P), Bits(run.P));
    EXPECT_EQ(Bits(c.Ts), Bits(run.Ts));
    EXPECT_EQ(Bits(c.Th), Bits(run.Th));
    EXPECT_EQ(Bits(c.nh), Bits(run.nh));
    EXPECT_EQ(Bits(c.ns), Bits(run.ns));
    EXPECT_EQ(Bits(study.Teta), Bits(run.Teta));
    EXPECT_EQ(Bits(study.CosK), Bits(run.CosK));
    EXPECT_EQ(OutcomeSentence(study.outcome), run.ResultText);
  }
}

// What a Run reports for the same texts, or "" when it succeeds.
std::string RunFailure(const Texts& t, const ModelParameters& parameters) {
  MemoryTextBoxes boxes = MainPageBoxes(t.flux, t.height, t.pressure, t.angle);
  RunState run;
  try {
    RunCommand(boxes, parameters, run, ".");
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "";
}

std::string StudyFailure(const Texts& t, const ModelParameters& parameters) {
  try {
    StudyCase(t.flux, t.height, t.pressure, t.angle, parameters);
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "";
}

TEST(StudyConditions, FailsAsARunFailsAndInItsOrder) {
  ModelParameters defaults;
  LoadDefaults(defaults);
  ModelParameters noAlpha = defaults;  // the surface temperature divides by zero
  noAlpha.alpha = 0;
  ModelParameters coldAir = defaults;  // 0 K everywhere: the index divides by zero
  coldAir.T0 = 0;
  coldAir.hAa = 0;
  coldAir.hAb = 0;
  ModelParameters noDecay = defaults;  // the profile's exponent divides by zero
  noDecay.hDa = 0;

  struct Case {
    const char* name;
    Texts texts;
    const ModelParameters& parameters;
    std::string message;
  };
  const Case cases[] = {
      {"flux not a number",
       {"", "abc", "x", "y", "z"},
       defaults,
       "'abc' is not a valid floating point value"},
      {"height after flux",
       {"", "1", "0,5", "y", "z"},
       defaults,
       "'0,5' is not a valid floating point value"},
      {"pressure after height",
       {"", "1", "1", "one", "z"},
       defaults,
       "'one' is not a valid floating point value"},
      {"angle last", {"", "1", "1", "1", "z"}, defaults, "'z' is not a valid floating point value"},
      {"empty angle", {"", "1", "1", "1", ""}, defaults, "'' is not a valid floating point value"},
      {"flux beyond the double range",
       {"", "1E400", "1", "1", "0"},
       defaults,
       "Floating point overflow"},
      {"surface temperature before the height is read",
       {"", "5", "bad", "1", "0"},
       noAlpha,
       "Floating point division by zero"},
      {"flux 0 with no alpha",
       {"", "0", "1", "1", "0"},
       noAlpha,
       "Invalid floating point operation"},
      {"profile before the angle is read",
       {"", "5", "1", "1", "bad"},
       noDecay,
       "Floating point division by zero"},
      {"angle read before the indices",
       {"", "0", "1", "1", "bad"},
       coldAir,
       "'bad' is not a valid floating point value"},
      {"indices after the angle",
       {"", "0", "1", "1", "0"},
       coldAir,
       "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunFailure(c.texts, c.parameters), c.message);
    EXPECT_EQ(StudyFailure(c.texts, c.parameters), c.message);
  }
}

TEST(StudyAngle, RefusesAWallDistanceThatIsNotAPlace) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  const BeamConditions c = StudyConditions("500", "0.005", "1", parameters);
  for (double D : {-1.0, -1e-300, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(D);
    EXPECT_THROW(StudyAngle(c, "0.002", parameters, D), Failure);
  }
  EXPECT_NO_THROW(StudyAngle(c, "0.002", parameters, 0.0));
}

}  // namespace
