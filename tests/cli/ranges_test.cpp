// SPDX-License-Identifier: GPL-3.0-or-later
// Ranges START:STOP:STEP on the four inputs, and the table of their product.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "cli_runner.h"

namespace {

// The values of one column of a CSV table, header left out.
std::vector<std::string> Column(const std::string& csv, size_t column) {
  std::vector<std::string> values;
  const auto lines = Lines(csv);
  for (size_t i = 1; i < lines.size(); ++i) values.push_back(CsvFields(lines[i]).at(column));
  return values;
}

TEST(CliRanges, ValuesRunFromStartToStop) {
  struct Case {
    const char* name;
    const char* option;
    const char* range;
    size_t column;
    std::vector<std::string> stored;
  };
  const Case cases[] = {
      {"steps that meet STOP", "--flux", "0:1000:250", 0, {"0", "250", "500", "750", "1000"}},
      {"STOP between two values", "--flux", "0:1000:300", 0, {"0", "300", "600", "900"}},
      // No value beyond STOP, however close: rounding alone may carry one past it.
      {"half a step beyond STOP", "--flux", "0:1000:400", 0, {"0", "400", "800"}},
      {"a quarter step beyond STOP", "--flux", "0:1100:400", 0, {"0", "400", "800"}},
      {"0.6 steps to 1", "--flux", "0:1:0.6", 0, {"0", "0.6"}},
      {"0.03 steps to 0.05", "--angle", "0:0.05:0.03", 3, {"0", "0.03"}},
      {"a thousandth of a step beyond STOP", "--flux", "0:2.999:1", 0, {"0", "1", "2"}},
      // 3 * 0.1 is 0.30000000000000004 in binary, above STOP; its text is STOP's.
      {"rounding carries the last value past STOP", "--flux", "0:0.3:0.1", 0,
       {"0", "0.1", "0.2", "0.3"}},
      {"downwards, not past STOP", "--flux", "1000:0.5:-250", 0, {"1000", "750", "500", "250"}},
      {"downwards", "--flux", "1000:0:-250", 0, {"1000", "750", "500", "250", "0"}},
      {"START equal to STOP", "--flux", "300:300:7", 0, {"300"}},
      // 0.1 + 2 * 0.1 is not 0.3 in binary; the value's text is.
      {"decimal steps", "--flux", "0.1:0.3:0.1", 0, {"0.1", "0.2", "0.3"}},
      {"angles", "--angle", "0:0.05:0.01", 3, {"0", "0.01", "0.02", "0.03", "0.04", "0.05"}},
      {"angles on the grid",
       "--angle",
       "0.00001:0.00004:0.00001",
       3,
       {"1E-5", "2E-5", "3E-5", "4E-5"}},
      {"heights", "--height", "0.001:0.004:0.001", 1, {"0.001", "0.002", "0.003", "0.004"}},
      {"pressures", "--pressure", "1:2:0.25", 2, {"1", "1.25", "1.5", "1.75", "2"}},
      {"exponents in a range", "--flux", "1E2:3e2:1E2", 0, {"100", "200", "300"}},
      // A range that starts with "-" is a value, not an option; a Run clamps -500 to 0.
      {"negative START", "--flux", "-500:500:500", 0, {"0", "0", "500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli({c.option, c.range, "--format", "csv"});
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_EQ(Lines(cli.out).at(0), kCsvHeader);
    EXPECT_EQ(Column(cli.out, c.column), c.stored);
  }
}

TEST(CliRanges, ProductHasFluxOutermostAndAngleInnermost) {
  const CliRun cli = RunCli({"--flux", "0:1000:500", "--height", "0.002:0.003:0.001", "--angle",
                             "0:0.002:0.001", "--pressure", "1.5"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> expected;
  for (const char* flux : {"0", "500", "1000"}) {
    for (const char* height : {"0.002", "0.003"}) {
      for (const char* angle : {"0", "0.001", "0.002"}) {
        expected.emplace_back(flux, height, "1.5", angle);
      }
    }
  }
  std::vector<std::tuple<std::string, std::string, std::string, std::string>> rows;
  const auto lines = Lines(cli.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], kCsvHeader);  // csv is the default for more than one case
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = CsvFields(lines[i]);
    ASSERT_EQ(fields.size(), 16u) << lines[i];
    rows.emplace_back(fields[0], fields[1], fields[2], fields[3]);
  }
  EXPECT_EQ(rows, expected);
}

TEST(CliRanges, SweepRowsEqualSingleCases) {
  // Each (flux, height, pressure) is studied once for all its angles; every row must still be
  // the row of its case alone.
  const CliRun sweep = RunCli(
      {"--flux", "200:1000:400", "--height", "0.003", "--angle", "0:0.01:0.0025", "--wall", "0.7"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  const auto rows = Lines(sweep.out);
  ASSERT_EQ(rows.size(), 1u + 3 * 5);
  size_t row = 1;
  for (const char* flux : {"200", "600", "1000"}) {
    for (const char* angle : {"0", "0.0025", "0.005", "0.0075", "0.01"}) {
      SCOPED_TRACE(std::string("flux ") + flux + ", angle " + angle);
      const CliRun single = RunCli({"--flux", flux, "--height", "0.003", "--angle", angle, "--wall",
                                    "0.7", "--format", "csv"});
      ASSERT_EQ(single.status, 0) << single.err;
      EXPECT_EQ(Lines(single.out).at(1), rows.at(row++));
    }
  }
}

TEST(CliRanges, OutputIsTheSameForAnyNumberOfThreads) {
  const std::vector<std::string> sweep = {"--flux",           "0:1000:50", "--height",
                                          "0.002:0.01:0.004", "--angle",   "0:0.05:0.0005",
                                          "--wall",           "1"};
  auto one = sweep;
  one.insert(one.end(), {"--threads", "1"});
  auto many = sweep;
  many.insert(many.end(), {"--threads", "7"});
  const CliRun a = RunCli(one);
  const CliRun b = RunCli(many);
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(Lines(a.out).size(), 1u + 21 * 3 * 101);
  EXPECT_EQ(a.out, b.out);
}

TEST(CliRanges, CriticalGridAngleIsTheFirstFloorOfTheGrid) {
  // Every angle of the grid, so the first "Floor" is found by looking, not by bisection.
  const char* fluxes[] = {"0", "1", "250", "1000"};
  const char* heights[] = {"0.001", "0.004", "2"};
  for (const char* flux : fluxes) {
    for (const char* height : heights) {
      SCOPED_TRACE(std::string("flux ") + flux + ", height " + height);
      const CliRun cli = RunCli({"--flux", flux, "--height", height, "--angle", "0:0.05:0.00001"});
      ASSERT_EQ(cli.status, 0) << cli.err;
      const auto lines = Lines(cli.out);
      ASSERT_EQ(lines.size(), 5002u);
      std::string firstFloor = "none";
      std::string critical;
      for (size_t i = 1; i < lines.size(); ++i) {
        const auto fields = CsvFields(lines[i]);
        critical = fields.at(9);
        if (fields.at(8) == "floor") {
          firstFloor = fields.at(3);
          break;
        }
      }
      EXPECT_EQ(critical, firstFloor);
    }
  }
}

TEST(CliRanges, MalformedRangesAreRefusedBeforeAnyOutput) {
  struct Case {
    const char* name;
    const char* option;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"zero step", "--angle", "0:0.05:0", "the step is zero"},
      {"step away from STOP", "--flux", "0:1000:-1", "the step leads away from STOP"},
      {"step away from STOP, downwards", "--height", "2:1:0.1", "the step leads away from STOP"},
      {"two parts", "--flux", "0:1000", "a range is START:STOP:STEP"},
      {"four parts", "--flux", "0:1000:1:2", "a range is START:STOP:STEP"},
      {"empty parts", "--pressure", "::", "is not a valid floating point value"},
      {"a part not a number", "--flux", "0:1e3:ten", "'ten' is not a valid floating point value"},
      {"a part beyond a double", "--flux", "0:1E400:1E399", "--flux '0:1E400:1E399'"},
      {"too many values", "--angle", "0:1:1E-300", "more than"},
      {"a single value not a number", "--angle", "0.0.1", "--angle '0.0.1'"},
      {"an empty value", "--height", "", "--height ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli({c.option, c.text});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.out, "");
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
    EXPECT_NE(cli.err.find(c.option), std::string::npos) << cli.err;
  }
}

TEST(CliRanges, ProductsTooLargeAreRefused) {
  const CliRun cli = RunCli({"--flux", "0:1000:0.001", "--angle", "0:0.05:0.00001"});
  EXPECT_EQ(cli.status, 2);
  EXPECT_EQ(cli.out, "");
  EXPECT_NE(cli.err.find("cases; at most"), std::string::npos) << cli.err;
  // Four ranges of 1E7 + 1 values each: (1E7 + 1)^4 cases, more than any integer type holds.
  const CliRun huge = RunCli({"--flux", "0:1E7:1", "--height", "0:1E7:1", "--pressure", "0:1E7:1",
                              "--angle", "0:1E7:1"});
  EXPECT_EQ(huge.status, 2);
  EXPECT_EQ(huge.err,
            "caldeor-cli: the ranges make 10000004000000600000040000001 cases; at most 100000000 "
            "are allowed\n");
  const CliRun triples = RunCli({"--flux", "0:1E4:1", "--height", "0:100:1"});
  EXPECT_EQ(triples.status, 2);
  EXPECT_NE(triples.err.find("make 1010101 combinations"), std::string::npos) << triples.err;
}

}  // namespace
