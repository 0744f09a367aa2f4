// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "study/free_parameters.h"
#include "study/measurements.h"

namespace caldeor {

// The parameters that explain measurements: weighted nonlinear least squares by
// Levenberg-Marquardt (GSL's gsl_multifit_nlinear), with derivatives by central differences.
// Each residual is (study value - measured value) / sigma, sigma 1 in a file without sigma
// columns; every parameter but b is fitted through its logarithm, so it stays above 0.
//   FitMeasurements(angles at 50 fluxes, defaults, {alpha, a}) -> alpha and a with their
//   standard errors, chi^2 and 48 degrees of freedom.

// Whether this build fits at all: false without GSL, where FitMeasurements refuses every fit
// with FitInputError("this build has no fit: it needs GSL").
bool FitAvailable();

struct FitOptions {
  int maxIterations = 100;
};

struct FittedParameter {
  std::string name;
  double start = 0;
  double value = 0;
  std::optional<double> error;  // standard error; none when it cannot be given
};

struct FitResidual {
  int line = 0;
  std::array<double, 4> inputs{};  // the row's flux, height, pressure, angle, as a Run stores them
  MeasuredQuantity quantity;
  double measured = 0;
  double sigma = 1;                // as used: the row's sigma, or 1
  std::optional<double> model;     // the study's value at the fitted parameters
  std::optional<double> residual;  // (model - measured) / sigma
};

enum class FitStatus {
  Converged,     // the fit ended at a minimum
  NotConverged,  // it stopped before one (reason says why)
  Undetermined,  // the measurements do not determine every free parameter
  Cancelled,
};

// The status as the reports write it: FitStatusWord(FitStatus::NotConverged) -> "not converged".
inline const char* FitStatusWord(FitStatus status) {
  switch (status) {
    case FitStatus::Converged:
      return "converged";
    case FitStatus::NotConverged:
      return "not converged";
    case FitStatus::Undetermined:
      return "undetermined";
    case FitStatus::Cancelled:
      return "cancelled";
  }
  return "";
}

struct FitResult {
  FitStatus status = FitStatus::NotConverged;
  std::string reason;                            // one sentence
  std::vector<std::string> undetermined;         // plain statements, one per cause
  std::vector<FittedParameter> parameters;       // the free ones, in the order given
  std::vector<std::vector<double>> correlation;  // between the free ones; empty without errors
  ModelParameters fitted;  // the whole set, the free ones at their fitted values
  double chi2 = 0;
  int degreesOfFreedom = 0;
  bool errorsScaled = false;  // without sigmas, the errors are scaled by sqrt(chi^2 / dof)
  int iterations = 0;
  std::vector<FitResidual> residuals;  // one per measured value, in the file's order
};

// Called after each iteration; false cancels the fit.
using FitProgress = std::function<bool(int iteration, double chi2)>;

// A fit that cannot start (fewer measured values than free parameters, a start value of 0 or
// below for a parameter kept positive, a measured quantity the study does not give at the start
// values) throws FitInputError naming the line.
class FitInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The set current with the free parameters of a converged fit at their fitted values, every
// other parameter as current has it: what applying a fit changes.
ModelParameters WithFitted(const ModelParameters& current, const FitResult& result);

FitResult FitMeasurements(const MeasurementSet& measurements, const ModelParameters& start,
                          const std::vector<FreeParameter>& free, const FitOptions& options = {},
                          const FitProgress& progress = {});

}  // namespace caldeor
