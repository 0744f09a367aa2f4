// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/run_acceptance.h"

#include "commands/rounding.h"

namespace caldeor {

double AcceptFlux(double JQ) {
  if (JQ < kFluxMin) JQ = kFluxMin;
  if (JQ > kFluxMax) JQ = kFluxMax;
  return JQ;
}

double AcceptHeight(double h) {
  if (h < kHeightMin) h = kHeightMin;
  if (h > kHeightMax) h = kHeightMax;
  return ToDouble(Quantize(h, kHeightSteps));
}

double AcceptPressure(double P, const ModelParameters& parameters) {
  if (P < parameters.Pmin) P = parameters.Pmin;
  if (P > parameters.Pmax) P = parameters.Pmax;
  return ToDouble(Quantize(P, kPressureSteps));
}

double AcceptAngle(double Teta) {
  if (Teta < kAngleMin) Teta = kAngleMin;
  if (Teta > kAngleMax) Teta = kAngleMax;
  return ToDouble(Quantize(Teta, kAngleSteps));
}

}  // namespace caldeor
