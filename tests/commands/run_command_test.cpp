// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/run_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/calibration_table.h"
#include "commands/run_inputs.h"
#include "model/failure.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

const std::string kWall = "Light Beam hits the wall";
const std::string kFloor = "Light Beam hits the Floor";

class RunCommandTest : public ::testing::Test {
 protected:
  RunCommandTest() { LoadDefaults(parameters); }

  void Run() { RunCommand(boxes, parameters, run, "."); }

  ModelParameters parameters;
  RunState run;
  MemoryTextBoxes boxes = MainPageBoxes();
};

// Texts typed into the four inputs and the texts the window then shows.
struct RunCase {
  const char* name;
  const char* JQ;
  const char* h;
  const char* P;
  const char* Teta;
  const char* shownJQ;
  const char* shownH;
  const char* shownP;
  const char* shownTeta;
  const char* shownTs;
  const std::string& sentence;
};

TEST_F(RunCommandTest, ShowsTheAcceptedInputsAndTheResults) {
  const RunCase cases[] = {
      {"initial texts", "0", "1", "1", "0", "0", "1", "1", "0", "306.3", kWall},
      {"typical run", "500", "0.005", "1", "0", "500", "0.005", "1", "0", "500.6", kWall},
      {"flux below range", "-5", "1", "1", "0", "0", "1", "1", "0", "306.3", kWall},
      {"flux above range", "2500", "1", "1", "0", "1000", "1", "1", "0", "694.9", kWall},
      {"flux text kept when not clamped", "1e3", "1", "1", "0", "1e3", "1", "1", "0", "694.9",
       kWall},
      {"flux at the upper bound", "1000", "1", "1", "0", "1000", "1", "1", "0", "694.9", kWall},
      // zero is not below the lower bound, however it is typed
      {"flux 0.0 kept as typed", "0.0", "1", "1", "0", "0.0", "1", "1", "0", "306.3", kWall},
      {"flux -0 kept as typed", "-0", "1", "1", "0", "-0", "1", "1", "0", "306.3", kWall},
      {"flux 100", "100", "1", "1", "0", "100", "1", "1", "0", "345.2", kWall},
      {"height below range", "0", "0", "1", "0", "0", "0.001", "1", "0", "306.3", kWall},
      {"height above range", "0", "5", "1", "0", "0", "2", "1", "0", "306.3", kWall},
      {"height to the millimetre", "0", "1.23456", "1", "0", "0", "1.235", "1", "0", "306.3",
       kWall},
      {"height just above a half step", "0", "0.0025", "1", "0", "0", "0.003", "1", "0", "306.3",
       kWall},
      {"height with spaces rewritten", "0", " 0.5 ", "1", "0", "0", "0.5", "1", "0", "306.3",
       kWall},
      {"pressure below Pmin", "0", "1", "0.1", "0", "0", "1", "0.3", "0", "306.3", kWall},
      {"pressure above Pmax", "0", "1", "3", "0", "0", "1", "2", "0", "306.3", kWall},
      {"pressure to the hundredth", "0", "1", "1.237", "0", "0", "1", "1.24", "0", "306.3", kWall},
      {"angle below range", "0", "1", "1", "-1", "0", "1", "1", "0", "306.3", kWall},
      {"angle above range", "0", "1", "1", "0.2", "0", "1", "1", "0.05", "306.3", kFloor},
      {"angle to 1E-5", "0", "1", "1", "0.012345678", "0", "1", "1", "0.01235", "306.3", kFloor},
      {"angle below half a step", "0", "1", "1", "0.000004", "0", "1", "1", "0", "306.3", kWall},
      {"angle shown in scientific", "0", "1", "1", "0.00001", "0", "1", "1", "1E-5", "306.3",
       kFloor},
      // 0.7 of a step: the rounding of 0.5 <= x < 1 goes up to one step
      {"angle rounds up to the first step", "0", "1", "1", "0.000007", "0", "1", "1", "1E-5",
       "306.3", kFloor},
      {"hot floor, shallow beam", "1000", "0.002", "1", "0.003", "1000", "0.002", "1", "0.003",
       "694.9", kWall},
      {"hot floor, steeper beam", "1000", "0.002", "1", "0.004", "1000", "0.002", "1", "0.004",
       "694.9", kFloor},
      {"high pressure, steep beam", "1000", "0.001", "2", "0.05", "1000", "0.001", "2", "0.05",
       "694.9", kFloor},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes = MainPageBoxes(c.JQ, c.h, c.P, c.Teta);
    Run();
    EXPECT_EQ(boxes.Text("Edit4"), c.shownJQ);
    EXPECT_EQ(boxes.Text("Edit12"), c.shownH);
    EXPECT_EQ(boxes.Text("Edit16"), c.shownP);
    EXPECT_EQ(boxes.Text("Edit17"), c.shownTeta);
    EXPECT_EQ(boxes.Text("Edit5"), c.shownTs);
    EXPECT_EQ(boxes.Text("Label26"), c.sentence);
    EXPECT_EQ(run.ResultText, c.sentence);
  }
}

// The companions take a start value as a number: it must be what a Run reads from its text.
TEST_F(RunCommandTest, StartTextsAreTheInitialTextsAndReadAsTheirValues) {
  EXPECT_EQ(kStartFlux.text, "0");
  EXPECT_EQ(kStartHeight.text, "1");
  EXPECT_EQ(kStartPressure.text, "1");
  EXPECT_EQ(kStartAngle.text, "0");
  boxes = MainPageBoxes(kStartFlux.text, kStartHeight.text, kStartPressure.text, kStartAngle.text);
  Run();
  EXPECT_EQ(run.JQ, kStartFlux.value);
  EXPECT_EQ(run.h, kStartHeight.value);
  EXPECT_EQ(run.P, kStartPressure.value);
  EXPECT_EQ(run.Teta, kStartAngle.value);
}

TEST_F(RunCommandTest, StoresEveryValueOfTheRun) {
  boxes.SetText("Edit4", "100");
  boxes.SetText("Edit12", "0.01");
  boxes.SetText("Edit16", "1.5");
  boxes.SetText("Edit17", "0.001");
  Run();
  EXPECT_EQ(run.JQ, 100);
  EXPECT_EQ(run.h, 0.01);
  EXPECT_EQ(run.P, 1.5);
  EXPECT_EQ(run.Teta, 0.001);
  EXPECT_EQ(run.Ts, 345.1861172081455);
  EXPECT_NEAR(run.Th, 340.5540744858, 0.5e-10);
  EXPECT_GT(run.ns, 1);
  EXPECT_GT(run.nh, run.ns);                  // cooler air higher up bends light more
  EXPECT_EQ(run.CosK, 0x1.ffffef39087c6p-1);  // cos(0.001) x (1 + 1e-14), extended, then double
  EXPECT_EQ(run.ResultText, kWall);
}

TEST_F(RunCommandTest, SurfaceTemperatureTiesRoundToEven) {
  parameters.T0 = 306.25;
  Run();
  EXPECT_EQ(boxes.Text("Edit5"), "306.2");
  EXPECT_EQ(run.Ts, 306.25);  // the stored value keeps full precision
}

TEST_F(RunCommandTest, PressureUsesTheCurrentBounds) {
  parameters.Pmin = 0.5;
  boxes.SetText("Edit16", "0.4");
  Run();
  EXPECT_EQ(boxes.Text("Edit16"), "0.5");

  parameters.Pmin = 1.5;  // above Pmax: the upper bound wins
  parameters.Pmax = 1.2;
  for (const char* typed : {"0.1", "1.3", "9"}) {
    boxes.SetText("Edit16", typed);
    Run();
    EXPECT_EQ(boxes.Text("Edit16"), "1.2") << typed;
  }
}

// Bounds off the 0.01 grid: the clamped value is quantised afterwards, so the pressure shown can
// lie outside the bounds. The rows come from tests/tools/make_reference_values.py; by hand, 0.345
// is stored as 0.34499999999999997..., and 100 times it, kept extended, lies below 34.5.
TEST_F(RunCommandTest, PressureBoundsOffTheGridAreQuantisedAfterClamping) {
  struct Case {
    const char* name;
    double Pmin;
    double Pmax;
    const char* typed;
    const char* shown;
    double stored;
  };
  const Case cases[] = {
      {"Pmin just below a half step rounds down, under Pmin", 0.345, 2, "0.1", "0.34", 0.34},
      {"typed exactly Pmin: no clamp, the same rounding", 0.345, 2, "0.345", "0.34", 0.34},
      {"Pmin just above a half step rounds up", 0.335, 2, "0.1", "0.34", 0.34},
      {"Pmin 0.305 is stored below the half step", 0.305, 2, "0", "0.3", 0.3},
      {"Pmin a binary tie goes to the even 12", 0.125, 2, "0", "0.12", 0.12},
      {"Pmax a binary tie goes to the even 138", 0.3, 1.375, "3", "1.38", 1.38},
      {"Pmax 1.005 is stored below the half step", 0.3, 1.005, "1.2", "1", 1},
      {"Pmax 1.996 rounds up to 2", 0.3, 1.996, "1.9999", "2", 2},
      {"below an off-grid Pmax: not clamped", 0.3, 1.996, "1.994", "1.99", 1.99},
      {"Pmin above Pmax, both off the grid: Pmax wins", 1.375, 0.125, "1", "0.12", 0.12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parameters.Pmin = c.Pmin;
    parameters.Pmax = c.Pmax;
    boxes = MainPageBoxes();
    boxes.SetText("Edit16", c.typed);
    Run();
    EXPECT_EQ(boxes.Text("Edit16"), c.shown);
    EXPECT_EQ(run.P, c.stored);
  }
}

// P times P stays extended: at pressures whose square is not a double, rounding it would change
// the indices of about one Run in 25,000. The rows come from tests/tools/make_reference_values.py.
TEST_F(RunCommandTest, IndicesKeepThePressureSquareExtended) {
  struct Case {
    const char* name;
    const char* JQ;
    const char* h;
    const char* P;
    double nh;
    double ns;
  };
  const Case cases[] = {
      {"flux 52 at 0.002 m, 1.88 atm", "52", "0.002", "1.88", 0x1.004932296d9c3p+0,
       0x1.004921f33614bp+0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes = MainPageBoxes(c.JQ, c.h, c.P, "0.002");
    Run();
    EXPECT_EQ(run.nh, c.nh);
    EXPECT_EQ(run.ns, c.ns);
  }
}

TEST_F(RunCommandTest, CommaSeparatorReadsAndWritesCommas) {
  boxes.SetText("Edit4", "100");
  boxes.SetText("Edit12", "0,0025");
  RunCommand(boxes, parameters, run, ",");
  EXPECT_EQ(boxes.Text("Edit5"), "345,2");
  EXPECT_EQ(boxes.Text("Edit12"), "0,003");
}

// The texts each box holds before a failing Run, and what the failure leaves behind.
struct FailureCase {
  const char* name;
  const char* badBox;
  const char* badText;
  const char* message;
  bool fluxStored;         // JQ, Ts and Edit5 were updated before the failure
  const char* shownH;      // Edit12 afterwards
  const char* shownP;      // Edit16 afterwards
  bool temperatureStored;  // Th was computed before the failure
};

TEST_F(RunCommandTest, FailureStopsTheRunWhereItHappens) {
  const FailureCase cases[] = {
      {"bad flux", "Edit4", "abc", "'abc' is not a valid floating point value", false, "0.0004",
       "5", false},
      {"flux beyond double", "Edit4", "1E400", "Floating point overflow", false, "0.0004", "5",
       false},
      {"bad height", "Edit12", "", "'' is not a valid floating point value", true, "", "5", false},
      {"bad pressure", "Edit16", "1,5", "'1,5' is not a valid floating point value", true, "0.001",
       "1,5", false},
      {"bad angle", "Edit17", "x", "'x' is not a valid floating point value", true, "0.001", "2",
       true},
      {"angle beyond double", "Edit17", "-1E400", "Floating point overflow", true, "0.001", "2",
       true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    run = RunState();
    run.ResultText = "previous";
    boxes = MainPageBoxes();
    boxes.SetText("Label26", "previous sentence");
    boxes.SetText("Edit5", "old");
    boxes.SetText("Edit4", "-5");  // a clamp that is kept once the flux was read
    boxes.SetText("Edit12", "0.0004");
    boxes.SetText("Edit16", "5");
    boxes.SetText("Edit17", "0.01");
    boxes.SetText(c.badBox, c.badText);
    try {
      Run();
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.what(), std::string(c.message));
    }
    EXPECT_EQ(boxes.Text("Edit4"), c.fluxStored ? "0" : c.badText);
    EXPECT_EQ(boxes.Text("Edit5"), c.fluxStored ? "306.3" : "old");
    EXPECT_EQ(run.Ts, c.fluxStored ? 306.324 : 0);
    EXPECT_EQ(boxes.Text("Edit12"), c.shownH);
    EXPECT_EQ(boxes.Text("Edit16"), c.shownP);
    EXPECT_EQ(run.Th, c.temperatureStored ? 306.324 : 0);
    EXPECT_EQ(boxes.Text("Edit17"), std::string(c.badBox) == "Edit17" ? c.badText : "0.01");
    EXPECT_EQ(boxes.Text("Label26"), "previous sentence");
    EXPECT_EQ(run.ResultText, "previous");
    EXPECT_EQ(run.nh, 0);
  }
}

TEST_F(RunCommandTest, ZeroCalibrationValuesFailWithTheArithmeticMessages) {
  struct Case {
    const char* name;
    double ModelParameters::*member;
    const char* flux;
    const char* message;
  };
  const Case cases[] = {
      {"alpha zero", &ModelParameters::alpha, "100", "Floating point division by zero"},
      {"alpha zero and no flux", &ModelParameters::alpha, "0", "Invalid floating point operation"},
      {"hDa zero", &ModelParameters::hDa, "100", "Floating point division by zero"},
      {"hDb zero", &ModelParameters::hDb, "100", "Floating point division by zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDefaults(parameters);
    parameters.*c.member = 0;
    boxes = MainPageBoxes();
    boxes.SetText("Edit4", c.flux);
    try {
      Run();
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
    EXPECT_EQ(boxes.Text("Label26"), "");
  }
}

}  // namespace
