// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/run_acceptance.h"

#include "commands/rounding.h"

namespace {

constexpr double kHeightMin = 0.001;         // m
constexpr double kHeightMax = 2;             // m
constexpr double kAngleMax = 0.05;           // rad
constexpr int64_t kHeightSteps = 1000;   // per m
constexpr int64_t kPressureSteps = 100;  // per atm
constexpr int64_t kAngleSteps = 100000;  // per rad

}  // namespace

double AcceptFlux(double JQ) {
  if (JQ < 0) JQ = 0;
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
  if (Teta < 0) Teta = 0;
  if (Teta > kAngleMax) Teta = kAngleMax;
  return ToDouble(Quantize(Teta, kAngleSteps));
}
