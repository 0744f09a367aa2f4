// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/index_profile.h"

namespace {

Extended Magnitude(Extended x) { return x < 0 ? -x : x; }

}  // namespace

IndexProfile::IndexProfile(const ModelParameters& p, double P, double z0, Extended C)
    : T0_(p.T0),
      hAa_(p.hAa),
      hDa_(p.hDa),
      hAb_(p.hAb),
      hDb_(p.hDb),
      z0_(z0),
      // The Run's own order: (a P) + (b P) P.
      A_(Extended(p.a) * P + Extended(p.b) * P * P),
      C_(C),
      CMinusOne_(C - 1),
      scale_(Magnitude(hDa_) < Magnitude(hDb_) ? Magnitude(hDa_) : Magnitude(hDb_)) {}

Extended IndexProfile::Temperature(Extended z) const {
  // The terms in AirTemperature's order, so at a stored height the value is the one it rounds.
  const Extended s = z + z0_;
  const Extended first = hAa_ * Exp(-s / hDa_);
  const Extended partial = first + T0_;
  return partial + hAb_ * Exp(-s / hDb_);
}

Extended IndexProfile::Excess(Extended z) const { return A_ / Temperature(z) - CMinusOne_; }

IndexProfile::Sample IndexProfile::At(Extended z) const {
  const Extended s = z + z0_;
  const Extended first = hAa_ * Exp(-s / hDa_);
  const Extended second = hAb_ * Exp(-s / hDb_);
  const Extended T = first + T0_ + second;
  const Extended dTdz = -(first / hDa_) - second / hDb_;
  const Extended ratio = A_ / T;
  return {ratio - CMinusOne_, -(ratio * dTdz) / T, ratio + 1};
}

Extended IndexProfile::ExcessAloft() const { return A_ / T0_ - CMinusOne_; }
