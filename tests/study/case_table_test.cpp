// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/case_table.h"

#include <gtest/gtest.h>

#include <string>

#include "commands/calibration_table.h"

using namespace caldeor;

namespace {

// A study written out by hand, so the row's texts depend only on the table's rules.
BeamStudy BentBeam() {
  BeamStudy s;
  BeamConditions& c = s.conditions;
  c.JQ = 500;
  c.h = 0.005;
  c.P = 1;
  c.Ts = 500.63014145810663;
  c.Th = 477.35;
  c.nh = 1.0003455;
  c.ns = 1.00032945;
  c.criticalGridAngle = 0.00567;
  c.criticalAngle = 0.0056686071800606678;
  s.Teta = 0.002;
  s.CosK = 0.99999800000067;
  s.outcome = BeamOutcome::Wall;
  s.margin = -0.0036686071800606678;
  s.turningHeight = 0.0035712024259736629;
  s.turningDistance = 0.94990032665355317;
  return s;
}

TEST(CaseTable, HeaderNamesTheColumnsInOrder) {
  EXPECT_EQ(kCaseColumns,
            "flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,critical_angle,"
            "margin,turning_height,turning_distance,floor_distance,wall_height");
  const auto fields = CaseFields(BentBeam());
  std::string names;
  for (const CaseField& field : fields)
    names += (names.empty() ? "" : ",") + std::string(field.column);
  EXPECT_EQ(names, kCaseColumns);
}

TEST(CaseTable, WritesTheRowOfEachKindOfCase) {
  BeamStudy floor = BentBeam();
  floor.Teta = 0.01;
  floor.outcome = BeamOutcome::Floor;
  floor.margin = 0.0043313928199393322;
  floor.turningHeight.reset();
  floor.turningDistance.reset();
  floor.floorDistance = 0.51234567890123456;

  BeamStudy walled = BentBeam();
  walled.wallDistance = 0.5;
  walled.wall = WallMeeting{false, 0.0041234567890123456};

  BeamStudy floorFirst = floor;
  floorFirst.wallDistance = 2;
  floorFirst.wall = WallMeeting{true, 0};

  BeamStudy noGridAngle = BentBeam();
  noGridAngle.conditions.criticalGridAngle.reset();
  noGridAngle.conditions.criticalAngle = 0.06;
  noGridAngle.Teta = 0.00001;  // written in the program's scientific form
  noGridAngle.margin = -0.05999;

  struct Case {
    const char* name;
    BeamStudy study;
    std::string row;
  };
  const std::string inputs = "500,0.005,1,";
  const std::string temperatures = "500.630141458107,477.35,1.0003455,1.00032945,";
  const Case cases[] = {
      {"bent back to the wall", BentBeam(),
       inputs + "0.002," + temperatures +
           "wall,0.00567,0.00566860718006067,-0.00366860718006067,0.00357120242597366,"
           "0.949900326653553,,"},
      {"reaches the floor", floor,
       inputs + "0.01," + temperatures +
           "floor,0.00567,0.00566860718006067,0.00433139281993933,,,0.512345678901235,"},
      {"meets the wall", walled,
       inputs + "0.002," + temperatures +
           "wall,0.00567,0.00566860718006067,-0.00366860718006067,0.00357120242597366,"
           "0.949900326653553,,0.00412345678901235"},
      {"reaches the floor before the wall", floorFirst,
       inputs + "0.01," + temperatures +
           "floor,0.00567,0.00566860718006067,0.00433139281993933,,,0.512345678901235,floor"},
      {"no grid angle reaches the floor", noGridAngle,
       inputs + "1E-5," + temperatures +
           "wall,none,0.06,-0.05999,0.00357120242597366,0.949900326653553,,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CaseCsvRow(c.study), c.row);
    std::string appended = "x\n";
    AppendCaseCsvRow(appended, c.study);
    EXPECT_EQ(appended, "x\n" + c.row);
  }
}

TEST(CaseTable, TellsNumbersWordsAndEmptyFieldsApart) {
  BeamStudy s = BentBeam();
  s.wallDistance = 3;
  s.wall = WallMeeting{true, 0};
  const auto fields = CaseFields(s);
  using Kind = CaseField::Kind;
  const Kind expected[kCaseColumnCount] = {Kind::Number, Kind::Number, Kind::Number, Kind::Number,
                                           Kind::Number, Kind::Number, Kind::Number, Kind::Number,
                                           Kind::Word,   Kind::Number, Kind::Number, Kind::Number,
                                           Kind::Number, Kind::Number, Kind::Empty,  Kind::Word};
  for (size_t i = 0; i < kCaseColumnCount; ++i) {
    SCOPED_TRACE(fields[i].column);
    EXPECT_EQ(fields[i].kind, expected[i]);
  }
  EXPECT_EQ(fields[15].text, "floor");
  EXPECT_TRUE(fields[14].text.empty());
}

}  // namespace
