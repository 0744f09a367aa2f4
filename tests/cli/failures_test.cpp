// SPDX-License-Identifier: GPL-3.0-or-later
// Cases that fail in the arithmetic: where their messages go, and that every table stays whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "commands/calibration_table.h"
#include "commands/run_command.h"
#include "model/failure.h"
#include "support/memory_text_boxes.h"

using namespace caldeor;

namespace {

// Air at 0 K everywhere: the refractive index divides by 0 after flux, height and pressure
// were accepted.
const std::vector<std::string> kFrozenAir = {"--param", "T0=0",    "--param",
                                             "hAa=0",   "--param", "hAb=0"};

// A profile that grows without bound above the beam: the level beam's search for where it
// could rise again overflows, while steeper beams reach the floor first and are computed.
const std::vector<std::string> kRunawayProfile = {"--param",   "alpha=0.0025732", "--param",
                                                  "hDa=-0.32", "--param",         "hAa=-860",
                                                  "--param",   "hAb=480000000"};

std::string RunMessage(const char* flux, const char* height, const char* pressure,
                       const char* angle, const ModelParameters& parameters) {
  MemoryTextBoxes boxes = MainPageBoxes(flux, height, pressure, angle);
  RunState run;
  try {
    RunCommand(boxes, parameters, run, ".");
  } catch (const Failure& failure) {
    return failure.Message();
  }
  return "no failure";
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(CliFailures, SweepWhoseConditionsFailHasAnErrorColumn) {
  ModelParameters frozen;
  LoadDefaults(frozen);
  frozen.T0 = 0;
  frozen.hAa = 0;
  frozen.hAb = 0;
  const CliRun cli = RunCli(With({"--flux", "0:500:500", "--angle", "0:0.001:0.001"}, kFrozenAir));
  EXPECT_EQ(cli.status, 1);
  const auto lines = Lines(cli.out);
  ASSERT_EQ(lines.size(), 5u) << cli.out;
  EXPECT_EQ(lines[0], std::string(kCsvHeader) + ",error");
  const char* cases[][2] = {{"0", "0"}, {"0", "0.001"}, {"500", "0"}, {"500", "0.001"}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(lines[i + 1]);
    const auto fields = CsvFields(lines[i + 1]);
    ASSERT_EQ(fields.size(), 17u);
    EXPECT_EQ(fields[0], cases[i][0]);
    EXPECT_EQ(fields[3], cases[i][1]);
    EXPECT_EQ(fields[16], RunMessage(cases[i][0], "1", "1", cases[i][1], frozen));
  }
  // Standard error names each failing flux, height and pressure once, not once per angle.
  EXPECT_EQ(Occurrences(cli.err, "flux 0, height 1, pressure 1: "), 1u) << cli.err;
  EXPECT_EQ(Occurrences(cli.err, "flux 500, height 1, pressure 1: "), 1u) << cli.err;
}

TEST(CliFailures, SweepCaseFailingAtItsAngleKeepsTheTableWhole) {
  const CliRun cli = RunCli(
      With({"--flux", "250", "--height", "0.001", "--angle", "0:0.01:0.005", "--format", "csv"},
           kRunawayProfile));
  EXPECT_EQ(cli.status, 1);
  const auto lines = Lines(cli.out);
  ASSERT_EQ(lines.size(), 4u) << cli.out;
  // The header was written before the failure was known: no error column, and the failed
  // row keeps the header's fields, its message on standard error.
  EXPECT_EQ(lines[0], kCsvHeader);
  EXPECT_EQ(lines[1], "250,0.001,1,0,,,,,,,,,,,,");
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(CsvFields(lines[i]).size(), 16u);
  EXPECT_EQ(CsvFields(lines[2]).at(8), "floor");
  EXPECT_NE(cli.err.find("flux 250, height 0.001, pressure 1, angle 0: Floating point overflow"),
            std::string::npos)
      << cli.err;

  const CliRun json = RunCli(
      With({"--flux", "250", "--height", "0.001", "--angle", "0:0.01:0.005", "--format", "json"},
           kRunawayProfile));
  EXPECT_EQ(json.status, 1);
  const nlohmann::json array = nlohmann::json::parse(json.out);
  ASSERT_EQ(array.size(), 3u);
  EXPECT_EQ(array[0].at("error"), "Floating point overflow");
  EXPECT_EQ(array[1].at("outcome"), "floor");
}

TEST(CliFailures, InputCaseFailingAtItsAngleHasItsMessage) {
  // Every row of a file is studied before the first is written, so its table always knows.
  const CliRun cli = RunCli(With({"--input", "-"}, kRunawayProfile),
                            "flux,height,angle\n250,0.001,0.005\n250,0.001,0\n250,0.001,0.01\n");
  EXPECT_EQ(cli.status, 1);
  const auto lines = Lines(cli.out);
  ASSERT_EQ(lines.size(), 4u) << cli.out;
  EXPECT_EQ(lines[0], std::string(kCsvHeader) + ",error");
  EXPECT_EQ(lines[2], "250,0.001,1,0,,,,,,,,,,,,,Floating point overflow");
  EXPECT_EQ(CsvFields(lines[1]).at(16), "");
  EXPECT_EQ(CsvFields(lines[3]).at(16), "");
  EXPECT_NE(cli.err.find("line 3: Floating point overflow"), std::string::npos) << cli.err;
}

}  // namespace
