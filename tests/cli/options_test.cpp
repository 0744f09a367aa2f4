// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli's options: formats, the wall, parameter files, help, version and usage errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "caldeor_version.h"
#include "cli_runner.h"

namespace {

std::vector<std::string> HeaderColumns() { return CsvFields(kCsvHeader); }

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(CliOptions, FormatDefaultsToTextForOneCaseAndCsvOtherwise) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
  };
  const Case cases[] = {
      {"no options: the start values", {}, "Window"},
      {"one case", {"--flux", "500", "--angle", "0.002"}, "Window"},
      {"a range of one value", {"--flux", "500:500:1"}, "Window"},
      {"two cases", {"--flux", "0:500:500"}, kCsvHeader},
      {"csv asked for one case", {"--format", "csv"}, kCsvHeader},
      {"text asked for two cases", {"--angle", "0:0.001:0.001", "--format", "text"}, "Window"},
      {"json", {"--format", "json"}, "["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_EQ(Lines(cli.out).at(0), c.firstLine);
    EXPECT_EQ(cli.err, "");
  }
}

TEST(CliOptions, TextBlocksAreSeparatedByABlankLine) {
  const CliRun cli = RunCli({"--angle", "0:0.001:0.001", "--format", "text"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  const size_t second = cli.out.find("\n\nWindow\n");
  EXPECT_NE(second, std::string::npos) << cli.out;
  EXPECT_EQ(cli.out.find("\n\nWindow\n", second + 1), std::string::npos);
}

TEST(CliOptions, JsonHasTheCsvFieldsWithNullWhereEmpty) {
  const std::vector<std::string> sweep = {"--flux",  "0:1000:500",    "--height", "0.002",
                                          "--angle", "0:0.006:0.003", "--wall",   "0.5"};
  auto csvArgs = sweep;
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  auto jsonArgs = sweep;
  jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
  const CliRun csv = RunCli(csvArgs);
  const CliRun json = RunCli(jsonArgs);
  ASSERT_EQ(csv.status, 0) << csv.err;
  ASSERT_EQ(json.status, 0) << json.err;
  const auto rows = Lines(csv.out);
  const nlohmann::ordered_json array = nlohmann::ordered_json::parse(json.out);
  ASSERT_TRUE(array.is_array());
  ASSERT_EQ(array.size(), rows.size() - 1);
  auto columns = HeaderColumns();
  columns.insert(columns.end(), {"input", "error"});
  bool sawNull = false;
  bool sawWord = false;
  for (size_t i = 0; i < array.size(); ++i) {
    SCOPED_TRACE(rows[i + 1]);
    const auto& object = array[i];
    const auto fields = CsvFields(rows[i + 1]);
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, columns);
    EXPECT_TRUE(object["input"].is_null());
    EXPECT_TRUE(object["error"].is_null());
    for (size_t f = 0; f < fields.size(); ++f) {
      const auto& value = object[columns[f]];
      // A number column's word (the beam reaches the floor before the wall) is null; the
      // outcome's "floor" is a word like "wall".
      const bool numberColumnsWord =
          columns[f] != "outcome" && (fields[f] == "floor" || fields[f] == "none");
      if (fields[f].empty() || numberColumnsWord) {
        EXPECT_TRUE(value.is_null()) << columns[f];
        sawNull = true;
      } else if (value.is_string()) {
        EXPECT_EQ(value.get<std::string>(), fields[f]) << columns[f];
        sawWord = true;
      } else {
        ASSERT_TRUE(value.is_number()) << columns[f];
        EXPECT_EQ(value.get<double>(), Number(fields[f])) << columns[f];
      }
    }
  }
  EXPECT_TRUE(sawNull);
  EXPECT_TRUE(sawWord);
}

// In uniform air (flux 0) the beam is a straight line: it meets the floor at h / tan(Teta) and
// a wall at distance D at h - D tan(Teta).
TEST(CliOptions, JsonNumbersAreTheProgramsNumberTexts) {
  const CliRun cli = RunCli({"--format", "json"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  // The start values: flux 0 and a critical grid angle of one grid step.
  for (const char* text : {"{\"flux\":0,\"height\":1,\"pressure\":1,\"angle\":0,\"Ts\":306.324,",
                           "\"critical_grid_angle\":1E-5,", "\"outcome\":\"wall\","}) {
    EXPECT_NE(cli.out.find(text), std::string::npos) << text << " in " << cli.out;
  }
}

TEST(CliOptions, WallHeightOfAStraightBeam) {
  struct Case {
    const char* name;
    const char* height;
    const char* angle;
    const char* wall;
    double h, Teta, D;
  };
  const Case cases[] = {
      {"shallow beam, near wall", "1", "0.01", "10", 1, 0.01, 10},
      {"steep beam", "0.5", "0.05", "4", 0.5, 0.05, 4},
      {"low beam", "0.002", "0.001", "1.5", 0.002, 0.001, 1.5},
      {"wall at the source", "0.3", "0.02", "0", 0.3, 0.02, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli({"--flux", "0", "--height", c.height, "--angle", c.angle, "--wall",
                               c.wall, "--format", "csv"});
    ASSERT_EQ(cli.status, 0) << cli.err;
    const auto fields = CsvFields(Lines(cli.out).at(1));
    ASSERT_EQ(fields.size(), 16u);
    EXPECT_EQ(fields[8], "floor");
    EXPECT_NEAR(Number(fields[14]), c.h / std::tan(c.Teta), 1e-6 * c.h / std::tan(c.Teta));
    EXPECT_NEAR(Number(fields[15]), c.h - c.D * std::tan(c.Teta), 1e-7);
    EXPECT_EQ(fields[12], "");  // no turning point on the way down
    EXPECT_EQ(fields[13], "");
  }
}

TEST(CliOptions, WallBeyondTheFloorSaysFloor) {
  // 1 / tan(0.01) = 99.997 m to the floor; the wall stands at 150 m.
  const CliRun csv =
      RunCli({"--height", "1", "--angle", "0.01", "--wall", "150", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(CsvFields(Lines(csv.out).at(1)).at(15), "floor");
  const CliRun json =
      RunCli({"--height", "1", "--angle", "0.01", "--wall", "150", "--format", "json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(nlohmann::json::parse(json.out).at(0).at("wall_height").is_null());
  const CliRun text = RunCli({"--height", "1", "--angle", "0.01", "--wall", "150"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(
      text.out.find("\n  height at the wall (150 m)  none: the beam reaches the floor first\n"),
      std::string::npos)
      << text.out;
  const CliRun none = RunCli({"--height", "1", "--angle", "0.01", "--format", "json"});
  EXPECT_TRUE(nlohmann::json::parse(none.out).at(0).at("wall_height").is_null());
}

TEST(CliOptions, ParameterFileGivesTheInputsDefaults) {
  const std::string file =
      WriteTempFile("inputs.txt", "flux = 500\nheight = 0.005\nangle = 0.002\nwall = 0.3\n");
  const CliRun fromFile = RunCli({"--params", file, "--format", "csv"});
  const CliRun fromOptions = RunCli({"--flux", "500", "--height", "0.005", "--angle", "0.002",
                                     "--wall", "0.3", "--format", "csv"});
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  ASSERT_EQ(fromOptions.status, 0) << fromOptions.err;
  EXPECT_EQ(fromFile.out, fromOptions.out);
  // An option wins over the file.
  const CliRun both = RunCli({"--params", file, "--flux", "0", "--format", "csv"});
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(CsvFields(Lines(both.out).at(1)).at(0), "0");
  EXPECT_EQ(CsvFields(Lines(both.out).at(1)).at(1), "0.005");
}

TEST(CliOptions, ParameterFileFromStandardInput) {
  const std::string set = "# dry air\na = 0.08\nb = 0\n";
  const std::vector<std::string> sweep = {"--flux", "0:1000:250", "--angle", "0:0.01:0.005"};
  auto fromStdin = sweep;
  fromStdin.insert(fromStdin.end(), {"--params", "-"});
  auto fromFile = sweep;
  fromFile.insert(fromFile.end(), {"--params", WriteTempFile("dry.txt", set)});
  auto fromOptions = sweep;
  fromOptions.insert(fromOptions.end(), {"--param", "a=0.08", "--param", "b=0"});
  auto fromOneOption = sweep;
  fromOneOption.insert(fromOneOption.end(), {"--param", "a=0.08", "b=0"});
  auto withMark = sweep;
  withMark.insert(withMark.end(), {"--params", WriteTempFile("bom.txt", "\xEF\xBB\xBF" + set)});
  const CliRun a = RunCli(fromStdin, set);
  const CliRun b = RunCli(fromFile);
  const CliRun c = RunCli(fromOptions);
  // Several parameters after one --param, and a file that starts with a byte order mark.
  for (const auto& args : {fromOneOption, withMark}) {
    const CliRun same = RunCli(args);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, c.out);
  }
  const CliRun defaults = RunCli(sweep);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.out, c.out);
  EXPECT_NE(a.out, defaults.out);
}

TEST(CliOptions, HelpAndVersion) {
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  // The GNU form: name, package and version; the copyright; the licence and the warranty.
  const auto versionLines = Lines(version.out);
  ASSERT_EQ(versionLines.size(), 5u) << version.out;
  EXPECT_EQ(versionLines[0], "caldeor-cli (Caldeor) " CALDEOR_VERSION);
  EXPECT_TRUE(versionLines[1].starts_with("Copyright (C) 20")) << versionLines[1];
  EXPECT_EQ(versionLines[2],
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.");
  EXPECT_EQ(versionLines[4], "There is NO WARRANTY, to the extent permitted by law.");
  for (const char* flag : {"--help", "-h"}) {
    const CliRun help = RunCli({flag});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: caldeor-cli [OPTIONS] [SUBCOMMAND]\n")) << help.out;
    for (const char* text :
         {"--flux", "--height", "--pressure", "--angle", "--input", "--format", "--wall",
          "--params", "--param", "--output", "--quiet", "START:STOP:STEP", "Exit status:"}) {
      EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    for (const std::string& line : Lines(help.out)) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(help.err, "");
  }
}

// fit and calibrate are subcommands of the program's own command line: its --help lists them,
// each has its help, and their errors are named after them.
TEST(CliOptions, CommandsAreSubcommandsOfTheCommandLine) {
  const CliRun help = RunCli({"--help"});
  const size_t listed = help.out.find("\nSubcommands:\n");
  ASSERT_NE(listed, std::string::npos) << help.out;
  EXPECT_NE(help.out.find("\n  fit ", listed), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("\n  calibrate ", listed), std::string::npos) << help.out;
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* usage;
  };
  const Case helps[] = {
      {"fit", {"fit", "--help"}, "Usage: caldeor-cli fit [OPTIONS]\n"},
      {"calibrate", {"calibrate", "-h"}, "Usage: caldeor-cli calibrate [OPTIONS] [SUBCOMMAND]\n"},
      {"calibrate heat",
       {"calibrate", "heat", "--help"},
       "Usage: caldeor-cli calibrate heat [OPTIONS]\n"},
  };
  for (const Case& c : helps) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    EXPECT_EQ(cli.status, 0);
    EXPECT_TRUE(cli.out.starts_with(c.usage)) << cli.out;
    EXPECT_EQ(cli.err, "");
  }
  const Case errors[] = {
      {"an option calibrate does not have",
       {"calibrate", "--list", "--threads", "2"},
       "caldeor-cli calibrate: The following arguments were not expected: 2 --threads\n"
       "Run caldeor-cli calibrate --help for the options.\n"},
      {"a study option before a command",
       {"--flux", "500", "calibrate", "--list"},
       "caldeor-cli: --flux belongs to the study of cases; calibrate takes its own options (see "
       "caldeor-cli calibrate --help)\n"},
      {"a command that does not exist",
       {"fitt"},
       "caldeor-cli: The following argument was not expected: fitt\n"
       "Run caldeor-cli --help for the options.\n"},
  };
  for (const Case& c : errors) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.err, c.usage);
    EXPECT_EQ(cli.out, "");
  }
}

TEST(CliOptions, OutputThatCannotBeWrittenFailsWithStatus2) {
  const std::vector<std::string> cases[] = {
      {},
      {"--flux", "0:1000:1", "--angle", "0:0.05:0.001"},
      {"--format", "json"},
      {"--help"},
      {"--version"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "no options" : args.front());
    const CliRun cli = RunCli(args, {}, "/dev/full");
    EXPECT_EQ(cli.status, 2);
    EXPECT_NE(cli.err.find("cannot write the output"), std::string::npos) << cli.err;
  }
}

TEST(CliOptions, MalformedOptionsAreRefusedBeforeAnyOutput) {
  const std::string badParams = WriteTempFile("bad.txt", "# set\na = 0.1\nT1 = 300\n");
  const std::string twice = WriteTempFile("twice.txt", "a = 0.1\nb = 0\na = 0.2\n");
  const std::string notANumber = WriteTempFile("nan.txt", "alpha = fast\n");
  const std::string badWall = WriteTempFile("wall.txt", "wall = far\n");
  const std::string missing = testing::TempDir() + "caldeor_cli_no_such_file.txt";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
#ifdef _WIN32
  // Windows will not open a folder as a file; elsewhere it opens and cannot be read.
  const std::string kFolderRefused = "cannot open '";
#else
  const std::string kFolderRefused = "cannot read '";
#endif
  const Case cases[] = {
      {"unknown option", {"--fluxx", "5"}, "--fluxx"},
      {"an argument without an option", {"500"}, "500"},
      {"unknown format", {"--format", "xml"}, "--format"},
      {"an option twice", {"--flux", "1", "--flux", "2"}, "--flux"},
      {"an option without its value", {"--flux"}, "--flux"},
      {"wall not a number", {"--wall", "far"}, "--wall 'far'"},
      {"wall below 0", {"--wall", "-1"}, "--wall '-1'"},
      {"--param without =", {"--param", "a"}, "--param 'a'"},
      {"--param unknown name",
       {"--param", "c=1"},
       "unknown parameter 'c'; the names are T0, alpha"},
      {"--param not a number", {"--param", "a=big"}, "'big' is not a valid floating point value"},
      {"parameter file unknown name", {"--params", badParams}, "line 3"},
      {"parameter file name twice", {"--params", twice}, "line 3"},
      {"parameter file value not a number", {"--params", notANumber}, "line 1"},
      {"parameter file wall not a number", {"--params", badWall}, "wall"},
      {"parameter file missing", {"--params", missing}, missing},
      {"input file missing", {"--input", missing}, missing},
      {"input file a folder", {"--input", testing::TempDir()}, kFolderRefused + testing::TempDir()},
      {"parameter file a folder", {"--params", testing::TempDir()}, kFolderRefused},
      {"both from standard input", {"--params", "-", "--input", "-"}, "standard input"},
      {"zero threads", {"--threads", "0"}, "--threads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.out, "");
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
  }
}

}  // namespace
