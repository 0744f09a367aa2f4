// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "model/extended.h"

namespace caldeor {

// The nodes and weights of Gauss-Legendre quadrature on [-1, 1], found once in extended
// precision by Newton's method on the Legendre polynomial, so no irrational constant is typed in.
// With n nodes the rule integrates polynomials up to degree 2n - 1 exactly.
inline constexpr int kGaussNodes = 8;

struct QuadratureNode {
  Extended x;  // in (-1, 1)
  Extended w;  // weight; the weights sum to 2
};

const std::array<QuadratureNode, kGaussNodes>& GaussLegendreNodes();

}  // namespace caldeor
