// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/jacobi_svd.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace caldeor {

namespace {

// Two columns count as orthogonal once their product is below this times their norms' product:
// rotating them further moves nothing above the last bit.
constexpr double kOrthogonal = 0x1p-52;
// Sweeps converge quadratically; this many only when rounding keeps a pair turning.
constexpr int kMaxSweeps = 60;

}  // namespace

SingularDecomposition JacobiSvd(std::vector<double> A, int n, int k) {
  const auto at = [k](int row, int column) { return static_cast<size_t>(row * k + column); };
  std::vector<double> V(static_cast<size_t>(k * k), 0.0);
  for (int j = 0; j < k; ++j) V[at(j, j)] = 1;
  for (int sweep = 0; sweep < kMaxSweeps; ++sweep) {
    bool rotated = false;
    for (int p = 0; p < k - 1; ++p) {
      for (int q = p + 1; q < k; ++q) {
        double alpha = 0, beta = 0, gamma = 0;
        for (int i = 0; i < n; ++i) {
          const double ap = A[at(i, p)], aq = A[at(i, q)];
          alpha += ap * ap;
          beta += aq * aq;
          gamma += ap * aq;
        }
        if (!(std::fabs(gamma) > kOrthogonal * std::sqrt(alpha) * std::sqrt(beta))) continue;
        rotated = true;
        // The rotation that zeroes the pair's product: t = tan(theta), the smaller root of
        // t^2 + 2 zeta t - 1 = 0.
        const double zeta = (beta - alpha) / (2 * gamma);
        const double t = std::fabs(zeta) > 1e150
                             ? 1 / (2 * zeta)
                             : (zeta >= 0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
        const double c = 1 / std::sqrt(1 + t * t);
        const double s = c * t;
        for (int i = 0; i < n; ++i) {
          const double ap = A[at(i, p)], aq = A[at(i, q)];
          A[at(i, p)] = c * ap - s * aq;
          A[at(i, q)] = s * ap + c * aq;
        }
        for (int i = 0; i < k; ++i) {
          const double vp = V[at(i, p)], vq = V[at(i, q)];
          V[at(i, p)] = c * vp - s * vq;
          V[at(i, q)] = s * vp + c * vq;
        }
      }
    }
    if (!rotated) break;
  }
  // The columns' norms are the singular values; sorted largest first, a stable order for ties.
  std::vector<double> norms(static_cast<size_t>(k));
  for (int j = 0; j < k; ++j) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += A[at(i, j)] * A[at(i, j)];
    norms[static_cast<size_t>(j)] = std::sqrt(sum);
  }
  std::vector<int> order(static_cast<size_t>(k));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return norms[static_cast<size_t>(a)] > norms[static_cast<size_t>(b)];
  });
  SingularDecomposition d;
  d.U.assign(static_cast<size_t>(n * k), 0.0);
  d.S.resize(static_cast<size_t>(k));
  d.V.resize(static_cast<size_t>(k * k));
  for (int c = 0; c < k; ++c) {
    const int j = order[static_cast<size_t>(c)];
    const double sigma = norms[static_cast<size_t>(j)];
    d.S[static_cast<size_t>(c)] = sigma;
    for (int i = 0; i < n; ++i) d.U[at(i, c)] = sigma > 0 ? A[at(i, j)] / sigma : 0.0;
    for (int i = 0; i < k; ++i) d.V[at(i, c)] = V[at(i, j)];
  }
  return d;
}

}  // namespace caldeor
