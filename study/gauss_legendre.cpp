// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/gauss_legendre.h"

namespace caldeor {

namespace {

struct Legendre {
  Extended value;       // P_n(x)
  Extended derivative;  // P_n'(x)
};

Legendre EvaluateLegendre(int n, Extended x) {
  Extended previous = 1;
  Extended current = x;
  for (int k = 2; k <= n; ++k) {
    const Extended next = (Extended(2 * k - 1) * x * current - Extended(k - 1) * previous) / k;
    previous = current;
    current = next;
  }
  return {current, Extended(n) * (x * current - previous) / (x * x - 1)};
}

std::array<QuadratureNode, kGaussNodes> FindNodes() {
  const Extended pi = Asin(Extended(1)) * 2;
  std::array<QuadratureNode, kGaussNodes> nodes{};
  for (int i = 0; i < kGaussNodes; ++i) {
    // The usual first guess lies close enough that Newton's method settles in a few steps; a
    // fixed number of them keeps the result the same on every machine.
    Extended x = Cos(pi * (Extended(4 * i + 3) / (4 * kGaussNodes + 2)));
    for (int step = 0; step < 12; ++step) {
      const Legendre p = EvaluateLegendre(kGaussNodes, x);
      x = x - p.value / p.derivative;
    }
    const Legendre p = EvaluateLegendre(kGaussNodes, x);
    nodes[static_cast<std::size_t>(i)] = {
        x, Extended(2) / ((1 - x * x) * p.derivative * p.derivative)};
  }
  return nodes;
}

}  // namespace

const std::array<QuadratureNode, kGaussNodes>& GaussLegendreNodes() {
  static const std::array<QuadratureNode, kGaussNodes> nodes = FindNodes();
  return nodes;
}

}  // namespace caldeor
