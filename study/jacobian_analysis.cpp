// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/jacobian_analysis.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "study/jacobi_svd.h"

namespace caldeor {

namespace {

// A column whose norm is below this fraction of the largest has no influence: rounding alone
// leaves more than this in a column that matters.
constexpr double kZeroColumn = 1e-13;
// The share of a singular vector from which a column takes part in a dependence.
constexpr double kInDependence = 0.1;

}  // namespace

JacobianAnalysis AnalyseJacobian(const std::vector<double>& J, const std::vector<double>& f, int n,
                                 int p) {
  JacobianAnalysis analysis;
  std::vector<double> norms(static_cast<size_t>(p), 0.0);
  for (int j = 0; j < p; ++j) {
    double sum = 0;
    for (int i = 0; i < n; ++i)
      sum += J[static_cast<size_t>(i * p + j)] * J[static_cast<size_t>(i * p + j)];
    norms[static_cast<size_t>(j)] = std::sqrt(sum);
  }
  const double largest = *std::max_element(norms.begin(), norms.end());
  std::vector<int> kept;
  for (int j = 0; j < p; ++j) {
    const double norm = norms[static_cast<size_t>(j)];
    if (!(norm > kZeroColumn * largest) || !(norm > 0)) {
      analysis.noInfluence.push_back(j);
    } else {
      kept.push_back(j);
    }
  }
  const int k = static_cast<int>(kept.size());
  if (k == 0) return analysis;

  // The columns scaled to unit length: the singular values then measure dependence alone.
  std::vector<double> scaled(static_cast<size_t>(n * k));
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c < k; ++c) {
      const int j = kept[static_cast<size_t>(c)];
      scaled[static_cast<size_t>(i * k + c)] =
          J[static_cast<size_t>(i * p + j)] / norms[static_cast<size_t>(j)];
    }
  }
  const SingularDecomposition svd = JacobiSvd(std::move(scaled), n, k);
  const auto S = [&](int s) { return svd.S[static_cast<size_t>(s)]; };
  const auto V = [&](int row, int s) { return svd.V[static_cast<size_t>(row * k + s)]; };
  const auto U = [&](int row, int s) { return svd.U[static_cast<size_t>(row * k + s)]; };
  const double top = S(0);
  for (int s = 0; s < k; ++s) {
    if (S(s) >= kCollinear * top) continue;
    std::vector<int> group;
    for (int c = 0; c < k; ++c) {
      if (std::fabs(V(c, s)) > kInDependence) group.push_back(kept[static_cast<size_t>(c)]);
    }
    analysis.collinear.push_back(group);
  }
  if (!analysis.Determined()) return analysis;

  // (J^T J)^-1 = D^-1 V S^-2 V^T D^-1, D the column norms.
  analysis.covariance.assign(static_cast<size_t>(p), std::vector<double>(static_cast<size_t>(p)));
  for (int a = 0; a < p; ++a) {
    for (int b = 0; b < p; ++b) {
      double sum = 0;
      for (int s = 0; s < k; ++s) {
        sum += V(a, s) * V(b, s) / (S(s) * S(s));
      }
      analysis.covariance[static_cast<size_t>(a)][static_cast<size_t>(b)] =
          sum / (norms[static_cast<size_t>(a)] * norms[static_cast<size_t>(b)]);
    }
  }
  // A Gauss-Newton step removes the part of f in the span of J: sum of (u_s . f)^2.
  for (int s = 0; s < k; ++s) {
    double dot = 0;
    for (int i = 0; i < n; ++i) {
      dot += U(i, s) * f[static_cast<size_t>(i)];
    }
    analysis.predictedDecrease += dot * dot;
  }
  return analysis;
}

}  // namespace caldeor
