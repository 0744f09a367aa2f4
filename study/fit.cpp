// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/fit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "study/fit_arithmetic.h"
#include "study/gsl_owners.h"
#include "study/fit_problem.h"
#include "study/jacobian_analysis.h"
#include "study/measurement_model.h"

namespace caldeor {

namespace {

// Converged once a Gauss-Newton step would lower chi^2 by less than this (in units of the
// residuals' variance when no sigma is given): the parameters then lie within a thousandth of
// their standard errors of the minimum.
constexpr double kConvergedDecrease = 1e-6;
// When no step lowers chi^2 any more, the minimum counts as reached if the remaining decrease
// is below this, or below what the model's own resolution hides: the profile offset's
// bisection resolves 7e-9 m, which leaves the study's values uncertain by about a millionth.
constexpr double kResolvedDecrease = 1e-2;

std::string NameList(const std::vector<FreeParameter>& free, const std::vector<int>& columns) {
  std::string names;
  for (size_t k = 0; k < columns.size(); ++k) {
    if (k > 0) names += k + 1 == columns.size() ? " and " : ", ";
    names += free[static_cast<size_t>(columns[k])].name;
  }
  return names;
}

std::vector<std::string> Statements(const JacobianAnalysis& analysis,
                                    const std::vector<FreeParameter>& free) {
  std::vector<std::string> statements;
  for (const int j : analysis.noInfluence) {
    statements.push_back(free[static_cast<size_t>(j)].name +
                         " is not determined: the measurements do not depend on it (its column "
                         "of the Jacobian is zero)");
  }
  for (const std::vector<int>& group : analysis.collinear) {
    if (group.size() == 1) {
      statements.push_back(NameList(free, group) +
                           " is not determined: its column of the Jacobian depends on the others");
    } else {
      statements.push_back(NameList(free, group) +
                           " are not determined separately: their columns of the Jacobian are "
                           "collinear, so the measurements fix only a combination of them");
    }
  }
  return statements;
}

std::vector<double> Copy(const gsl_matrix* J) {
  std::vector<double> out(J->size1 * J->size2);
  for (size_t i = 0; i < J->size1; ++i) {
    for (size_t j = 0; j < J->size2; ++j) out[i * J->size2 + j] = gsl_matrix_get(J, i, j);
  }
  return out;
}

std::vector<double> Copy(const gsl_vector* f) { return {f->data, f->data + f->size}; }

double SumOfSquares(const gsl_vector* f) {
  double sum = 0;
  for (size_t i = 0; i < f->size; ++i) sum += gsl_vector_get(f, i) * gsl_vector_get(f, i);
  return sum;
}

// Why chi^2 or the sums of the Jacobian's columns exceed the doubles, when they do: the
// residual (or the derivative) largest in size, with its line. Nothing is learnt from a
// Jacobian of infinities, which would look like no influence at all.
std::optional<std::string> Overflow(const Problem& problem, const gsl_vector* f,
                                    const gsl_matrix* J) {
  const auto number = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return std::string(text);
  };
  const auto named = [&](size_t i) {
    const Entry& e = problem.Entries()[i];
    const MeasuredRow& row = problem.Measurements().rows[e.row];
    return "line " + std::to_string(row.line) + ", " +
           std::string(ColumnOf(row.values[e.value].quantity));
  };
  const auto largest = [](const double* values, size_t count, size_t stride) {
    size_t at = 0;
    for (size_t i = 1; i < count; ++i) {
      if (!(std::fabs(values[i * stride]) <= std::fabs(values[at * stride]))) at = i;
    }
    return at;
  };
  if (!std::isfinite(SumOfSquares(f))) {
    const size_t i = largest(f->data, f->size, f->stride);
    return "the residuals overflow: chi^2, their sum of squares, exceeds the largest double; "
           "the largest, (model - measured) / sigma at " +
           named(i) + ", is " + number(gsl_vector_get(f, i)) +
           " (is each sigma in its quantity's unit?)";
  }
  for (size_t j = 0; j < J->size2; ++j) {
    double sum = 0;
    for (size_t i = 0; i < J->size1; ++i) sum += gsl_matrix_get(J, i, j) * gsl_matrix_get(J, i, j);
    if (std::isfinite(sum)) continue;
    const size_t i = largest(J->data + j, J->size1, J->tda);
    return "the residuals' derivatives overflow: the largest, at " + named(i) + ", is " +
           number(gsl_matrix_get(J, i, j)) + " (is each sigma in its quantity's unit?)";
  }
  return std::nullopt;
}

}  // namespace

bool FitAvailable() { return true; }

ModelParameters WithFitted(const ModelParameters& current, const FitResult& result) {
  ModelParameters parameters = current;
  for (const FittedParameter& p : result.parameters) {
    for (const CalibrationEntry& entry : kCalibrationTable) {
      if (entry.name == p.name) parameters.*(entry.member) = p.value;
    }
  }
  return parameters;
}

FitResult FitMeasurements(const MeasurementSet& measurements, const ModelParameters& start,
                          const std::vector<FreeParameter>& free, const FitOptions& options,
                          const FitProgress& progress) {
  // The library's default handler aborts the process; every status is looked at here instead.
  // The handler is the process's: it is set once, not by every fit of every thread.
  static const bool handlerOff = [] {
    gsl_set_error_handler_off();
    return true;
  }();
  (void)handlerOff;
  const Problem problem(measurements, start, free);
  const size_t n = problem.N(), p = problem.P();
  if (p == 0) throw FitInputError("no free parameter");
  if (n < p) {
    throw FitInputError(std::to_string(n) + " measured values cannot determine " +
                        std::to_string(p) + " free parameters");
  }
  GslVector x0(gsl_vector_alloc(p));
  for (size_t j = 0; j < p; ++j) {
    const double value = start.*(free[j].member);
    if (KeptPositive(free[j]) && !(value > 0)) {
      throw FitInputError("the start value of " + free[j].name + " is " + FormatNumber(value, ".") +
                          ": a fit keeps " + free[j].name + " above 0, so it must start above 0");
    }
    gsl_vector_set(x0.get(), j, problem.ToVariable(j, value));
  }
  {
    std::vector<double> f(n);
    std::string why;
    if (!problem.Residuals(x0.get(), f.data(), &why)) {
      throw FitInputError(why + " at the start values");
    }
  }

  FitResult result;
  result.degreesOfFreedom = static_cast<int>(n - p);
  const bool weighted = measurements.weighted;

  gsl_multifit_nlinear_fdf fdf{};
  fdf.f = EvaluateResiduals;
  fdf.df = EvaluateJacobian;
  fdf.fvv = nullptr;
  fdf.n = n;
  fdf.p = p;
  fdf.params = const_cast<Problem*>(&problem);
  gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
  // The steps by the normal equations' modified Cholesky decomposition: square roots only.
  // GSL's QR decomposition, its default, calls the C library's hypot, whose last bits differ
  // between platforms, and so would the fit's.
  parameters.solver = gsl_multifit_nlinear_solver_mcholesky;
  GslNonlinearWorkspace w(
      gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p));
  if (!w || gsl_multifit_nlinear_init(x0.get(), &fdf, w.get()) != GSL_SUCCESS) {
    throw FitInputError("the fit could not be set up");
  }

  const auto scale = [&](double chi2) {
    // Without sigmas the residuals' own variance is the unit chi^2 is measured in.
    if (weighted || result.degreesOfFreedom == 0) return 1.0;
    return std::max(chi2 / result.degreesOfFreedom, 1e-300);
  };
  JacobianAnalysis analysis;
  bool finished = false;
  for (int iteration = 0;; ++iteration) {
    const gsl_vector* f = gsl_multifit_nlinear_residual(w.get());
    result.chi2 = SumOfSquares(f);
    result.iterations = iteration;
    if (const auto overflow = Overflow(problem, f, gsl_multifit_nlinear_jac(w.get()))) {
      result.status = FitStatus::NotConverged;
      result.reason = "not converged: " + *overflow;
      break;
    }
    analysis = AnalyseJacobian(Copy(gsl_multifit_nlinear_jac(w.get())), Copy(f),
                               static_cast<int>(n), static_cast<int>(p));
    if (!analysis.Determined()) {
      result.status = FitStatus::Undetermined;
      result.undetermined = Statements(analysis, free);
      result.reason = iteration == 0
                          ? "the measurements do not determine every free parameter at the start "
                            "values"
                          : "the measurements do not determine every free parameter at the "
                            "values reached";
      break;
    }
    const double floor = problem.ResolutionFloor(gsl_multifit_nlinear_position(w.get()));
    if (analysis.predictedDecrease <= kConvergedDecrease * scale(result.chi2)) {
      result.status = FitStatus::Converged;
      result.reason =
          "converged: a further step would lower chi^2 by less than " +
          FormatNumber(kConvergedDecrease, ".") +
          (weighted ? std::string() : std::string(" of its value per degree of freedom"));
      finished = true;
      break;
    }
    if (analysis.predictedDecrease <= floor) {
      result.status = FitStatus::Converged;
      result.reason =
          "converged to the model's resolution: what a further step might gain is below the "
          "study's own resolution of its values";
      finished = true;
      break;
    }
    if (iteration >= options.maxIterations) {
      result.status = FitStatus::NotConverged;
      result.reason = "not converged within the limit of iterations";
      break;
    }
    const int status = gsl_multifit_nlinear_iterate(w.get());
    if (status == GSL_ENOPROG) {
      if (analysis.predictedDecrease <= kResolvedDecrease * scale(result.chi2)) {
        result.status = FitStatus::Converged;
        result.reason =
            "converged: no step lowers chi^2 any further, and a further step would lower it by "
            "less than " +
            FormatNumber(kResolvedDecrease, ".");
        finished = true;
      } else if (analysis.predictedDecrease <= floor) {
        result.status = FitStatus::Converged;
        result.reason =
            "converged to the model's resolution: no step lowers chi^2 any further, and what a "
            "further step might gain is below the study's own resolution of its values";
        finished = true;
      } else {
        result.status = FitStatus::NotConverged;
        result.reason =
            "not converged: no step lowers chi^2, though the linearised model "
            "says it could fall by " +
            FormatNumber(analysis.predictedDecrease, ".");
      }
      result.iterations = iteration + 1;
      break;
    }
    if (status != GSL_SUCCESS) {
      result.status = FitStatus::NotConverged;
      result.reason = std::string("not converged: ") + gsl_strerror(status);
      result.iterations = iteration + 1;
      break;
    }
    if (progress &&
        !progress(iteration + 1, SumOfSquares(gsl_multifit_nlinear_residual(w.get())))) {
      result.status = FitStatus::Cancelled;
      result.reason = "cancelled";
      result.iterations = iteration + 1;
      break;
    }
  }

  const gsl_vector* x = gsl_multifit_nlinear_position(w.get());
  result.fitted = problem.At(x);
  for (size_t j = 0; j < p; ++j) {
    FittedParameter fitted{free[j].name, start.*(free[j].member), result.fitted.*(free[j].member),
                           std::nullopt};
    result.parameters.push_back(fitted);
  }
  const bool haveErrors =
      finished && analysis.Determined() && (weighted || result.degreesOfFreedom > 0);
  if (haveErrors) {
    result.errorsScaled = !weighted;
    const double variance = weighted ? 1.0 : result.chi2 / result.degreesOfFreedom;
    result.correlation.assign(p, std::vector<double>(p));
    for (size_t a = 0; a < p; ++a) {
      const double sa = std::sqrt(analysis.covariance[a][a]);
      // d p = p d(log p) for a parameter fitted through its logarithm.
      const double slope = KeptPositive(free[a]) ? result.parameters[a].value : 1.0;
      result.parameters[a].error = std::fabs(slope) * sa * std::sqrt(variance);
      for (size_t b = 0; b < p; ++b) {
        result.correlation[a][b] =
            analysis.covariance[a][b] / (sa * std::sqrt(analysis.covariance[b][b]));
      }
    }
  }

  std::vector<double> f(n);
  std::vector<std::optional<double>> models;
  problem.Residuals(x, f.data(), nullptr, &models);
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = problem.Entries()[i];
    const MeasuredRow& row = measurements.rows[e.row];
    const MeasuredValue& measured = row.values[e.value];
    FitResidual residual{row.line,        row.stored,       measured.quantity, measured.value,
                         problem.Sigma(e), models[i], std::nullopt};
    if (models[i]) residual.residual = f[i];
    result.residuals.push_back(residual);
  }
  return result;
}

}  // namespace caldeor
