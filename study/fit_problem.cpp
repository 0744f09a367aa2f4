// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/fit_problem.h"

#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "study/fit_arithmetic.h"
#include "study/gsl_owners.h"
#include "study/measurement_model.h"

namespace caldeor {

namespace {

// The step of the central differences in the fit's variables: a relative step for parameters
// fitted through their logarithm. Large enough that the profile offset's bisection, which
// moves in steps of 7e-9 m, leaves the differences a per mille of error at most; small enough
// that the curvature leaves less.
constexpr double kDifferenceStep = 1e-3;
// The scale below which b's step does not shrink, K/atm^2.
constexpr double kLinearStepFloor = 1e-2;
// Stands for a value the study does not give at a trial point: any step there is refused.
constexpr double kRefused = 1e100;
// The study's values are uncertain by about a millionth: the profile offset's bisection
// resolves 7e-9 m.
constexpr double kModelResolution = 1e-6;

}  // namespace

bool KeptPositive(const FreeParameter& parameter) {
  return parameter.member != &ModelParameters::b;
}

Problem::Problem(const MeasurementSet& measurements, const ModelParameters& start,
                 const std::vector<FreeParameter>& free)
    : measurements_(measurements), start_(start), free_(free) {
  for (size_t r = 0; r < measurements.rows.size(); ++r) {
    for (size_t v = 0; v < measurements.rows[r].values.size(); ++v) entries_.push_back({r, v});
  }
}

double Problem::ToVariable(size_t j, double value) const {
  return KeptPositive(free_[j]) ? FitLog(value) : value;
}

double Problem::FromVariable(size_t j, double x) const {
  return KeptPositive(free_[j]) ? FitExp(x) : x;
}

ModelParameters Problem::At(const gsl_vector* x) const {
  ModelParameters parameters = start_;
  for (size_t j = 0; j < P(); ++j)
    parameters.*(free_[j].member) = FromVariable(j, gsl_vector_get(x, j));
  return parameters;
}

bool Problem::Residuals(const gsl_vector* x, double* f, std::string* why,
                        std::vector<std::optional<double>>* models) const {
  const Evaluation& e = Evaluated(x);
  std::copy(e.f.begin(), e.f.end(), f);
  if (why && !e.complete) *why = e.why;
  if (models) models->insert(models->end(), e.models.begin(), e.models.end());
  return e.complete;
}

bool Problem::MovedResiduals(const gsl_vector* x, double* f) const {
  Evaluation e;
  Evaluate(x, e);
  std::copy(e.f.begin(), e.f.end(), f);
  return e.complete;
}

double Problem::ResolutionFloor(const gsl_vector* x) const {
  std::vector<double> f(N());
  std::vector<std::optional<double>> models;
  Residuals(x, f.data(), nullptr, &models);
  double sum = 0;
  for (size_t i = 0; i < N(); ++i) {
    if (!models[i]) continue;
    const double unresolved = kModelResolution * *models[i] / Sigma(entries_[i]);
    sum += unresolved * unresolved;
  }
  return sum;
}

double Problem::Step(size_t j, double x) const {
  return KeptPositive(free_[j]) ? kDifferenceStep
                                : kDifferenceStep * std::max(std::fabs(x), kLinearStepFloor);
}

void Problem::Evaluate(const gsl_vector* x, Evaluation& e) const {
  const ModelParameters parameters = At(x);
  e.x.resize(P());
  for (size_t j = 0; j < P(); ++j) e.x[j] = gsl_vector_get(x, j);
  e.f.assign(N(), 0.0);
  e.models.clear();
  e.models.reserve(N());
  e.complete = true;
  e.why.clear();
  size_t i = 0;
  for (const MeasuredRow& row : measurements_.rows) {
    const std::vector<ModelValue> values = ModelValues(row, parameters);
    for (size_t v = 0; v < values.size(); ++v, ++i) {
      e.models.push_back(values[v].value);
      if (!values[v].value) {
        if (e.complete) {
          e.why = "line " + std::to_string(row.line) + ", " +
                  std::string(ColumnOf(row.values[v].quantity)) + ": " + values[v].why;
        }
        e.complete = false;
        e.f[i] = kRefused;
        continue;
      }
      e.f[i] = (*values[v].value - row.values[v].value) / Sigma(entries_[i]);
    }
  }
}

const Problem::Evaluation& Problem::Evaluated(const gsl_vector* x) const {
  for (const Evaluation& e : kept_) {
    bool same = e.x.size() == P();
    for (size_t j = 0; same && j < P(); ++j) {
      const double xj = gsl_vector_get(x, j);
      same = std::memcmp(&e.x[j], &xj, sizeof xj) == 0;
    }
    if (same) return e;
  }
  std::swap(kept_[0], kept_[1]);
  Evaluate(x, kept_[1]);
  return kept_[1];
}

int EvaluateResiduals(const gsl_vector* x, void* data, gsl_vector* f) {
  static_cast<const Problem*>(data)->Residuals(x, f->data);
  return GSL_SUCCESS;
}

// Central differences, one-sided where the study gives no value on one side.
int EvaluateJacobian(const gsl_vector* x, void* data, gsl_matrix* J) {
  const auto* problem = static_cast<const Problem*>(data);
  const size_t n = problem->N(), p = problem->P();
  std::vector<double> centre(n), plus(n), minus(n);
  problem->Residuals(x, centre.data());
  GslVector moved(gsl_vector_alloc(p));
  for (size_t j = 0; j < p; ++j) {
    const double xj = gsl_vector_get(x, j);
    const double h = problem->Step(j, xj);
    gsl_vector_memcpy(moved.get(), x);
    gsl_vector_set(moved.get(), j, xj + h);
    const bool up = problem->MovedResiduals(moved.get(), plus.data());
    gsl_vector_set(moved.get(), j, xj - h);
    const bool down = problem->MovedResiduals(moved.get(), minus.data());
    for (size_t i = 0; i < n; ++i) {
      double d = 0;
      if (up && down) {
        d = (plus[i] - minus[i]) / (2 * h);
      } else if (up) {
        d = (plus[i] - centre[i]) / h;
      } else if (down) {
        d = (centre[i] - minus[i]) / h;
      }
      gsl_matrix_set(J, i, j, d);
    }
  }
  return GSL_SUCCESS;
}

}  // namespace caldeor
