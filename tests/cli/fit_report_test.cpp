// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli fit's reports: the text report's numbers against a fit solved by hand, the
// residuals at the inputs as a Run stores them, and residuals too large for the doubles.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"

namespace {

using nlohmann::json;

// Sigmas of 1e-300 make residuals of some 1e302, whose squares exceed the doubles: the report
// says so, in both formats, rather than failing or blaming the Jacobian. By hand, under the
// start-up set Ts = JQ / 2.5732 + 306.324: 500.63 K at 500 W/m^2 and 539.50 K at 600, so the
// largest residual is line 3's, (539.50 - 420) / 1e-300 = 1.195e302.
TEST(CliFit, ResidualsThatOverflowAreNamedWithTheReport) {
  const std::string file =
      WriteTempFile("tiny.csv", "flux,Ts,sigma_Ts\n500,400,1e-300\n600,420,1e-300\n");
  const CliRun text = RunCli({"fit", "--measured", file, "--free", "alpha"});
  EXPECT_EQ(text.status, 1) << text.err;
  const std::string reason =
      "not converged: the residuals overflow: chi^2, their sum of squares, exceeds the largest "
      "double; the largest, (model - measured) / sigma at line 3, Ts, is 1.19497e+302";
  EXPECT_NE(text.out.find("  " + reason), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("  chi^2 inf with 1 degrees of freedom"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("Jacobian"), std::string::npos) << text.out;
  EXPECT_NE(text.err.find(reason), std::string::npos) << text.err;

  const CliRun report = RunCli({"fit", "--measured", file, "--free", "alpha", "--format", "json"});
  EXPECT_EQ(report.status, 1);
  const json parsed = json::parse(report.out);
  EXPECT_EQ(parsed.at("status"), "not converged");
  EXPECT_TRUE(parsed.at("reason").get<std::string>().starts_with(reason)) << parsed.at("reason");
  EXPECT_TRUE(parsed.at("undetermined").empty());
  EXPECT_TRUE(parsed.at("chi2").is_null());
  EXPECT_EQ(parsed.at("residuals").size(), 2u);
}

// The text report's numbers, from a fit whose answer is known by hand: Ts = T0 + JQ / alpha is a
// straight line in u = 1 / alpha, so the weighted least squares of T0 and u is the normal
// equations' solution. With the weights w = 1 / sigma^2 = 4, 1, 1/4 at JQ 100, 300, 500 and Ts
// 320.5, 359, 401: S = 5.25, Sx = 825, Sxx = 192500, Sy = 1741.25, Sxy = 286025,
// D = S Sxx - Sx^2 = 330000; T0 = (Sxx Sy - Sx Sxy) / D = 300 2/3, u = (S Sxy - Sx Sy) / D =
// 0.19727..., alpha = 5.069124; errors sqrt(Sxx / D) = 0.7638 K and sqrt(S / D) / u^2 = 0.1025;
// the correlation of T0 and u -Sx / sqrt(S Sxx) = -0.8207, of T0 and alpha +0.8207; the
// residuals (model - measured) / sigma -0.2121, +0.8485, -0.8485; chi^2 = 49/33 with one
// degree of freedom. The fit stops once a step would lower chi^2 by less than 1E-6, which leaves
// the parameters within about 1e-7 of these and the models within 1e-4 K.
TEST(CliFit, TextReportWritesTheFitAsDocumented) {
  const std::string file =
      WriteTempFile("line.csv", "flux,Ts,sigma_Ts\n100,320.5,0.5\n300,359,1\n500,401,2\n");
  const std::vector<std::string> args = {"fit",      "--measured", file,     "--free",
                                         "T0,alpha", "--param",    "T0=290", "alpha=4"};
  const CliRun text = RunCli(args);
  ASSERT_EQ(text.status, 0) << text.err;
  std::vector<std::string> withJson = args;
  withJson.insert(withJson.end(), {"--format", "json"});
  const json report = json::parse(RunCli(withJson).out);
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(lines.size(), 19u) << text.out;
  EXPECT_EQ(lines[0], "Fit of T0, alpha to 3 measured values (" + file + ")");
  EXPECT_TRUE(
      lines[1].ends_with(", " + std::to_string(report.at("iterations").get<int>()) + " iterations"))
      << lines[1];
  // A number of the report as it reads back, with the rest of its line.
  const auto number = [](const std::string& line, size_t at) {
    size_t end = 0;
    const double value = std::stod(line.substr(at), &end);
    return std::pair{value, line.substr(at + end)};
  };
  ASSERT_TRUE(lines[2].starts_with("  chi^2 ")) << lines[2];
  const auto [chi2, afterChi2] = number(lines[2], 8);
  EXPECT_NEAR(chi2, 49.0 / 33, 1e-7);
  EXPECT_EQ(afterChi2, " with 1 degrees of freedom (chi^2/dof 1.485)");
  EXPECT_EQ(lines[4], "Parameters");
  EXPECT_EQ(lines[5], "  name    start                 fitted                standard error");
  struct Row {
    const char* start;  // the line up to the fitted value
    double fitted;
    const char* error;  // the rest
  };
  const Row rows[] = {
      {"  T0      290                   ", 300 + 2.0 / 3, "0.764 K"},
      {"  alpha   4                     ", 330000.0 / 65100, "0.102 W/(m2 K)"},
  };
  for (size_t i = 0; i < 2; ++i) {
    const std::string& line = lines[6 + i];
    SCOPED_TRACE(line);
    ASSERT_TRUE(line.starts_with(rows[i].start));
    ASSERT_GE(line.size(), 54u);
    EXPECT_NEAR(std::stod(line.substr(32, 22)), rows[i].fitted, 1e-6 * rows[i].fitted);
    EXPECT_EQ(line.substr(54), rows[i].error);
  }
  EXPECT_EQ(lines[9], "Correlation");
  EXPECT_EQ(lines[10], "          T0       alpha");
  EXPECT_EQ(lines[11], "  T0      +1.000   +0.821");
  EXPECT_EQ(lines[12], "  alpha   +0.821   +1.000");
  EXPECT_EQ(lines[14], "Residuals (model - measured) / sigma, at the inputs as a Run stores them");
  EXPECT_EQ(lines[15],
            "  line  flux      height  pressure  angle    quantity          measured              "
            "model                 sigma       residual");
  const char* residuals[][3] = {{"  2     100       1       1         0        Ts                "
                                 "320.5                 ",
                                 "0.5         -0.212"},
                                {"  3     300       1       1         0        Ts                "
                                 "359                   ",
                                 "1           +0.848"},
                                {"  4     500       1       1         0        Ts                "
                                 "401                   ",
                                 "2           -0.848"}};
  const double models[] = {300 + 2.0 / 3 + 100 * 0.19727272727272727,
                           300 + 2.0 / 3 + 300 * 0.19727272727272727,
                           300 + 2.0 / 3 + 500 * 0.19727272727272727};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& line = lines[16 + i];
    SCOPED_TRACE(line);
    const std::string start = residuals[i][0];
    ASSERT_TRUE(line.starts_with(start));
    ASSERT_GE(line.size(), start.size() + 22);
    EXPECT_NEAR(std::stod(line.substr(start.size(), 22)), models[i], 1e-4);  // K, the fit's stop
    EXPECT_EQ(line.substr(start.size() + 22), residuals[i][1]);
  }
}

// The residuals give each row's inputs as the Run stored them, which a row must give exactly.
TEST(CliFit, ResidualsShowTheStoredInputs) {
  const std::string file =
      WriteTempFile("rows.csv",
                    "flux,height,pressure,angle,critical_angle\n250.5,0.004,1.2,0.00321,0.003\n"
                    "500,0.004,1.2,0.00321,0.004\n");
  const CliRun cli = RunCli({"fit", "--measured", file, "--free", "alpha", "--format", "json"});
  ASSERT_NE(cli.out, "") << cli.err;
  const json rows = json::parse(cli.out).at("residuals");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("flux"), 250.5);
  EXPECT_EQ(rows[1].at("flux"), 500.0);
  EXPECT_EQ(rows[0].at("height"), 0.004);
  EXPECT_EQ(rows[0].at("pressure"), 1.2);
  EXPECT_EQ(rows[0].at("angle"), 0.00321);
  const CliRun text = RunCli({"fit", "--measured", file, "--free", "alpha"});
  EXPECT_NE(
      text.out.find("\n  2     250.5     0.004   1.2       0.00321  critical_angle    0.003 "),
      std::string::npos)
      << text.out;
}

}  // namespace
