// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/index_profile.h"

namespace caldeor {

namespace {

// Evaluates a refractive index along the height, less the invariant C, with its derivatives, for
// the air or for one of two closed forms. Construction fixes the form and its coefficients; the
// evaluations then branch on form_, and the air case leaves the switch for the code after it. C is
// taken off the constant part of the index first, so a small excess is not lost between two values
// near 1.
Extended Magnitude(Extended x) { return x < 0 ? -x : x; }

}  // namespace

// scale_ is computed from hDa_ and hDb_, so it must stay declared after them: members are
// initialised in the order of their declaration.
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

IndexProfile::IndexProfile(Form form, Extended first, Extended second, Extended scale, Extended C)
    : form_(form),
      first_(first),
      second_(second),
      C_(C),
      CMinusOne_(C - 1),
      scale_(Magnitude(scale)) {}

IndexProfile IndexProfile::Exponential(Extended nAloft, Extended depth, Extended decay,
                                       Extended C) {
  IndexProfile profile(Form::Exponential, nAloft, depth, decay, C);
  // The constructor keeps only the magnitude of decay, in scale_; the exponent divides by decay
  // with its sign, and hDa_ would otherwise stay at 1.
  profile.hDa_ = decay;
  return profile;
}

IndexProfile IndexProfile::Linear(Extended nFloor, Extended gradient, Extended scale, Extended C) {
  return {Form::Linear, nFloor, gradient, scale, C};
}

Extended IndexProfile::Temperature(Extended z) const {
  // The terms in AirTemperature's order, so at a stored height the value is the one it rounds.
  const Extended s = z + z0_;
  const Extended first = hAa_ * Exp(-s / hDa_);
  const Extended partial = first + T0_;
  return partial + hAb_ * Exp(-s / hDb_);
}

Extended IndexProfile::Excess(Extended z) const {
  switch (form_) {
    case Form::Exponential:
      return (first_ - C_) - second_ * Exp(-z / hDa_);
    case Form::Linear:
      return (first_ - C_) + second_ * z;
    case Form::Air:
      break;
  }
  return A_ / Temperature(z) - CMinusOne_;
}

IndexProfile::Sample IndexProfile::At(Extended z) const {
  if (form_ != Form::Air) {
    const Bend b = BendAt(z);
    return {b.excess, b.slope, b.index};
  }
  const Extended s = z + z0_;
  const Extended first = hAa_ * Exp(-s / hDa_);
  const Extended second = hAb_ * Exp(-s / hDb_);
  const Extended T = first + T0_ + second;
  const Extended dTdz = -(first / hDa_) - second / hDb_;
  const Extended ratio = A_ / T;
  // Where the air cools with height, the index rises: A / T = 0.0003, T = 300 K and dT/dz = -10
  // K/m give a slope of 0.0003 * 10 / 300 = 1e-5 per metre.
  return {ratio - CMinusOne_, -(ratio * dTdz) / T, ratio + 1};
}

IndexProfile::Bend IndexProfile::BendAt(Extended z) const {
  switch (form_) {
    case Form::Exponential: {
      const Extended e = second_ * Exp(-z / hDa_);
      // Each derivative of e brings a factor -1 / decay, and e enters the index with a minus:
      // hence +e / decay, then -e / decay^2.
      return {(first_ - C_) - e, first_ - e, e / hDa_, -(e / hDa_) / hDa_};
    }
    case Form::Linear:
      return {(first_ - C_) + second_ * z, first_ + second_ * z, second_, Extended(0)};
    case Form::Air:
      break;
  }
  const Extended s = z + z0_;
  const Extended first = hAa_ * Exp(-s / hDa_);
  const Extended second = hAb_ * Exp(-s / hDb_);
  const Extended T = first + T0_ + second;
  const Extended dT = -(first / hDa_) - second / hDb_;
  const Extended d2T = first / hDa_ / hDa_ + second / hDb_ / hDb_;
  const Extended ratio = A_ / T;
  // n = 1 + A / T: n' = -A T' / T^2 and n'' = A (2 T'^2 / T - T'') / T^2.
  const Extended slope = -(ratio * dT) / T;
  const Extended curvature = ratio * (dT * dT * 2 / T - d2T) / T;
  return {ratio - CMinusOne_, ratio + 1, slope, curvature};
}

Extended IndexProfile::ExcessAloft() const {
  switch (form_) {
    case Form::Exponential:
      return first_ - C_;
    // Only the sign of this result has a meaning, not its size.
    case Form::Linear:
      // Without end: the excess grows (or falls) for ever.
      return second_ > 0 ? Extended(1) : Extended(-1);
    case Form::Air:
      break;
  }
  return A_ / T0_ - CMinusOne_;
}

}  // namespace caldeor
