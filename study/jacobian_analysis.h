// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace caldeor {

// What the Jacobian of a least-squares problem at one point says: which parameters the data
// determine, the covariance of those that are, and how far chi^2 could still fall. J is n x p,
// row-major, in the fit's own variables; f the n residuals.
//   AnalyseJacobian(two identical columns) -> collinear {0, 1}.
struct JacobianAnalysis {
  std::vector<int> noInfluence;             // columns that are zero
  std::vector<std::vector<int>> collinear;  // groups of columns that depend on each other
  bool Determined() const { return noInfluence.empty() && collinear.empty(); }
  std::vector<std::vector<double>> covariance;  // (J^T J)^-1, when determined
  double predictedDecrease = 0;  // of chi^2 by one Gauss-Newton step, when determined
};

// Columns count as dependent when the smallest singular value of the column-scaled Jacobian is
// below kCollinear times the largest.
inline constexpr double kCollinear = 1e-6;

JacobianAnalysis AnalyseJacobian(const std::vector<double>& J, const std::vector<double>& f, int n,
                                 int p);

}  // namespace caldeor
