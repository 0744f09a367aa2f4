// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli calibrate: the helpers and presets written as parameter sets that --params reads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using nlohmann::json;

TEST(CliCalibrate, RefractivityWritesAWithItsSource) {
  // NIST's Table 1: n = 1.000267394 (Ciddor) at 633 nm, 20 °C, 100 kPa, 100 % RH.
  const CliRun cli = RunCli({"calibrate", "refractivity", "--pressure", "100000", "--humidity",
                             "100", "--format", "json"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  const json values = json::parse(cli.out);
  EXPECT_NEAR(values["n"].get<double>(), 1.000267394, 1e-9);
  EXPECT_NEAR(values["a"].get<double>(), 0.000267394 * 293.15 / (100000.0 / 101325), 1e-9 * 293.15);
  EXPECT_EQ(values["b"].get<double>(), 0);
  const CliRun edlen = RunCli({"calibrate", "refractivity", "--equation", "edlen", "--pressure",
                               "100000", "--temperature", "50", "--format", "json"});
  ASSERT_EQ(edlen.status, 0) << edlen.err;
  EXPECT_NEAR(json::parse(edlen.out)["n"].get<double>(), 1.000243270, 1e-9);
}

TEST(CliCalibrate, APresetSetWorksAsParams) {
  const std::string set = WriteTempFile("road.params", "");
  const CliRun written = RunCli({"calibrate", "--preset", "Road in summer sun", "-o", set});
  ASSERT_EQ(written.status, 0) << written.err;
  // The scene's inputs come with it: a case under the set is the road's, not the start values.
  const CliRun road = RunCli({"--params", set, "--format", "json"});
  ASSERT_EQ(road.status, 0) << road.err;
  const json row = json::parse(road.out)[0];
  EXPECT_EQ(row["flux"].get<double>(), 600);
  EXPECT_EQ(row["height"].get<double>(), 1.5);
  EXPECT_EQ(row["outcome"].get<std::string>(), "wall");
  const CliRun list = RunCli({"calibrate", "--list"});
  ASSERT_EQ(list.status, 0);
  for (const char* name : {"Window defaults", "Dry air, 633 nm", "Laboratory air, 633 nm, 50 % RH",
                           "Laser over a hot plate, wall at 10 m", "Road in summer sun"}) {
    EXPECT_NE(list.out.find(name), std::string::npos) << name;
  }
}

TEST(CliCalibrate, FrostPointTakesTheVapourOverIce) {
  // mpmath from the published equations (tests/study/calibration_references.json): Ciddor's
  // n = 1.000302829708 at 633 nm, -10 °C, 101325 Pa and a frost point of -15 °C.
  const CliRun cli = RunCli({"calibrate", "refractivity", "--temperature", "-10", "--frost-point",
                             "-15", "--format", "json"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_NEAR(json::parse(cli.out)["n"].get<double>(), 1.000302829708, 1e-12);
  EXPECT_NE(json::parse(cli.out)["source"].get<std::string>().find("frost point -15 deg C"),
            std::string::npos);
}

TEST(CliCalibrate, RefusedAirWritesNoSet) {
  const std::string set = WriteTempFile("refused.params", "a = 0.08\n");
  const CliRun cli = RunCli({"calibrate", "refractivity", "--temperature", "100", "--pressure",
                             "10000", "--humidity", "100", "-o", set});
  EXPECT_EQ(cli.status, 2);
  std::ifstream file(set, std::ios::binary);
  const std::string kept{std::istreambuf_iterator<char>(file), {}};
  EXPECT_EQ(kept, "a = 0.08\n");
}

TEST(CliCalibrate, DryAirPresetIsThePanels) {
  const CliRun cli = RunCli({"calibrate", "--preset", "Dry air"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_NE(cli.out.find("\na = 0.08\nb = 0\n"), std::string::npos) << cli.out;
  // The rest of the set is the start-up one.
  EXPECT_NE(cli.out.find("\nT0 = 306.324\n"), std::string::npos) << cli.out;
}

TEST(CliCalibrate, HeatKeepsTheRestOfTheSet) {
  const std::string start = WriteTempFile("start.params", "a = 0.08\nb = 0\nflux = 500\n");
  const CliRun cli = RunCli({"calibrate", "heat", "--length", "0.3", "--width", "0.2",
                             "--emissivity", "0.9", "--flux", "500", "--params", start});
  ASSERT_EQ(cli.status, 0) << cli.err;
  EXPECT_NE(cli.out.find("a = 0.08\n"), std::string::npos) << cli.out;
  EXPECT_NE(cli.out.find("T0 = 293.15\n"), std::string::npos) << cli.out;
  EXPECT_NE(cli.out.find("flux = 500\n"), std::string::npos) << cli.out;
  EXPECT_NE(cli.out.find("alpha is constant"), std::string::npos) << cli.out;
}

TEST(CliCalibrate, RefusesBadInput) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      // One line, the names apart by "; ", as the study's catalog gives them.
      {"an unknown preset",
       {"calibrate", "--preset", "Moon"},
       "unknown preset 'Moon'; the presets are Window defaults; Dry air, 633 nm;"},
      {"nothing asked", {"calibrate"}, "nothing to calibrate"},
      {"a wavelength out of range",
       {"calibrate", "refractivity", "--wavelength", "200"},
       "wavelength must lie between 300 and 1700 nm"},
      {"humidity and dew point",
       {"calibrate", "refractivity", "--humidity", "50", "--dew-point", "5"},
       "excludes"},
      {"a frost point and a dew point",
       {"calibrate", "refractivity", "--dew-point", "5", "--frost-point", "-5"},
       "excludes"},
      {"a dew point below 0 °C",
       {"calibrate", "refractivity", "--dew-point", "-5"},
       "a dew point below 0 deg C lies over ice: give it as the frost point"},
      // p_sv(100 °C) = 101418 Pa, above the whole 10 kPa: no such air.
      {"vapour above the total pressure",
       {"calibrate", "refractivity", "--temperature", "100", "--pressure", "10000", "--humidity",
        "100"},
       "no such air: at 100 deg C, 10000 Pa and 100 % relative humidity"},
      {"a vapour mole fraction above 0.2",
       {"calibrate", "refractivity", "--temperature", "100", "--humidity", "50"},
       "lies above 0.2"},
      {"a heat calibration without its flux",
       {"calibrate", "heat", "--length", "1", "--width", "1", "--emissivity", "0.9"},
       "--flux"},
      {"a Rayleigh number outside the correlations",
       {"calibrate", "heat", "--length", "0.01", "--width", "0.01", "--emissivity", "0.9", "--flux",
        "5"},
       "outside the correlations' range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli(c.args);
    EXPECT_EQ(cli.status, 2);
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
    EXPECT_EQ(cli.out, "");
  }
}

// --param takes several NAME=VALUE words, as the study's own --param does, before or after the
// calculation's name.
TEST(CliCalibrate, ParamTakesSeveralWordsAsTheStudysDoes) {
  const std::vector<std::vector<std::string>> lines = {
      {"calibrate", "--param", "T0=300", "alpha=7", "heat"},
      {"calibrate", "heat", "--param", "T0=300", "alpha=7"},
      {"calibrate", "--param", "T0=300", "--param", "alpha=7", "heat"},
  };
  for (const auto& line : lines) {
    std::vector<std::string> args = line;
    args.insert(args.end(), {"--length", "0.3", "--width", "0.2", "--emissivity", "0.9", "--flux",
                             "500", "--param", "a=0.09", "b=0.5"});
    const CliRun cli = RunCli(args);
    ASSERT_EQ(cli.status, 0) << cli.err;
    // heat replaces T0 and alpha; a and b stay as given.
    EXPECT_NE(cli.out.find("\nT0 = 293.15\n"), std::string::npos) << cli.out;
    EXPECT_NE(cli.out.find("\na = 0.09\nb = 0.5\n"), std::string::npos) << cli.out;
  }
}

}  // namespace
