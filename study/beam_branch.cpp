// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/beam_branch.h"

#include "study/gauss_legendre.h"

namespace caldeor {

BeamBranch::BeamBranch(const IndexProfile& profile, Extended zBase, Extended zFrom, Extended zTo)
    : profile_(&profile), zBase_(zBase), zFrom_(zFrom), zTo_(zTo) {
  if (!(zTo > zFrom)) return;
  // The profile changes fastest near the floor, on the scale of its shorter decay height, and
  // ever more slowly above: panels four times as wide each time cover any height in a few steps
  // (eight-node rules on them agree with twice as many panels to better than 1e-9).
  Extended width = profile.Scale() / 2;
  Extended lowZ = zFrom;
  Extended lowU = Sqrt(zFrom - zBase);
  while (count_ < kMaxPanels) {
    Extended highZ = lowZ + width;
    const bool last = !(highZ < zTo) || count_ == kMaxPanels - 1;
    if (last) highZ = zTo;
    const Extended highU = Sqrt(highZ - zBase);
    panels_[static_cast<std::size_t>(count_++)] = {lowU, highU, total_};
    total_ = total_ + Integrate(lowU, highU);
    if (last) break;
    lowZ = highZ;
    lowU = highU;
    width = width * 4;
  }
}

Extended BeamBranch::Slope(Extended u) const {
  const Extended excess = profile_->Excess(zBase_ + u * u);
  // Only rounding at the turning point itself can leave the excess at or below zero; the
  // integrand there is finite, and one node of a few dozen is harmless to drop.
  if (!(excess > 0)) return 0;
  return profile_->C() * 2 * u / Sqrt(excess * (excess + profile_->C() * 2));
}

Extended BeamBranch::Integrate(Extended lowU, Extended highU) const {
  const Extended mid = (lowU + highU) / 2;
  const Extended half = (highU - lowU) / 2;
  Extended sum = 0;
  for (const QuadratureNode& node : GaussLegendreNodes())
    sum = sum + node.w * Slope(mid + half * node.x);
  return sum * half;
}

const BeamBranch::Panel& BeamBranch::PanelOf(Extended u) const {
  int i = 0;
  while (i + 1 < count_ && !(u < panels_[static_cast<std::size_t>(i)].highU)) ++i;
  return panels_[static_cast<std::size_t>(i)];
}

Extended BeamBranch::DistanceTo(Extended z) const {
  if (count_ == 0 || !(z > zFrom_)) return 0;
  if (!(z < zTo_)) return total_;
  const Extended u = Sqrt(z - zBase_);
  const Panel& p = PanelOf(u);
  return p.before + Integrate(p.lowU, u);
}

Extended BeamBranch::HeightAt(Extended x) const {
  if (count_ == 0 || !(x > 0)) return zFrom_;
  if (!(x < total_)) return zTo_;
  int i = 0;
  while (i + 1 < count_ && !(x < panels_[static_cast<std::size_t>(i + 1)].before)) ++i;
  const Panel& p = panels_[static_cast<std::size_t>(i)];
  // Newton's method in u, where the distance grows smoothly, kept inside the panel.
  Extended lo = p.lowU;
  Extended hi = p.highU;
  const Extended target = x - p.before;
  Extended u = (lo + hi) / 2;
  for (int step = 0; step < 100; ++step) {
    const Extended miss = Integrate(p.lowU, u) - target;
    if (miss == 0) break;
    if (miss < 0) {
      lo = u;
    } else {
      hi = u;
    }
    const Extended slope = Slope(u);
    Extended next = (lo + hi) / 2;
    if (slope > 0) {
      const Extended newton = u - miss / slope;
      if (newton == u) break;
      if (newton > lo && newton < hi) next = newton;
    }
    if (next == u || next == lo || next == hi) break;
    u = next;
  }
  return zBase_ + u * u;
}

}  // namespace caldeor
