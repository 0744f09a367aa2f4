#include "model/optical.h"

#include "model/extended.h"

namespace {

// 1 + 1e-14 as the nearest extended value, not the nearest double.
constexpr long double kGrazingFactor = 1.00000000000001L;

}  // namespace

double OpticalModel::RefractiveIndex(double T, double P) const {
  const ModelParameters& p = parameters_;
  return ToDouble((Extended(p.a) * P + Extended(p.b) * P * P) / T + 1);
}

double BeamCosine(double Teta) { return ToDouble(Cos(Teta) * kGrazingFactor); }

BeamOutcome DecideBeam(double nh, double CosK, double ns) {
  return Extended(nh) * CosK > ns ? BeamOutcome::Wall : BeamOutcome::Floor;
}

std::string OutcomeSentence(BeamOutcome outcome) {
  return std::string("Light Beam hits the ") + (outcome == BeamOutcome::Wall ? "wall" : "Floor");
}
