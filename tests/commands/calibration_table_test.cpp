// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/calibration_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "commands/number_text.h"

using namespace caldeor;

namespace {

// What the calibration page shows after start-up, box by box, with either separator.
TEST(CalibrationTable, DefaultsShowAsTheCalibrationPageShowsThem) {
  struct Case {
    const char* control;
    const char* shown;
    const char* shownWithComma;
  };
  const Case cases[] = {
      {"Edit1", "306.324", "306,324"}, {"Edit3", "2.5732", "2,5732"},
      {"Edit2", "0.032", "0,032"},     {"Edit6", "430", "430"},
      {"Edit8", "0.193", "0,193"},     {"Edit7", "48", "48"},
      {"Edit13", "0.1321", "0,1321"},  {"Edit18", "0.03283", "0,03283"},
      {"Edit14", "0.3", "0,3"},        {"Edit15", "2", "2"},
  };
  ModelParameters p;
  const double unset = std::numeric_limits<double>::quiet_NaN();
  for (const CalibrationEntry& entry : kCalibrationTable) p.*entry.member = unset;
  LoadDefaults(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    const CalibrationEntry* entry = nullptr;
    for (const CalibrationEntry& e : kCalibrationTable) {
      if (std::string(e.control) == c.control) entry = &e;
    }
    ASSERT_NE(entry, nullptr);
    const double value = p.*entry->member;
    ASSERT_FALSE(std::isnan(value)) << "LoadDefaults left it unset";
    EXPECT_EQ(FormatNumber(value, "."), c.shown);
    EXPECT_EQ(FormatNumber(value, ","), c.shownWithComma);
    // The stored default is the double nearest to the text: reading it back gives it again.
    EXPECT_EQ(ToDouble(ParseNumber(c.shown, ".")), value);
  }
}

TEST(CalibrationTable, EachParameterHasOneBoxAndOnlyThePressureBoundsAreMirrored) {
  std::vector<double ModelParameters::*> members;
  std::set<std::string> controls;
  for (const CalibrationEntry& entry : kCalibrationTable) {
    SCOPED_TRACE(entry.control);
    EXPECT_EQ(std::find(members.begin(), members.end(), entry.member), members.end())
        << "member listed twice";
    members.push_back(entry.member);
    EXPECT_TRUE(controls.insert(entry.control).second) << "box listed twice";
    const std::string mirror = entry.mirror == nullptr ? "" : entry.mirror;
    if (entry.member == &ModelParameters::Pmin) {
      EXPECT_EQ(mirror, "Label22");
    } else if (entry.member == &ModelParameters::Pmax) {
      EXPECT_EQ(mirror, "Label23");
    } else {
      EXPECT_EQ(mirror, "");
    }
  }
  EXPECT_EQ(members.size(), sizeof(ModelParameters) / sizeof(double));
}

}  // namespace
