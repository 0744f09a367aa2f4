// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace caldeor {

// The refractivity n - 1 of moist air, from the Ciddor equation (P. E. Ciddor, "Refractive index
// of air: new equations for the visible and near infrared", Appl. Opt. 35, 1566-1573, 1996) or
// the modified Edlen equation (K. P. Birch and M. J. Downs, Metrologia 30, 155-162, 1993 and
// 31, 315-316, 1994, with the water term of the NIST Engineering Metrology Toolbox). The water
// vapour's mole fraction is CIPM-2007's (A. Picard et al., Metrologia 45, 149-155, 2008):
// x_v = f(p, t) h p_sv(t) / p at the air temperature t, or f(p, t_d) p_sv(t_d) / p at the dew or
// frost point t_d.
//   CiddorRefractivity({633, 20, 101325, 0, {}, {}, 450}) -> 2.71800e-4 (NIST: 1.000271800)
//
// At 450 umol/mol CO2 both equations are the toolbox's. NIST's modified Edlen equation takes no
// CO2: at another content, ours scales its standard air by Ciddor's factor 1 + 0.534e-6 (x - 450).

struct AirConditions {
  double wavelength = 633;           // vacuum wavelength, nm (300 ... 1700)
  double temperature = 20;           // air temperature, deg C (-40 ... 100)
  double pressure = 101325;          // Pa (10 000 ... 140 000)
  double humidity = 0;               // relative humidity, 0 ... 1 (over ice below 0 deg C)
  std::optional<double> dewPoint;    // deg C, over water (0 ... the air); sets the vapour instead
  std::optional<double> frostPoint;  // deg C, over ice (-40 ... 0 and the air); the same
  double co2 = 450;                  // CO2 mole fraction, umol/mol (0 ... 2000)
};

enum class RefractivityEquation { Ciddor, ModifiedEdlen };

// Conditions outside the equations' range, or air that cannot exist: what() names the input and
// its range, or the conditions.
class AirConditionsError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

double CiddorRefractivity(const AirConditions& air);
double EdlenRefractivity(const AirConditions& air);
double AirRefractivity(const AirConditions& air, RefractivityEquation equation);

// The saturation vapour pressure over water at 0 deg C and above (IAPWS-IF97, the saturation
// pressure of region 4), over ice below (the sublimation pressure of IAPWS 1993: W. Wagner,
// A. Saul and A. Pruss, J. Phys. Chem. Ref. Data 23, 515-527, 1994), Pa.
//   SaturationVapourPressure(20) -> 2339.3
double SaturationVapourPressure(double temperature);

// The partial pressure of water vapour, Pa: humidity times the saturation pressure at the air
// temperature, or the saturation pressure at the dew or frost point.
double VapourPressure(const AirConditions& air);

// The water vapour's mole fraction x_v, CIPM-2007's, with the enhancement factor
// f = 1.00062 + 3.14e-8 p/Pa + 5.6e-7 (t/deg C)^2 taken where the vapour saturates: at the dew
// or frost point when one is given, else at the air temperature.
double VapourMoleFraction(const AirConditions& air);

// The equations hold for a vapour mole fraction up to 0.2, as NIST's calculator warns.
inline constexpr double kMaxVapourMoleFraction = 0.2;

// The conditions as one phrase: "100 deg C, 10000 Pa and 100 % relative humidity".
std::string AirConditionsText(const AirConditions& air);

// Refuses conditions outside the ranges above, and air whose vapour mole fraction lies above
// kMaxVapourMoleFraction (or above 1, where the vapour's pressure exceeds the total).
void CheckAirConditions(const AirConditions& air);

}  // namespace caldeor
