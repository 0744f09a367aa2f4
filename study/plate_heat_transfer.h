// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace caldeor {

// The heat a floor heated from below gives to still air above it: free convection from a hot
// horizontal plate facing up, Nu = 0.54 Ra^(1/4) for Ra 1e4 ... 1e7 and 0.15 Ra^(1/3) for
// 1e7 ... 1e11 with L = area / perimeter (the correlations of McAdams and Lloyd & Moran, as the
// heat transfer textbooks give them), and radiation eps sigma (Ts^4 - Tinf^4) to surroundings at
// the temperature of the far air.
//   CalibrateHeatTransfer({0.2, 0.15, 0.8, 293.15, 101325, 266.67}).Ts -> about 315.6 K

// Air at one temperature and pressure: the ideal gas, a constant specific heat, and
// Sutherland's laws, mu = 1.716e-5 Pa s (T / 273.15 K)^1.5 (273.15 K + 110.4 K) / (T + 110.4 K)
// (S = 110.4 K of the U.S. Standard Atmosphere, 1976, whose 1.458e-6 kg/(m s K^1/2) gives
// 1.716e-5 Pa s at 273.15 K) and k = 0.0241 W/(m K) (T / 273.15 K)^1.5 (273.15 K + 194 K) /
// (T + 194 K) (the constants of F. M. White, Viscous Fluid Flow, table 1-3, taken at 273.15 K
// rather than his 273 K).
struct AirProperties {
  double k = 0;     // thermal conductivity, W/(m K)
  double nu = 0;    // kinematic viscosity, m^2/s
  double Pr = 0;    // Prandtl number
  double beta = 0;  // expansion coefficient, 1/K (1/T of an ideal gas)
};
AirProperties AirPropertiesAt(double T, double pressure);  // K, Pa

// The Nusselt number of the upper face of a hot plate by the correlation's two branches, without
// a check of its range (the solver passes through Rayleigh numbers outside it).
double UpwardPlateNusselt(double Ra);

// HeatTransferError for a Rayleigh number outside the correlations' range 1e4 ... 1e11.
void CheckCorrelationRange(double Ra);

// The convective coefficient h (W/(m^2 K)) for a temperature difference dT (K) across air of
// the given properties over a plate of characteristic length L (m), Nu k / L at the Rayleigh
// number g beta dT L^3 Pr / nu^2, to which Ra is set; the range is not checked. The calibration
// below solves with this very function.
double UpwardPlateCoefficient(const AirProperties& air, double dT, double L, double* Ra = nullptr);

struct FloorHeating {
  double length = 0;          // m
  double width = 0;           // m
  double emissivity = 0;      // 0 ... 1
  double airTemperature = 0;  // the air far away and the surroundings, K
  double pressure = 101325;   // Pa
  double flux = 0;            // heat flux into the floor, W/m^2
};

struct HeatTransferCalibration {
  double Ts = 0;            // surface temperature at the flux, K
  double alpha = 0;         // effective coefficient JQ / (Ts - T0), W/(m^2 K)
  double convective = 0;    // h, W/(m^2 K)
  double radiatedFlux = 0;  // W/m^2
  double Ra = 0;
  double L = 0;  // m
};

// Inputs out of range, or a Rayleigh number at the solution outside the correlations.
class HeatTransferError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Solves flux = h (Ts - T0) + eps sigma (Ts^4 - T0^4) for Ts, the film properties taken at
// (Ts + T0) / 2. The model's alpha is a constant, so its effective value holds near this flux.
HeatTransferCalibration CalibrateHeatTransfer(const FloorHeating& floor);

}  // namespace caldeor
