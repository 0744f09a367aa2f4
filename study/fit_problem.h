// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fit's least-squares problem, inside the library: the residuals (model - measured) / sigma
// of a measurement set at a point of the fit's variables, the logarithms of the parameters kept
// above 0 and the others as they are, with the last evaluations kept for the same point.
//   Problem problem(set, start, {alpha}); problem.Residuals(x, f) -> f[i] at x, bit for bit again.

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/parameters.h"
#include "study/free_parameters.h"
#include "study/measurements.h"

namespace caldeor {

// Whether the fit moves the parameter through its logarithm, which keeps it above 0.
bool KeptPositive(const FreeParameter& parameter);

// One measured value: where it is in the set.
struct Entry {
  size_t row;
  size_t value;
};

class Problem {
 public:
  Problem(const MeasurementSet& measurements, const ModelParameters& start,
          const std::vector<FreeParameter>& free);

  size_t N() const { return entries_.size(); }
  size_t P() const { return free_.size(); }

  double ToVariable(size_t j, double value) const;
  double FromVariable(size_t j, double x) const;

  ModelParameters At(const gsl_vector* x) const;

  double Sigma(const Entry& e) const {
    const auto& sigma = measurements_.rows[e.row].values[e.value].sigma;
    return sigma ? *sigma : 1.0;
  }

  // The residuals at x; false when the study does not give every value there, whose first
  // reason is then in why. The study is deterministic, so the last evaluations at unmoved
  // points are kept and given again for the same x, bit for bit: GSL evaluates the residuals at
  // a step's point before the Jacobian there, and the fit looks at that point again for its
  // resolution and its residuals.
  bool Residuals(const gsl_vector* x, double* f, std::string* why = nullptr,
                 std::vector<std::optional<double>>* models = nullptr) const;

  // The residuals at a point the Jacobian's differences move to, which is not kept.
  bool MovedResiduals(const gsl_vector* x, double* f) const;

  // What the model's resolution alone leaves of chi^2 at x.
  double ResolutionFloor(const gsl_vector* x) const;

  double Step(size_t j, double x) const;

  const MeasurementSet& Measurements() const { return measurements_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  const std::vector<FreeParameter>& Free() const { return free_; }

 private:
  struct Evaluation {
    std::vector<double> x;
    std::vector<double> f;
    std::vector<std::optional<double>> models;
    bool complete = true;
    std::string why;
  };

  void Evaluate(const gsl_vector* x, Evaluation& e) const;

  // The kept evaluation at exactly x (the same bits), or a new one in place of the older kept.
  const Evaluation& Evaluated(const gsl_vector* x) const;

  const MeasurementSet& measurements_;
  ModelParameters start_;
  std::vector<FreeParameter> free_;
  std::vector<Entry> entries_;
  mutable std::array<Evaluation, 2> kept_;
};

// GSL's callbacks for the problem given as data: the residuals, and the Jacobian by central
// differences, one-sided where the study gives no value on one side.
int EvaluateResiduals(const gsl_vector* x, void* data, gsl_vector* f);
int EvaluateJacobian(const gsl_vector* x, void* data, gsl_matrix* J);

}  // namespace caldeor
