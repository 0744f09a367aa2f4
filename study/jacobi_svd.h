// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace caldeor {

// The singular value decomposition A = U S V^T of an n x k matrix (n >= k, row-major) by
// one-sided Jacobi rotations: plane rotations of A's columns until every two are orthogonal.
// Only sums, products, quotients and square roots, which IEEE arithmetic rounds alike
// everywhere, so every platform gives the same bits (the C libraries' hypot, which GSL's
// decompositions call, differ in last bits).
//   JacobiSvd({3, 0, 0, 4}, 2, 2) -> S {4, 3}, U and V the columns swapped.
struct SingularDecomposition {
  std::vector<double> U;  // n x k, row-major; a column of a zero singular value is zero
  std::vector<double> S;  // k, largest first
  std::vector<double> V;  // k x k, row-major, orthogonal
};

SingularDecomposition JacobiSvd(std::vector<double> A, int n, int k);

}  // namespace caldeor
