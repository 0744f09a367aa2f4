// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended.h"
#include "model/parameters.h"

namespace caldeor {

// The air's refractive index along the height z above the floor, for one run's pressure P and
// profile offset z0, measured against a beam's invariant C = n cos(angle): the excess
// n(z) - C = A / T(z) - (C - 1) with A = a P + b P^2, formed in extended precision so that no
// difference of two rounded indices is ever taken. T(z) is the air temperature a Run computes,
// AirTemperature(z, z0), before its rounding to double.
//   IndexProfile(defaults, 1, ProfileOffset(0), 1).Excess(0.5) -> 0.1649.../306.324
// The parameter values are copied, so a profile outlives the set it was made from.
class IndexProfile {
 public:
  IndexProfile(const ModelParameters& parameters, double P, double z0, Extended C);

  // Profiles given in closed form, for checking the ray integrals against exact distances:
  // n = nAloft - depth e^(-z / decay) (decay in m), and n = nFloor + gradient z (gradient in
  // 1/m, over the length scale `scale` in m on which the integrals' panels start).
  static IndexProfile Exponential(Extended nAloft, Extended depth, Extended decay, Extended C);
  static IndexProfile Linear(Extended nFloor, Extended gradient, Extended scale, Extended C);

  struct Sample {
    Extended excess;  // n(z) - C
    Extended slope;   // dn/dz, 1/m
    Extended index;   // n(z)
  };

  Extended Temperature(Extended z) const;  // K
  Extended Excess(Extended z) const;
  Sample At(Extended z) const;

  // The index with its first two derivatives, for the rays' sensitivity to their angle.
  struct Bend {
    Extended excess;     // n(z) - C
    Extended index;      // n(z)
    Extended slope;      // dn/dz, 1/m
    Extended curvature;  // d2n/dz2, 1/m^2
  };
  Bend BendAt(Extended z) const;

  // The excess high above the floor, where both exponentials have died out: A / T0 - (C - 1).
  Extended ExcessAloft() const;

  Extended C() const { return C_; }
  // The shorter decay height, in m: the scale on which the index changes fastest.
  Extended Scale() const { return scale_; }

 private:
  enum class Form { Air, Exponential, Linear };
  // A closed form's profile: its two coefficients and its length scale, in m.
  IndexProfile(Form form, Extended first, Extended second, Extended scale, Extended C);

  Form form_ = Form::Air;
  Extended first_ = 0, second_ = 0;  // closed forms: (nAloft, depth) or (nFloor, gradient)
  Extended T0_ = 0, hAa_ = 0, hDa_ = 1, hAb_ = 0, hDb_ = 1, z0_ = 0;
  Extended A_ = 0;
  Extended C_ = 0, CMinusOne_ = 0;
  Extended scale_ = 0;
};

}  // namespace caldeor
