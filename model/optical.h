// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "model/extended.h"
#include "model/parameters.h"

namespace caldeor {

// The air's refractive index over one parameter set (reads a and b at each call).
// With the defaults: RefractiveIndex(306.324, 1) -> 1 + 0.16493 / 306.324.
class OpticalModel {
 public:
  explicit OpticalModel(const ModelParameters& parameters) : parameters_(parameters) {}
  // The model reads the set at every call, so it must outlive the model: no temporaries.
  explicit OpticalModel(const ModelParameters&&) = delete;

  // ((a P) + (b P) P) / T + 1 for T in K and P in atm.
  double RefractiveIndex(double T, double P) const;

 private:
  const ModelParameters& parameters_;
};

// 1 + 1e-14 as the nearest extended value: the factor of CosK, kept for the study's critical
// angle, which must solve the verdict's own equation.
const Extended& GrazingFactor();

// cos(Teta) times 1 + 1e-14, rounded to double: BeamCosine(0) -> 1.00000000000001.
// The factor makes a beam that would graze the floor exactly count as bent back to the wall.
double BeamCosine(double Teta);

enum class BeamOutcome { Wall, Floor };

// Wall when nh * CosK, kept extended, exceeds ns; Floor otherwise.
BeamOutcome DecideBeam(double nh, double CosK, double ns);

// "Light Beam hits the wall" or "Light Beam hits the Floor".
std::string OutcomeSentence(BeamOutcome outcome);

}  // namespace caldeor
