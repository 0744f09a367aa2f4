// SPDX-License-Identifier: GPL-3.0-or-later
// The fit at its limits: degrees of freedom without sigmas, exactly as many values as free
// parameters, and the limit of iterations. Ts = JQ / alpha + T0 is a straight line in JQ, so
// fitting alpha and T0 to surface temperatures is a linear regression with a closed form:
// slope s = 1 / alpha, intercept T0, and the textbook standard errors, which the fit's answer
// must match at its minimum whatever variables it steps in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/calibration_table.h"
#include "study/fit.h"

using namespace caldeor;

namespace {

struct Line {
  std::vector<double> flux;  // W/m^2
  std::vector<double> Ts;    // K
};

MeasurementSet SurfaceTemperatures(const Line& line, std::optional<double> sigma) {
  MeasurementSet set;
  set.weighted = sigma.has_value();
  for (size_t i = 0; i < line.flux.size(); ++i) {
    set.rows.push_back({static_cast<int>(i) + 2,
                        {std::to_string(static_cast<int>(line.flux[i])), "1", "1", "0"},
                        std::nullopt,
                        {{MeasuredQuantity::Ts, line.Ts[i], sigma}}});
  }
  return set;
}

// Ordinary least squares of Ts on JQ, with the errors of alpha = 1/s by d(alpha) = ds / s^2.
struct Regression {
  double alpha, T0, rss, alphaError, T0Error;
};

Regression LeastSquares(const Line& line, double variance) {
  const long double n = static_cast<long double>(line.flux.size());
  long double mx = 0, my = 0;
  for (size_t i = 0; i < line.flux.size(); ++i) {
    mx += line.flux[i];
    my += line.Ts[i];
  }
  mx /= n;
  my /= n;
  long double sxx = 0, sxy = 0;
  for (size_t i = 0; i < line.flux.size(); ++i) {
    sxx += (line.flux[i] - mx) * (line.flux[i] - mx);
    sxy += (line.flux[i] - mx) * (line.Ts[i] - my);
  }
  const long double s = sxy / sxx, intercept = my - s * mx;
  long double rss = 0;
  for (size_t i = 0; i < line.flux.size(); ++i) {
    const long double r = line.Ts[i] - (intercept + s * line.flux[i]);
    rss += r * r;
  }
  const long double slopeError = std::sqrt(variance / sxx);
  return {static_cast<double>(1 / s), static_cast<double>(intercept), static_cast<double>(rss),
          static_cast<double>(slopeError / (s * s)),
          static_cast<double>(std::sqrt(variance * (1 / n + mx * mx / sxx)))};
}

ModelParameters Defaults() {
  ModelParameters p;
  LoadDefaults(p);
  return p;
}

// Ts = JQ / 5 + 300, with a fixed scatter of a few tenths of a kelvin.
const Line kScattered = {{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
                         {320.3, 339.8, 360.1, 379.6, 400.2, 420.0, 439.9, 460.3, 479.7, 500.1}};

TEST(FitLimits, WithoutSigmasTheErrorsComeFromTheScatterOverNMinusPDegrees) {
  const FitResult fit = FitMeasurements(SurfaceTemperatures(kScattered, std::nullopt), Defaults(),
                                        ParseFreeParameters("alpha,T0"));
  ASSERT_EQ(fit.status, FitStatus::Converged) << fit.reason;
  EXPECT_EQ(fit.degreesOfFreedom, 8);  // ten values, two free parameters
  EXPECT_TRUE(fit.errorsScaled);
  const Regression first = LeastSquares(kScattered, 1);
  const Regression expected = LeastSquares(kScattered, first.rss / 8);
  EXPECT_NEAR(fit.chi2, expected.rss, expected.rss * 1e-4);
  ASSERT_EQ(fit.parameters.size(), 2u);
  EXPECT_NEAR(fit.parameters[0].value, expected.alpha, expected.alphaError * 1e-2);
  EXPECT_NEAR(fit.parameters[1].value, expected.T0, expected.T0Error * 1e-2);
  ASSERT_TRUE(fit.parameters[0].error && fit.parameters[1].error);
  EXPECT_NEAR(*fit.parameters[0].error, expected.alphaError, expected.alphaError * 1e-3);
  EXPECT_NEAR(*fit.parameters[1].error, expected.T0Error, expected.T0Error * 1e-3);
  // slope and intercept of a regression are correlated by -mean / sqrt(mean^2 + Sxx / n); alpha
  // falls as the slope rises, so alpha and T0 correlate with the opposite sign
  const double mean = 550, sxx = 825000;
  EXPECT_NEAR(fit.correlation.at(0).at(1), mean / std::sqrt(mean * mean + sxx / 10), 1e-3);
}

TEST(FitLimits, WithSigmasTheErrorsAreTheSigmasPropagated) {
  const FitResult fit = FitMeasurements(SurfaceTemperatures(kScattered, 0.5), Defaults(),
                                        ParseFreeParameters("alpha,T0"));
  ASSERT_EQ(fit.status, FitStatus::Converged) << fit.reason;
  EXPECT_FALSE(fit.errorsScaled);
  const Regression expected = LeastSquares(kScattered, 0.25);
  EXPECT_NEAR(fit.chi2, expected.rss / 0.25, expected.rss / 0.25 * 1e-4);
  ASSERT_TRUE(fit.parameters[0].error && fit.parameters[1].error);
  EXPECT_NEAR(*fit.parameters[0].error, expected.alphaError, expected.alphaError * 1e-3);
  EXPECT_NEAR(*fit.parameters[1].error, expected.T0Error, expected.T0Error * 1e-3);
}

TEST(FitLimits, AsManyValuesAsFreeParametersAreMetExactly) {
  // Two points fix the line: alpha = 900 / (490 - 310) = 5, T0 = 310 - 100 / 5 = 290.
  const Line two = {{100, 1000}, {310, 490}};
  struct Case {
    const char* name;
    std::optional<double> sigma;
    bool errors;  // without sigmas nothing is left over to measure the scatter by
  };
  const Case cases[] = {{"without sigmas", std::nullopt, false}, {"with sigmas", 0.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FitResult fit = FitMeasurements(SurfaceTemperatures(two, c.sigma), Defaults(),
                                          ParseFreeParameters("alpha,T0"));
    ASSERT_EQ(fit.status, FitStatus::Converged) << fit.reason;
    EXPECT_EQ(fit.degreesOfFreedom, 0);
    EXPECT_NEAR(fit.parameters[0].value, 5, 1e-6);
    EXPECT_NEAR(fit.parameters[1].value, 290, 1e-4);
    EXPECT_LT(fit.chi2, 1e-6);
    EXPECT_EQ(fit.parameters[0].error.has_value(), c.errors);
    EXPECT_EQ(fit.parameters[1].error.has_value(), c.errors);
    if (c.errors) {
      // ds = sigma * sqrt(2) / 900, d(alpha) = ds * alpha^2; dT0 = sigma * |1000, -100| / 900
      EXPECT_NEAR(*fit.parameters[0].error, 0.5 * std::sqrt(2.0) / 900 * 25, 1e-6);
      EXPECT_NEAR(*fit.parameters[1].error, 0.5 * std::sqrt(1000.0 * 1000 + 100 * 100) / 900,
                  1e-5);
    }
  }
}

TEST(FitLimits, FewerValuesThanFreeParametersCannotStart) {
  const Line one = {{500}, {400}};
  EXPECT_THROW(FitMeasurements(SurfaceTemperatures(one, std::nullopt), Defaults(),
                               ParseFreeParameters("alpha,T0")),
               FitInputError);
}

TEST(FitLimits, StopsAtTheLimitOfIterationsWithoutErrors) {
  struct Case {
    int limit;
  };
  const Case cases[] = {{0}, {1}, {2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    FitOptions options;
    options.maxIterations = c.limit;
    const FitResult fit = FitMeasurements(SurfaceTemperatures(kScattered, 0.5), Defaults(),
                                          ParseFreeParameters("alpha,T0"), options);
    EXPECT_EQ(fit.status, FitStatus::NotConverged);
    EXPECT_EQ(fit.iterations, c.limit);
    EXPECT_EQ(fit.reason, "not converged within the limit of iterations");
    EXPECT_FALSE(fit.parameters[0].error);
    EXPECT_TRUE(fit.correlation.empty());
  }
}

}  // namespace
