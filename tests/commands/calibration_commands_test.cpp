// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/calibration_commands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

class ChangeCommandTest : public ::testing::Test {
 protected:
  ChangeCommandTest() { LoadDefaults(parameters); }
  ModelParameters parameters;
};

TEST_F(ChangeCommandTest, CopiesEveryBoxIntoItsParameterAndMirrorsThePressureBounds) {
  MemoryTextBoxes boxes =
      CalibrationBoxes("300", "-2", "0", "1e3", "0.5", "7", "0.2", "0.04", " 0.50", "0.4");
  const auto before = boxes.All();
  ChangeCommand(boxes, parameters, ".");
  EXPECT_EQ(parameters.T0, 300);
  EXPECT_EQ(parameters.alpha, -2);  // no range check
  EXPECT_EQ(parameters.hDa, 0);
  EXPECT_EQ(parameters.hAa, 1000);
  EXPECT_EQ(parameters.hDb, 0.5);
  EXPECT_EQ(parameters.hAb, 7);
  EXPECT_EQ(parameters.a, 0.2);
  EXPECT_EQ(parameters.b, 0.04);
  EXPECT_EQ(parameters.Pmin, 0.5);
  EXPECT_EQ(parameters.Pmax, 0.4);            // below Pmin, accepted
  EXPECT_EQ(boxes.Text("Label22"), " 0.50");  // as typed
  EXPECT_EQ(boxes.Text("Label23"), "0.4");
  for (const auto& [control, text] : before) {
    if (control.rfind("Edit", 0) == 0) {
      EXPECT_EQ(boxes.Text(control), text) << control;
    }
  }
}

TEST_F(ChangeCommandTest, NewPressureBoundsTakeEffectAtTheNextRun) {
  MemoryTextBoxes calibration = CalibrationBoxes("306.324", "2.5732", "0.032", "430", "0.193", "48",
                                                 "0.1321", "0.03283", " 0.50", "2");
  ChangeCommand(calibration, parameters, ".");
  MemoryTextBoxes main = MainPageBoxes();
  main.SetText("Edit16", "0.45");
  RunState run;
  RunCommand(main, parameters, run, ".");
  EXPECT_EQ(main.Text("Edit16"), "0.5");
}

// The parameters in the order Change reads their boxes Edit1, Edit3, Edit2, Edit6, Edit8, Edit7,
// Edit13, Edit18, Edit14, Edit15.
constexpr double ModelParameters::*kReadingOrder[] = {
    &ModelParameters::T0,   &ModelParameters::alpha, &ModelParameters::hDa, &ModelParameters::hAa,
    &ModelParameters::hDb,  &ModelParameters::hAb,   &ModelParameters::a,   &ModelParameters::b,
    &ModelParameters::Pmin, &ModelParameters::Pmax};

TEST_F(ChangeCommandTest, FailingBoxKeepsEarlierChangesAndLaterValues) {
  struct Case {
    const char* name;
    const char* badBox;
    int changedBefore;  // how many parameters, in reading order, take their new value
    bool label22Set;
  };
  const Case cases[] = {
      {"T0 bad", "Edit1", 0, false},   {"hDa bad", "Edit2", 2, false},
      {"b bad", "Edit18", 7, false},   {"Pmin bad", "Edit14", 8, false},
      {"Pmax bad", "Edit15", 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDefaults(parameters);
    const ModelParameters defaults = parameters;
    MemoryTextBoxes boxes = CalibrationBoxes("1", "2", "3", "4", "5", "6", "7", "8", "9", "10");
    boxes.SetText(c.badBox, "bad");
    EXPECT_THROW(ChangeCommand(boxes, parameters, "."), ConversionError);
    for (int i = 0; i < 10; ++i) {
      const auto member = kReadingOrder[i];
      EXPECT_EQ(parameters.*member, i < c.changedBefore ? i + 1 : defaults.*member) << i;
    }
    EXPECT_EQ(boxes.Text("Label22"), c.label22Set ? "9" : "old");
    EXPECT_EQ(boxes.Text("Label23"), "old");
  }
}

class TestCommandTest : public ::testing::Test {
 protected:
  TestCommandTest() { LoadDefaults(parameters); }
  ModelParameters parameters;
  MemoryTextBoxes boxes{{"Edit9", "0"}, {"Edit10", "0"}, {"Edit11", "old"}};
};

TEST_F(TestCommandTest, ShowsTheAirTemperatureWithFifteenDigits) {
  TestCommand(boxes, parameters, ".");
  EXPECT_EQ(boxes.Text("Edit11"), "306.324");

  boxes.SetText("Edit9", "100");
  boxes.SetText("Edit10", "0.01");
  TestCommand(boxes, parameters, ".");
  EXPECT_EQ(boxes.Text("Edit11").rfind("340.554074485", 0), 0u) << boxes.Text("Edit11");
}

// Texts the Run would clamp or quantise go into the profile as typed. The shown values come from
// tests/tools/make_reference_values.py, a second computation of the same formulas.
TEST_F(TestCommandTest, ShowsTheProfileForTheTextsAsTyped) {
  struct Case {
    const char* name;
    const char* flux;
    const char* height;
    const char* shown;
  };
  const Case cases[] = {
      {"height off the 1 mm grid", "21", "0.0052", "314.266893486806"},
      {"on the grid", "21", "0.001", "314.442619232044"},
      {"flux above 1000", "2000", "0.0052", "973.451586840681"},
      {"height below 1 mm", "100", "0.0005", "344.92730915589"},
      {"height below the floor", "100", "-0.002", "346.253524376625"},
      {"negative flux: the floor is as cold as the far air", "-50", "0.01", "306.324"},
      {"both above the Run's bounds", "1500", "2.5", "306.32411780214"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.SetText("Edit9", c.flux);
    boxes.SetText("Edit10", c.height);
    const ModelParameters before = parameters;
    TestCommand(boxes, parameters, ".");
    EXPECT_EQ(boxes.Text("Edit11"), c.shown);
    EXPECT_EQ(boxes.Text("Edit9"), c.flux);
    EXPECT_EQ(boxes.Text("Edit10"), c.height);
    EXPECT_EQ(std::memcmp(&parameters, &before, sizeof parameters), 0);
  }
}

TEST_F(TestCommandTest, FailureNamesTheHeightFirstAndKeepsTheOldResult) {
  boxes.SetText("Edit9", "flux?");
  boxes.SetText("Edit10", "height?");
  try {
    TestCommand(boxes, parameters, ".");
    FAIL();
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'height?' is not a valid floating point value");
  }
  EXPECT_EQ(boxes.Text("Edit11"), "old");

  boxes.SetText("Edit9", "1");
  boxes.SetText("Edit10", "1");
  parameters.hDa = 0;
  EXPECT_THROW(TestCommand(boxes, parameters, "."), DivisionByZeroError);
  EXPECT_EQ(boxes.Text("Edit11"), "old");
}

}  // namespace
