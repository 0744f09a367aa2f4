// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/optical.h"

#include "model/extended.h"

namespace caldeor {

// Not the nearest double: (1 + 1e-14) x 2^63 = 9223372036854868041.7..., so the significand is
// 0x800000000001684A with the exponent -63.
const Extended& GrazingFactor() {
  static const Extended factor = Extended::Scaled(0x800000000001684Au, -63);
  return factor;
}

double OpticalModel::RefractiveIndex(double T, double P) const {
  const ModelParameters& p = parameters_;
  return ToDouble((Extended(p.a) * P + Extended(p.b) * P * P) / T + 1);
}

double BeamCosine(double Teta) { return ToDouble(Cos(Teta) * GrazingFactor()); }

BeamOutcome DecideBeam(double nh, double CosK, double ns) {
  return Extended(nh) * CosK > ns ? BeamOutcome::Wall : BeamOutcome::Floor;
}

std::string OutcomeSentence(BeamOutcome outcome) {
  return std::string("Light Beam hits the ") + (outcome == BeamOutcome::Wall ? "wall" : "Floor");
}

}  // namespace caldeor
