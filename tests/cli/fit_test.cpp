// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli fit: parameters recovered from measurements the program itself made from known
// parameters, exactly and with seeded noise; what the measurements cannot determine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using nlohmann::json;
using namespace std::string_literals;

// The known parameters the measurements are made from, against the start-up values the fits
// start from (alpha 2.5732, a 0.1321).
const std::vector<std::string> kTrue = {"--param", "alpha=6", "--param", "a=0.08"};
constexpr double kTrueAlpha = 6, kTrueA = 0.08;

// The case table of a sweep under the known parameters: header names to the rows' fields.
std::vector<std::map<std::string, std::string>> Sweep(std::vector<std::string> options) {
  options.insert(options.end(), kTrue.begin(), kTrue.end());
  options.insert(options.end(), {"--format", "csv"});
  const CliRun cli = RunCli(options);
  EXPECT_EQ(cli.status, 0) << cli.err;
  const auto lines = Lines(cli.out);
  std::vector<std::map<std::string, std::string>> rows;
  if (lines.empty()) return rows;
  const auto header = CsvFields(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto fields = CsvFields(lines[i]);
    std::map<std::string, std::string> row;
    for (size_t c = 0; c < header.size() && c < fields.size(); ++c) row[header[c]] = fields[c];
    rows.push_back(row);
  }
  return rows;
}

// A measurement file of some of the table's columns, with a sigma column for each measured one.
std::string MeasurementFile(const std::vector<std::map<std::string, std::string>>& rows,
                            const std::vector<std::string>& inputs,
                            const std::vector<std::string>& measured, double relativeSigma) {
  std::string text;
  for (const auto& column : inputs) text += column + ",";
  for (const auto& column : measured) text += column + ",sigma_" + column + ",";
  text.back() = '\n';
  for (const auto& row : rows) {
    for (const auto& column : inputs) text += row.at(column) + ",";
    for (const auto& column : measured) {
      const double value = std::stod(row.at(column));
      char sigma[32];
      std::snprintf(sigma, sizeof sigma, "%.6g", std::fabs(value) * relativeSigma);
      text += row.at(column) + "," + sigma + ",";
    }
    text.back() = '\n';
  }
  return text;
}

// Normal deviates from a seeded 64-bit Mersenne twister by Box-Muller, the same on every
// platform (the standard library's normal distribution is not).
class Noise {
 public:
  explicit Noise(uint64_t seed) : engine_(seed) {}
  double Next() {
    const double u1 = (static_cast<double>(engine_() >> 11) + 0.5) * 0x1p-53;
    const double u2 = static_cast<double>(engine_() >> 11) * 0x1p-53;
    return std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979323846 * u2);
  }

 private:
  std::mt19937_64 engine_;
};

// 50 critical angles at 20 ... 1000 W/m^2, 5 mm.
std::vector<std::map<std::string, std::string>> Angles() {
  return Sweep({"--flux", "20:1000:20", "--height", "0.005"});
}

json FitJson(const std::string& file, const std::vector<std::string>& more, int expectedStatus) {
  std::vector<std::string> args = {"fit", "--measured", file, "--format", "json"};
  args.insert(args.end(), more.begin(), more.end());
  const CliRun cli = RunCli(args);
  EXPECT_EQ(cli.status, expectedStatus) << cli.err << cli.out;
  try {
    return json::parse(cli.out);
  } catch (const json::exception&) {
    ADD_FAILURE() << "not JSON: " << cli.out << cli.err;
    return json::object();
  }
}

std::map<std::string, json> ByName(const json& report) {
  std::map<std::string, json> parameters;
  for (const json& p : report["parameters"]) parameters[p["name"].get<std::string>()] = p;
  return parameters;
}

TEST(CliFit, RecoversTheParametersFromExactMeasurementsOfEachQuantity) {
  struct Case {
    const char* name;
    std::vector<std::string> sweep;
    std::vector<std::string> inputs;
    std::string measured;
    std::vector<std::string> free;
    std::vector<std::string> options;  // alpha fixed at its known value when only a is free
  };
  const Case cases[] = {
      {"critical angles",
       {"--flux", "20:1000:20", "--height", "0.005"},
       {"flux", "height"},
       "critical_angle",
       {"alpha", "a"},
       {}},
      {"surface temperatures at two heights of flux",
       {"--flux", "100:1000:100"},
       {"flux"},
       "Ts",
       {"alpha"},
       {}},
      {"turning distances",
       {"--flux", "300:1000:100", "--height", "0.005", "--angle", "0.001"},
       {"flux", "height", "angle"},
       "turning_distance",
       {"alpha", "a"},
       {}},
      {"floor distances",
       {"--flux", "100:500:100", "--height", "0.005", "--angle", "0.01"},
       {"flux", "height", "angle"},
       "floor_distance",
       {"a"},
       {"--param", "alpha=6"}},
      {"wall heights",
       {"--flux", "400:1000:100", "--height", "0.005", "--angle", "0.001", "--wall", "2"},
       {"flux", "height", "angle"},
       "wall_height",
       {"a"},
       {"--wall", "2", "--param", "alpha=6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteTempFile(
        "measured.csv", MeasurementFile(Sweep(c.sweep), c.inputs, {c.measured}, 1e-3));
    std::string free;
    for (const auto& name : c.free) free += (free.empty() ? "" : ",") + name;
    std::vector<std::string> options = {"--free", free};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const json report = FitJson(file, options, 0);
    ASSERT_EQ(report.value("status", ""), "converged") << report.dump();
    const auto parameters = ByName(report);
    for (const auto& name : c.free) {
      // Exact values: the known parameter within a hundredth of the standard error that a
      // 0.1 % uncertainty of each value would give it.
      const double expected = name == "alpha" ? kTrueAlpha : kTrueA;
      const double error = parameters.at(name)["error"].get<double>();
      EXPECT_GT(error, 0) << name;
      EXPECT_NEAR(parameters.at(name)["value"].get<double>(), expected, 0.01 * error) << name;
    }
    EXPECT_LT(report["chi2"].get<double>(), 1e-3);
  }
}

TEST(CliFit, WritesTheFittedSetForParams) {
  const std::string file = WriteTempFile(
      "angles.csv", MeasurementFile(Angles(), {"flux", "height"}, {"critical_angle"}, 1e-3));
  const std::string set = WriteTempFile("fitted.params", "");
  const CliRun fit = RunCli({"fit", "--measured", file, "--free", "alpha,a", "-o", set});
  ASSERT_EQ(fit.status, 0) << fit.err;
  EXPECT_NE(fit.out.find("Fit of alpha, a to 50 measured values"), std::string::npos) << fit.out;
  EXPECT_NE(fit.out.find("Correlation"), std::string::npos);
  // The set reads back: a case under it gives the known parameters' critical angle.
  const CliRun known = RunCli({"--flux", "500", "--height", "0.005", "--param", "alpha=6",
                               "--param", "a=0.08", "--format", "json"});
  const CliRun fitted =
      RunCli({"--flux", "500", "--height", "0.005", "--params", set, "--format", "json"});
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  const double expected = json::parse(known.out)[0]["critical_angle"].get<double>();
  EXPECT_NEAR(json::parse(fitted.out)[0]["critical_angle"].get<double>(), expected,
              1e-6 * expected);
}

TEST(CliFit, NoisyMeasurementsScatterAsTheReportedErrorsSay) {
  const auto rows = Angles();
  constexpr int kSeeds = 40;
  constexpr double kSigma = 2e-6;  // rad, about 0.2 % of the angles
  std::map<std::string, std::vector<double>> values, errors;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Noise noise(static_cast<uint64_t>(seed));
    std::string text = "flux,height,critical_angle,sigma_critical_angle\n";
    for (const auto& row : rows) {
      char value[64];
      std::snprintf(value, sizeof value, "%.17g",
                    std::stod(row.at("critical_angle")) + kSigma * noise.Next());
      text += row.at("flux") + "," + row.at("height") + "," + value + ",2e-6\n";
    }
    const json report = FitJson(WriteTempFile("noisy.csv", text), {"--free", "alpha,a"}, 0);
    ASSERT_EQ(report.value("status", ""), "converged") << report.dump();
    EXPECT_EQ(report["degrees_of_freedom"].get<int>(), 48);
    for (const auto& [name, p] : ByName(report)) {
      const double truth = name == "alpha" ? kTrueAlpha : kTrueA;
      const double error = p["error"].get<double>();
      // Within four standard errors: 80 draws all fall there but for one in 200 runs.
      EXPECT_LT(std::fabs(p["value"].get<double>() - truth), 4 * error) << name;
      values[name].push_back(p["value"].get<double>());
      errors[name].push_back(error);
    }
  }
  for (const auto& [name, fitted] : values) {
    double mean = 0, meanError = 0;
    for (size_t i = 0; i < fitted.size(); ++i) {
      mean += fitted[i] / kSeeds;
      meanError += errors[name][i] / kSeeds;
    }
    double variance = 0;
    for (const double v : fitted) variance += (v - mean) * (v - mean) / (kSeeds - 1);
    // The scatter of 40 fits estimates the error to about 11 %; three times that either way.
    const double ratio = std::sqrt(variance) / meanError;
    EXPECT_GT(ratio, 0.65) << name;
    EXPECT_LT(ratio, 1.4) << name;
  }
}

TEST(CliFit, NamesWhatTheMeasurementsDoNotDetermine) {
  struct Case {
    const char* name;
    std::vector<std::string> sweep;
    std::vector<std::string> inputs;
    std::string measured;
    std::string free;
    std::string statement;
  };
  const Case cases[] = {
      {"a parameter without influence",
       {"--flux", "100:1000:100", "--height", "0.005"},
       {"flux", "height"},
       "critical_angle",
       "alpha,Pmin",
       "Pmin is not determined: the measurements do not depend on it"},
      {"a and b at one pressure",
       {"--flux", "100:1000:100", "--height", "0.005"},
       {"flux", "height"},
       "critical_angle",
       "a,b",
       "a and b are not determined separately: their columns of the Jacobian are collinear"},
      {"T0 and alpha from Ts at one flux",
       {"--flux", "500", "--height", "0.001:0.01:0.001"},
       {"flux", "height"},
       "Ts",
       "T0,alpha",
       "T0 and alpha are not determined separately"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteTempFile(
        "measured.csv", MeasurementFile(Sweep(c.sweep), c.inputs, {c.measured}, 1e-3));
    const std::string set = WriteTempFile("not-written.params", "untouched");
    const CliRun cli = RunCli({"fit", "--measured", file, "--free", c.free, "-o", set});
    EXPECT_EQ(cli.status, 1) << cli.out << cli.err;
    EXPECT_NE(cli.out.find(c.statement), std::string::npos) << cli.out;
    EXPECT_NE(cli.err.find(c.statement), std::string::npos) << cli.err;
    EXPECT_NE(cli.out.find("not available"), std::string::npos) << cli.out;
    std::ifstream written(set);
    std::string kept;
    std::getline(written, kept);
    EXPECT_EQ(kept, "untouched");
  }
}

TEST(CliFit, StopsAfterItsIterationsWithTheReason) {
  const std::string file = WriteTempFile(
      "angles.csv", MeasurementFile(Angles(), {"flux", "height"}, {"critical_angle"}, 1e-3));
  const CliRun cli =
      RunCli({"fit", "--measured", file, "--free", "alpha,a", "--max-iterations", "1"});
  EXPECT_EQ(cli.status, 1) << cli.out;
  EXPECT_NE(cli.err.find("not converged within the limit of iterations"), std::string::npos)
      << cli.err;
}

// Turning and floor distances are both metres: unweighted, their squares add up, so a file of
// both needs no sigma. The rows are the study's under the known parameters, each with the
// distance its outcome has.
TEST(CliFit, DistancesOfOneUnitNeedNoSigma) {
  std::string file = "flux,height,angle,turning_distance,floor_distance\n";
  for (const auto& row :
       Sweep({"--flux", "100:1000:100", "--height", "0.005", "--angle", "0.003"})) {
    file += row.at("flux") + "," + row.at("height") + "," + row.at("angle") + "," +
            row.at("turning_distance") + "," + row.at("floor_distance") + "\n";
  }
  // A start near enough that each row keeps its outcome.
  const CliRun cli = RunCli({"fit", "--measured", WriteTempFile("distances.csv", file), "--free",
                             "alpha,a", "--param", "alpha=5.9", "a=0.081", "--format", "json"});
  ASSERT_EQ(cli.status, 0) << cli.err;
  const json report = json::parse(cli.out);
  EXPECT_TRUE(report.at("errors_scaled").get<bool>());
  EXPECT_EQ(report.at("residuals").size(), 10u);
  EXPECT_NEAR(report.at("set").at("alpha").get<double>(), kTrueAlpha, 1e-3 * kTrueAlpha);
  EXPECT_NEAR(report.at("set").at("a").get<double>(), kTrueA, 1e-3 * kTrueA);
}

// fit's --param takes several NAME=VALUE words as the study's own --param does; --wall keeps
// the one wall rule, with the study's message.
TEST(CliFit, OptionsReadAsTheStudysOwn) {
  // Ts = JQ / alpha + T0 by hand, under alpha 5 and T0 300: 320, 360 and 400 K.
  const std::string file = WriteTempFile("ts.csv", "flux,Ts\n100,320\n300,360\n500,400\n");
  const std::vector<std::vector<std::string>> starts = {
      {"--param", "T0=300", "alpha=4"},
      {"--param", "T0=300", "--param", "alpha=4"},
  };
  for (const auto& start : starts) {
    std::vector<std::string> args = {"fit", "--measured", file, "--free", "alpha"};
    args.insert(args.end(), start.begin(), start.end());
    args.insert(args.end(), {"--format", "json"});
    const CliRun cli = RunCli(args);
    ASSERT_EQ(cli.status, 0) << cli.err;
    const json report = json::parse(cli.out);
    EXPECT_EQ(report.at("parameters").at(0).at("start"), 4.0);
    EXPECT_NEAR(report.at("parameters").at(0).at("value").get<double>(), 5, 1e-5);
    EXPECT_EQ(report.at("set").at("T0"), 300.0);
  }
  const CliRun study = RunCli({"--wall", "-1"});
  const CliRun fit = RunCli({"fit", "--measured", file, "--free", "alpha", "--wall", "-1"});
  EXPECT_EQ(study.err, "caldeor-cli: --wall '-1': the wall distance must be 0 m or more\n");
  EXPECT_EQ(fit.err, "caldeor-cli fit: --wall '-1': the wall distance must be 0 m or more\n");
  EXPECT_EQ(fit.status, 2);
}

}  // namespace
