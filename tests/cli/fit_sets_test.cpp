// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli fit and calibrate with parameter sets: the case's inputs taken from --params, the
// report and the target of a fit that did not converge, and what calibrate writes into a set.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using nlohmann::json;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Wall heights at 0.005 m and a wall at 0.5 m, made with alpha = 6: "flux,angle,wall_height",
// each as the CSV writes it.
std::string WallHeights() {
  const CliRun sweep = RunCli({"--flux", "300:1000:100", "--height", "0.005", "--angle", "0.003",
                               "--wall", "0.5", "--param", "alpha=6", "--format", "csv"});
  EXPECT_EQ(sweep.status, 0) << sweep.err;
  const std::vector<std::string> lines = Lines(sweep.out);
  const std::vector<std::string> header = CsvFields(lines.at(0));
  const auto column = [&](const std::string& name) {
    for (size_t c = 0; c < header.size(); ++c) {
      if (header[c] == name) return c;
    }
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  std::string text = "flux,angle,wall_height\n";
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = CsvFields(lines[i]);
    text += fields.at(column("flux")) + ",0.003," + fields.at(column("wall_height")) + "\n";
  }
  return text;
}

TEST(CliFitSets, TakesTheHeightAndTheWallFromParams) {
  const std::string measured = WriteTempFile("walls.csv", WallHeights());
  const std::string set = WriteTempFile("scene.params", "height = 0.005\nwall = 0.5\n");
  const CliRun fit = RunCli({"fit", "--measured", measured, "--free", "alpha", "--params", set,
                             "--format", "json"});
  ASSERT_EQ(fit.status, 0) << fit.err << fit.out;
  const json report = json::parse(fit.out);
  EXPECT_NEAR(report["parameters"][0]["value"].get<double>(), 6, 1e-4) << fit.out;
  // Without the set's wall the wall heights have no wall to be measured on.
  const std::string heightOnly = WriteTempFile("height.params", "height = 0.005\n");
  const CliRun noWall =
      RunCli({"fit", "--measured", measured, "--free", "alpha", "--params", heightOnly});
  EXPECT_EQ(noWall.status, 2);
  EXPECT_NE(noWall.err.find("line 2"), std::string::npos) << noWall.err;
  EXPECT_NE(noWall.err.find("wall"), std::string::npos) << noWall.err;
}

TEST(CliFitSets, AnUnconvergedFitReportsNoValueAndLeavesTheTargetAlone) {
  const std::string measured = WriteTempFile("walls.csv", WallHeights());
  const std::string scene = WriteTempFile("scene.params", "height = 0.005\nwall = 0.5\n");
  const std::string target = WriteTempFile("kept.params", "alpha = 4\n");
  const CliRun fit = RunCli({"fit", "--measured", measured, "--free", "alpha", "--params", scene,
                             "--max-iterations", "1", "-o", target});
  EXPECT_EQ(fit.status, 1);
  EXPECT_NE(fit.out.find("not converged within the limit of iterations"), std::string::npos)
      << fit.out;
  // the parameter's line: its start, no fitted value and no error
  EXPECT_NE(fit.out.find("  alpha   2.5732                -                     not available"),
            std::string::npos)
      << fit.out;
  EXPECT_EQ(fit.out.find("Correlation"), std::string::npos) << fit.out;
  EXPECT_NE(fit.err.find("the set is not written"), std::string::npos) << fit.err;
  EXPECT_EQ(ReadWhole(target), "alpha = 4\n");
}

TEST(CliCalibrateSets, RefractivityWritesBAsZeroOverTheSetsOwn) {
  const std::string start = WriteTempFile("start.params", "a = 0.2\nb = 0.5\nT0 = 300\n");
  const CliRun cli = RunCli({"calibrate", "refractivity", "--params", start});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_NE(cli.out.find("\nb = 0\n"), std::string::npos) << cli.out;
  EXPECT_EQ(cli.out.find("b = 0.5"), std::string::npos) << cli.out;
  EXPECT_NE(cli.out.find("T0 = 300\n"), std::string::npos) << cli.out;
  // the set reads back with n - 1 = a P / T at the calibrated a alone
  const std::string written = WriteTempFile("air.params", cli.out);
  const CliRun run = RunCli({"--params", written, "--format", "json"});
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(CliCalibrateSets, APresetAndACalculationAreRefusedTogether) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"a preset with heat",
       {"calibrate", "--preset", "Road in summer sun", "heat", "--length", "0.3", "--width", "0.2",
        "--emissivity", "0.9", "--flux", "500"}},
      {"a preset with refractivity",
       {"calibrate", "--preset", "Road in summer sun", "refractivity"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    EXPECT_EQ(cli.status, 2);
    EXPECT_NE(cli.err.find("--preset"), std::string::npos) << cli.err;
    EXPECT_TRUE(cli.out.empty()) << cli.out;
  }
}

TEST(CliFileLimits, MeasurementsOfTheLimitAreTakenAndOneByteMoreAreNot) {
  constexpr size_t kLimit = size_t{16} << 20;
  struct Case {
    const char* name;
    size_t bytes;
    int status;
  };
  const Case cases[] = {{"exactly the limit", kLimit, 0}, {"one byte over", kLimit + 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ts = 500 / alpha + 306.324 at alpha = 5; the padding is blanks after the last value
    const std::string measured =
        WriteTempFile("big.csv", PaddedText("flux,Ts\n1000,506.324\n", "500,406.324", c.bytes));
    const CliRun cli = RunCli({"fit", "--measured", measured, "--free", "alpha", "--format",
                               "json"});
    EXPECT_EQ(cli.status, c.status) << cli.err;
    if (c.status != 0) {
      EXPECT_NE(cli.err.find("larger than 16777216 bytes"), std::string::npos) << cli.err;
    }
  }
}

}  // namespace
