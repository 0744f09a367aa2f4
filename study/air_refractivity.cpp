// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/air_refractivity.h"

#include <cmath>

#include "study/celsius.h"
#include "study/printf_text.h"

namespace caldeor {

namespace {

void Require(bool inside, const char* what) {
  if (!inside) throw AirConditionsError(what);
}

// The enhancement factor of water vapour in air (CIPM-2007, A1.3), t in deg C.
double EnhancementFactor(double pressure, double t) {
  return 1.00062 + 3.14e-8 * pressure + 5.6e-7 * t * t;
}

// The compressibility of moist air (BIPM 1981/91, as Ciddor gives it), T in K, xw the mole
// fraction of water vapour.
double Compressibility(double p, double T, double xw) {
  constexpr double a0 = 1.58123e-6, a1 = -2.9331e-8, a2 = 1.1043e-10;
  constexpr double b0 = 5.707e-6, b1 = -2.051e-8;
  constexpr double c0 = 1.9898e-4, c1 = -2.376e-6;
  constexpr double d = 1.83e-11, e = -0.765e-8;
  const double t = CelsiusFromKelvin(T);
  const double pt = p / T;
  return 1 - pt * (a0 + a1 * t + a2 * t * t + (b0 + b1 * t) * xw + (c0 + c1 * t) * xw * xw) +
         pt * pt * (d + e * xw * xw);
}

// Where the vapour saturates, deg C: the dew or frost point, or the air itself.
double SaturationTemperature(const AirConditions& air) {
  if (air.dewPoint) return *air.dewPoint;
  if (air.frostPoint) return *air.frostPoint;
  return air.temperature;
}

}  // namespace

std::string AirConditionsText(const AirConditions& air) {
  const std::string vapour = air.dewPoint ? PrintfText("a dew point of %g deg C", *air.dewPoint)
                             : air.frostPoint
                                 ? PrintfText("a frost point of %g deg C", *air.frostPoint)
                                 : PrintfText("%g %% relative humidity", air.humidity * 100);
  return PrintfText("%g deg C, %g Pa and ", air.temperature, air.pressure) + vapour;
}

void CheckAirConditions(const AirConditions& air) {
  Require(air.wavelength >= 300 && air.wavelength <= 1700,
          "the wavelength must lie between 300 and 1700 nm");
  Require(air.temperature >= -40 && air.temperature <= 100,
          "the air temperature must lie between -40 and 100 deg C");
  Require(air.pressure >= 10000 && air.pressure <= 140000,
          "the pressure must lie between 10 000 and 140 000 Pa");
  Require(air.humidity >= 0 && air.humidity <= 1,
          "the relative humidity must lie between 0 and 100 %");
  Require(!(air.dewPoint && air.frostPoint), "give the dew point or the frost point, not both");
  if (air.dewPoint) {
    Require(
        !(*air.dewPoint < 0),
        "a dew point below 0 deg C lies over ice: give it as the frost point (-40 ... 0 deg C)");
    Require(*air.dewPoint >= 0 && *air.dewPoint <= air.temperature,
            "the dew point must lie between 0 deg C and the air temperature");
  }
  if (air.frostPoint) {
    Require(*air.frostPoint >= -40 && *air.frostPoint <= 0 && *air.frostPoint <= air.temperature,
            "the frost point must lie between -40 and 0 deg C, and not above the air temperature");
  }
  Require(air.co2 >= 0 && air.co2 <= 2000, "the CO2 content must lie between 0 and 2000 umol/mol");
  const double xv = VapourMoleFraction(air);
  if (xv > 1) {
    throw AirConditionsError(
        "no such air: at " + AirConditionsText(air) +
        PrintfText(" the water vapour's partial pressure %.6g Pa, with its enhancement factor, "
                   "would exceed the total: a mole fraction of %.3g",
                   VapourPressure(air), xv));
  }
  if (xv > kMaxVapourMoleFraction) {
    throw AirConditionsError(
        PrintfText("the water vapour's mole fraction %.3g at ", xv) + AirConditionsText(air) +
        PrintfText(
            " lies above %g, where the equations no longer hold (as NIST's calculator warns)",
            kMaxVapourMoleFraction));
  }
}

double SaturationVapourPressure(double temperature) {
  const double T = KelvinFromCelsius(temperature);
  if (temperature >= 0) {
    // IAPWS-IF97, the saturation-pressure equation of region 4.
    constexpr double K1 = 1.16705214528e3, K2 = -7.24213167032e5, K3 = -1.70738469401e1,
                     K4 = 1.20208247025e4, K5 = -3.23255503223e6, K6 = 1.49151086135e1,
                     K7 = -4.82326573616e3, K8 = 4.05113405421e5, K9 = -2.38555575678e-1,
                     K10 = 6.50175348448e2;
    const double omega = T + K9 / (T - K10);
    const double A = omega * omega + K1 * omega + K2;
    const double B = K3 * omega * omega + K4 * omega + K5;
    const double C = K6 * omega * omega + K7 * omega + K8;
    const double X = -B + std::sqrt(B * B - 4 * A * C);
    return 1e6 * std::pow(2 * C / X, 4);
  }
  // Sublimation over ice, the 1993 equation (its triple point 273.16 K, 611.657 Pa).
  constexpr double A1 = -13.928169, A2 = 34.7078238;
  const double theta = T / 273.16;
  const double Y = A1 * (1 - std::pow(theta, -1.5)) + A2 * (1 - std::pow(theta, -1.25));
  return 611.657 * std::exp(Y);
}

double VapourPressure(const AirConditions& air) {
  if (air.dewPoint || air.frostPoint) return SaturationVapourPressure(SaturationTemperature(air));
  return air.humidity * SaturationVapourPressure(air.temperature);
}

double VapourMoleFraction(const AirConditions& air) {
  return EnhancementFactor(air.pressure, SaturationTemperature(air)) * VapourPressure(air) /
         air.pressure;
}

double CiddorRefractivity(const AirConditions& air) {
  CheckAirConditions(air);
  constexpr double w0 = 295.235, w1 = 2.6422, w2 = -0.032380, w3 = 0.004028;  // um^-2 ...
  constexpr double k0 = 238.0185, k1 = 5792105, k2 = 57.362, k3 = 167917;     // um^-2
  constexpr double R = 8.314510;   // J/(mol K), as Ciddor used it
  constexpr double Mw = 0.018015;  // kg/mol
  const double S = 1 / ((air.wavelength / 1000) * (air.wavelength / 1000));  // um^-2
  const double T = KelvinFromCelsius(air.temperature);
  const double p = air.pressure;

  // Standard air (15 deg C, 101325 Pa, dry, 450 umol/mol CO2), then at the given CO2.
  const double ras = 1e-8 * (k1 / (k0 - S) + k3 / (k2 - S));
  const double raxs = ras * (1 + 0.534e-6 * (air.co2 - 450));
  // Standard water vapour (20 deg C, 1333 Pa).
  const double rvs = 1.022e-8 * (w0 + w1 * S + w2 * S * S + w3 * S * S * S);
  const double Ma = 1e-3 * (28.9635 + 12.011e-6 * (air.co2 - 400));  // kg/mol

  const double xv = VapourMoleFraction(air);
  const double Za = Compressibility(101325, 288.15, 0);
  const double Zw = Compressibility(1333, 293.15, 1);
  const double rhoAxs = 101325 * Ma / (Za * R * 288.15);
  const double rhoVs = 1333 * Mw / (Zw * R * 293.15);
  const double Z = Compressibility(p, T, xv);
  const double rhoA = p * Ma * (1 - xv) / (Z * R * T);
  const double rhoV = p * Mw * xv / (Z * R * T);
  return (rhoA / rhoAxs) * raxs + (rhoV / rhoVs) * rvs;
}

double EdlenRefractivity(const AirConditions& air) {
  CheckAirConditions(air);
  constexpr double A = 8342.54, B = 2406147, C = 15998, D = 96095.43, E = 0.601, F = 0.00972,
                   G = 0.003661;
  const double S = 1 / ((air.wavelength / 1000) * (air.wavelength / 1000));  // um^-2
  const double t = air.temperature;
  const double T = KelvinFromCelsius(t);
  const double p = air.pressure;
  // The equation's standard air holds 450 umol/mol CO2, and NIST's form takes no other; another
  // content scales it by Ciddor's factor.
  const double ns = 1e-8 * (A + B / (130 - S) + C / (38.9 - S)) * (1 + 0.534e-6 * (air.co2 - 450));
  const double X = (1 + 1e-8 * (E - F * t) * p) / (1 + G * t);
  const double ntp = p * ns * X / D;
  return ntp - 292.75 / T * (3.7345 - 0.0401 * S) * VapourPressure(air) * 1e-10;
}

double AirRefractivity(const AirConditions& air, RefractivityEquation equation) {
  return equation == RefractivityEquation::Ciddor ? CiddorRefractivity(air)
                                                  : EdlenRefractivity(air);
}

}  // namespace caldeor
