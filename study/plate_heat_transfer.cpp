// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/plate_heat_transfer.h"

#include <cmath>
#include <cstdio>

#include "study/celsius.h"

namespace caldeor {

namespace {

constexpr double kGravity = 9.80665;                 // m/s^2
constexpr double kStefanBoltzmann = 5.670374419e-8;  // W/(m^2 K^4)
constexpr double kGasConstant = 8.314462618;         // J/(mol K)
constexpr double kAirMolarMass = 0.0289647;          // kg/mol, dry air
constexpr double kSpecificHeat = 1007;               // J/(kg K), air near room temperature
// Sutherland's constants for air: the viscosity's of the U.S. Standard Atmosphere (1976), the
// conductivity's of White's table 1-3, both at the reference temperature 0 deg C.
constexpr double kSutherlandT0 = kZeroCelsius;
constexpr double kViscosity0 = 1.716e-5, kViscosityS = 110.4;    // Pa s, K
constexpr double kConductivity0 = 0.0241, kConductivityS = 194;  // W/(m K), K

double Sutherland(double value0, double S, double T) {
  return value0 * std::pow(T / kSutherlandT0, 1.5) * (kSutherlandT0 + S) / (T + S);
}

}  // namespace

AirProperties AirPropertiesAt(double T, double pressure) {
  const double mu = Sutherland(kViscosity0, kViscosityS, T);
  const double rho = pressure * kAirMolarMass / (kGasConstant * T);
  AirProperties air;
  air.k = Sutherland(kConductivity0, kConductivityS, T);
  air.nu = mu / rho;
  air.Pr = mu * kSpecificHeat / air.k;
  air.beta = 1 / T;
  return air;
}

double UpwardPlateNusselt(double Ra) {
  return Ra <= 1e7 ? 0.54 * std::pow(Ra, 0.25) : 0.15 * std::cbrt(Ra);
}

void CheckCorrelationRange(double Ra) {
  if (!(Ra >= 1e4 && Ra <= 1e11)) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the Rayleigh number %.3g lies outside the correlations' range 1e4 ... 1e11", Ra);
    throw HeatTransferError(text);
  }
}

double UpwardPlateCoefficient(const AirProperties& air, double dT, double L, double* Ra) {
  const double rayleigh = kGravity * air.beta * dT * L * L * L / (air.nu * air.nu) * air.Pr;
  if (Ra) *Ra = rayleigh;
  return air.k / L * UpwardPlateNusselt(rayleigh);
}

HeatTransferCalibration CalibrateHeatTransfer(const FloorHeating& floor) {
  if (!(floor.length > 0 && floor.width > 0))
    throw HeatTransferError("the floor needs a size above 0 m");
  if (!(floor.emissivity >= 0 && floor.emissivity <= 1)) {
    throw HeatTransferError("the emissivity must lie between 0 and 1");
  }
  if (!(floor.airTemperature >= 200 && floor.airTemperature <= 400)) {
    throw HeatTransferError("the air temperature must lie between 200 and 400 K");
  }
  if (!(floor.pressure >= 10000 && floor.pressure <= 200000)) {
    throw HeatTransferError("the pressure must lie between 10 000 and 200 000 Pa");
  }
  if (!(floor.flux > 0 && floor.flux <= 1e5)) {
    throw HeatTransferError("the flux must lie above 0 and at most 100 000 W/m^2");
  }
  const double T0 = floor.airTemperature;
  const double L = floor.length * floor.width / (2 * (floor.length + floor.width));
  // Convection with the film's properties, the Rayleigh number checked at the end.
  const auto convective = [&](double Ts, double* Ra) {
    return UpwardPlateCoefficient(AirPropertiesAt((Ts + T0) / 2, floor.pressure), Ts - T0, L, Ra);
  };
  const auto lost = [&](double Ts) {
    return convective(Ts, nullptr) * (Ts - T0) +
           floor.emissivity * kStefanBoltzmann * (std::pow(Ts, 4) - std::pow(T0, 4));
  };
  // The loss grows with Ts: bracket the flux and bisect to the last bit.
  double lo = T0, hi = T0 + 1;
  while (lost(hi) < floor.flux) {
    hi = T0 + 2 * (hi - T0);
    if (hi > 5000) throw HeatTransferError("no surface temperature below 5000 K carries the flux");
  }
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double mid = (lo + hi) / 2;
    (lost(mid) < floor.flux ? lo : hi) = mid;
  }
  HeatTransferCalibration result;
  result.Ts = (lo + hi) / 2;
  result.L = L;
  result.convective = convective(result.Ts, &result.Ra);
  CheckCorrelationRange(result.Ra);
  result.radiatedFlux =
      floor.emissivity * kStefanBoltzmann * (std::pow(result.Ts, 4) - std::pow(T0, 4));
  result.alpha = floor.flux / (result.Ts - T0);
  return result;
}

}  // namespace caldeor
