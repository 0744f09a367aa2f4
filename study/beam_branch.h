// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "model/extended.h"
#include "study/index_profile.h"

namespace caldeor {

// One monotone stretch of a beam, heights zFrom ... zTo, and the horizontal distance it covers,
// x(z) = integral from zFrom to z of C / sqrt(n^2 - C^2). The 1/sqrt singularity at a turning
// point zBase (where n = C) is taken out by z = zBase + u^2, which leaves a smooth integrand in
// u; zBase may also lie below zFrom, at a turning point the beam never reaches. The stretch is
// cut into panels that start at a fraction of the profile's decay height and widen fourfold
// upwards, each summed with Gauss-Legendre in extended precision.
//   Over uniform air the distance is (zTo - zFrom) C / sqrt(n^2 - C^2): a straight line.
class BeamBranch {
 public:
  BeamBranch(const IndexProfile& profile, Extended zBase, Extended zFrom, Extended zTo);

  Extended Distance() const { return total_; }  // m, from zFrom to zTo
  Extended DistanceTo(Extended z) const;        // m, from zFrom to z in [zFrom, zTo]
  Extended HeightAt(Extended x) const;  // the z where DistanceTo(z) = x, x in [0, Distance()]
  Extended From() const { return zFrom_; }
  Extended To() const { return zTo_; }

  // Heights along the stretch for drawing it, spaced evenly in u: dense near a turning point and
  // wherever the panels are narrow. Calls visit(z, x) from zFrom to zTo, perPanel points a panel.
  template <typename Visit>
  void Sample(int perPanel, Visit visit) const;

 private:
  struct Panel {
    Extended lowU, highU;  // u = sqrt(z - zBase) at the panel's ends
    Extended before;       // distance from zFrom to the panel's lower end
  };
  Extended Integrate(Extended lowU, Extended highU) const;  // distance between two values of u
  Extended Slope(Extended u) const;                         // dx/du
  const Panel& PanelOf(Extended u) const;

  static constexpr int kMaxPanels = 64;
  const IndexProfile* profile_;
  Extended zBase_, zFrom_, zTo_;
  std::array<Panel, kMaxPanels> panels_{};
  int count_ = 0;
  Extended total_ = 0;
};

template <typename Visit>
void BeamBranch::Sample(int perPanel, Visit visit) const {
  visit(zFrom_, Extended(0));
  for (int i = 0; i < count_; ++i) {
    const Panel& p = panels_[static_cast<std::size_t>(i)];
    for (int j = 1; j <= perPanel; ++j) {
      const Extended u =
          j == perPanel ? p.highU : p.lowU + (p.highU - p.lowU) * (Extended(j) / perPanel);
      const Extended z = j == perPanel && i == count_ - 1 ? zTo_ : zBase_ + u * u;
      visit(z, p.before + Integrate(p.lowU, u));
    }
  }
}

}  // namespace caldeor
