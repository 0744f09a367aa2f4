// SPDX-License-Identifier: GPL-3.0-or-later
// JacobiSvd against matrices whose singular values are known in closed form: for each, the
// singular values, and that U S V^T gives the matrix back with V orthogonal and U's columns
// orthonormal.
#include "study/jacobi_svd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace caldeor;

namespace {

struct Case {
  const char* name;
  int n, k;
  std::vector<double> A;  // n x k, row-major
  std::vector<double> S;  // largest first
};

TEST(JacobiSvd, GivesKnownSingularValuesAndTheMatrixBack) {
  const double golden = (1 + std::sqrt(5.0)) / 2;
  const Case cases[] = {
      {"diagonal, smaller first", 2, 2, {3, 0, 0, 4}, {4, 3}},
      {"diagonal with a negative entry", 3, 3, {2, 0, 0, 0, -3, 0, 0, 0, 1}, {3, 2, 1}},
      // [[1, 1], [0, 1]]: A^T A has the eigenvalues golden^2 and golden^-2.
      {"shear", 2, 2, {1, 1, 0, 1}, {golden, 1 / golden}},
      // Columns orthogonal from the start, of equal length.
      {"orthogonal columns", 3, 2, {1, 1, 1, -1, 0, 0}, {std::sqrt(2.0), std::sqrt(2.0)}},
      // The outer product (1, 2, 3) (1, 2): rank 1, its one singular value the Frobenius
      // norm, sqrt(1 + 4 + 9) sqrt(1 + 4) = sqrt(70).
      {"rank one", 3, 2, {1, 2, 2, 4, 3, 6}, {std::sqrt(70.0), 0}},
      // Two columns nearly parallel: (1, 1, 1) and (1, 1, 1 + 1e-6); A^T A = [[3, 3 + d],
      // [3 + d, 3 + 2d + d^2]] with d = 1e-6, whose determinant is 2 d^2, so the product of the
      // singular values is sqrt(2) d and their squares add up to 6 + 2d + d^2.
      {"nearly collinear", 3, 2, {1, 1, 1, 1, 1, 1 + 1e-6}, {}},
      {"one column", 4, 1, {3, 0, -4, 0}, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SingularDecomposition d = JacobiSvd(c.A, c.n, c.k);
    const size_t n = static_cast<size_t>(c.n), k = static_cast<size_t>(c.k);
    ASSERT_EQ(d.S.size(), k);
    if (!c.S.empty()) {
      for (size_t s = 0; s < k; ++s) EXPECT_NEAR(d.S[s], c.S[s], 4e-16 * c.S[0]) << s;
    } else {
      const double e = 1e-6;
      EXPECT_NEAR(d.S[0] * d.S[1], std::sqrt(2.0) * e, 1e-9 * std::sqrt(2.0) * e);
      EXPECT_NEAR(d.S[0] * d.S[0] + d.S[1] * d.S[1], 6 + 2 * e + e * e, 1e-15 * 6);
    }
    for (size_t s = 1; s < k; ++s) EXPECT_GE(d.S[s - 1], d.S[s]);
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = 0; j < k; ++j) {
        double sum = 0;
        for (size_t s = 0; s < k; ++s) sum += d.U[i * k + s] * d.S[s] * d.V[j * k + s];
        EXPECT_NEAR(sum, c.A[i * k + j], 1e-15 * d.S[0]) << i << "," << j;
      }
    }
    for (size_t a = 0; a < k; ++a) {
      for (size_t b = 0; b < k; ++b) {
        double vv = 0, uu = 0;
        for (size_t i = 0; i < k; ++i) vv += d.V[i * k + a] * d.V[i * k + b];
        for (size_t i = 0; i < n; ++i) uu += d.U[i * k + a] * d.U[i * k + b];
        EXPECT_NEAR(vv, a == b ? 1 : 0, 1e-15) << a << "," << b;
        // A zero singular value has a zero column of U.
        if (d.S[a] > 0 && d.S[b] > 0) {
          EXPECT_NEAR(uu, a == b ? 1 : 0, 1e-15) << a << "," << b;
        }
      }
    }
  }
}

}  // namespace
