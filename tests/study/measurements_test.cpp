// SPDX-License-Identifier: GPL-3.0-or-later
// Reading measurements: what a file's header and rows give the fit, and which line a refusal
// names.
#include <gtest/gtest.h>

#include <string>

#include "study/csv_text.h"
#include "commands/calibration_table.h"
#include "study/measurements.h"

using namespace caldeor;

namespace {

// The texts a row's inputs start from where the file has no column for them. The flux comes first
// and its default is "0", so a row that reads back "500" there must have taken it from the file.
const std::array<std::string, 4> kDefaults = {"0", "1", "1", "0"};

// The file read with the start values as the defaults, the wall option as the rows' wall, and
// the start-up set's pressure bounds.
MeasurementSet Read(std::string_view text, std::optional<double> wall) {
  ModelParameters parameters;
  LoadDefaults(parameters);
  // What ReadMeasurements throws passes through here, and both tests below that call this rely on
  // it.
  return ReadMeasurements(text, {kDefaults, wall}, parameters);
}

TEST(Measurements, TakeWhatTheFileSays) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<double> wallOption;  // --wall
    std::optional<double> wall;        // the first row's wall
    double value;                      // the first row's first value
    bool weighted;
  };
  // In the wall columns 0.0 and std::nullopt are different answers: a wall at distance 0 against
  // no wall at all. The second case leaves the field empty, so the option's 2.5 must show up in
  // the row.
  const Case cases[] = {
      {"a wall of 0 in the file", "flux,wall,floor_distance\n500,0,0.1\n", std::nullopt, 0.0, 0.1,
       false},
      {"an empty wall field takes the option", "flux,wall,floor_distance\n500,,0.1\n", 2.5, 2.5,
       0.1, false},
      {"a wall of 0 given as the option", "flux,floor_distance\n500,0.1\n", 0.0, 0.0, 0.1, false},
      // a carriage return alone ends the last line as a line feed would
      {"a lone CR at the end", "flux,Ts\n500,400\r", std::nullopt, std::nullopt, 400, false},
      {"every quantity with its sigma",
       "flux,Ts,sigma_Ts,critical_angle,sigma_critical_angle\n500,400,0.1,0.004,1e-5\n",
       std::nullopt, std::nullopt, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refusal is caught for each case, so the remaining ones still run. A failed ASSERT, in
    // contrast, returns from the whole test.
    try {
      const MeasurementSet set = Read(c.text, c.wallOption);
      ASSERT_EQ(set.rows.size(), 1u);
      EXPECT_EQ(set.rows[0].line, 2);
      EXPECT_EQ(set.rows[0].inputs[0], "500");
      // Compares the optionals themselves: an empty one equals only another empty one, so a 0 lost
      // on the way would fail here.
      EXPECT_EQ(set.rows[0].wall, c.wall);
      // Must stop the test when it fails, as the next check indexes the first element.
      ASSERT_FALSE(set.rows[0].values.empty());
      EXPECT_EQ(set.rows[0].values[0].value, c.value);
      EXPECT_EQ(set.weighted, c.weighted);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "refused: " << e.what();
    }
  }
}

TEST(Measurements, RefuseNamingTheLine) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    const char* mentions;  // a word the message must hold
  };
  const Case cases[] = {
      {"one quantity's sigma missing among several",
       "flux,Ts,sigma_Ts,critical_angle\n500,400,0.1,0.004\n", 1, "sigma_"},
      {"a row without its sigma in a weighted column",
       "flux,Ts,sigma_Ts\n500,400,0.1\n600,420,\n", 3, "sigma_Ts"},
      {"-inf as a measured value", "flux,Ts\n500,400\n600,-inf\n", 3, "Ts"},
      {"inf as a sigma", "flux,Ts,sigma_Ts\n500,400,inf\n", 2, "sigma_Ts"},
      {"a negative wall", "flux,wall,floor_distance\n500,-1,0.1\n", 2, "wall"},
      {"a sigma of 0", "flux,Ts,sigma_Ts\n500,400,0\n", 2, "sigma_Ts"},
      {"a row that measures nothing", "flux,Ts\n500,400\n600,\n", 3, "nothing"},
      {"a wall height without a wall", "flux,wall_height\n500,0.001\n", 2, "wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The result is dropped, since only the exception matters. One of another type than
      // MeasurementError is not caught below and fails the test.
      Read(c.text, std::nullopt);
      ADD_FAILURE() << "accepted";
    } catch (const MeasurementError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

// Only the first line decides, and one measured column is enough: the unknown "colour" beside
// critical_angle does not change the answer, while sigma_Ts without its quantity does not count.
TEST(Measurements, NamesMeasuredColumnTellsThemFromASet) {
  const struct {
    const char* name;
    const char* text;
    bool measurements;
  } cases[] = {
      {"a measured column", "flux,critical_angle\n500,0.0036\n", true},
      {"the last column, CR LF", "flux,height,wall_height\r\n500,0.005,0.02\r\n", true},
      {"spaces around names", " flux , Ts \n", true},
      {"byte order mark, the first column", "\xEF\xBB\xBF" "turning_distance,flux\n", true},
      {"a header line alone", "floor_distance", true},
      {"a bad column beside a measured one", "flux,critical_angle,colour\n", true},
      {"a set file", "# a warm floor\nflux = 420\nalpha = 7.5\n", false},
      {"a set naming a column in a comment", "# critical_angle, fitted\nflux = 500\n", false},
      {"inputs only", "flux,height\n500,0.005\n", false},
      {"a sigma column alone", "flux,sigma_Ts\n", false},
      {"a measured name on the second line only", "flux,height\ncritical_angle\n", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamesMeasuredColumn(c.text), c.measurements);
  }
}

}  // namespace
