// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace caldeor {

// The units besides the Run's own (rad, atm) in which an angle or a pressure may be given. A
// value in another unit is converted to the Run's unit first, in extended precision and rounded
// once to double, and the Run's rules then apply to that value as to any other:
//   FromUnit(2, kAngleUnits[1]) -> 0.002 (2 mrad);  FromUnit(1013.25, kPressureUnits[1]) -> 1.
struct InputUnit {
  std::string_view name;    // as a program's option takes it: "mrad", "deg", "hPa"
  std::string_view symbol;  // as a screen shows it: "mrad", "°", "hPa"
  long double perValue;     // how many of this unit make one of the Run's: 1000 for mrad
  int decimals;             // the Run's step (1E-5 rad, 0.01 atm) shown in this unit, no finer
};

inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
inline constexpr long double kPascalsPerAtmosphere = 101325;

// The Run's own unit first, with perValue 1.
inline constexpr InputUnit kAngleUnits[] = {
    {"rad", "rad", 1, 5}, {"mrad", "mrad", 1000, 2}, {"deg", "\u00b0", 180 / kPi, 6}};
inline constexpr InputUnit kPressureUnits[] = {{"atm", "atm", 1, 2},
                                               {"hPa", "hPa", kPascalsPerAtmosphere / 100, 4},
                                               {"Pa", "Pa", kPascalsPerAtmosphere, 2}};

// A value given in a unit of perValue per Run's unit, in the Run's unit.
inline double FromUnit(long double value, long double perValue) {
  return static_cast<double>(value / perValue);
}
inline double FromUnit(long double value, const InputUnit& unit) {
  return FromUnit(value, unit.perValue);
}

// The same conversions on every platform, in the study's extended type rather than the long
// double (which is binary128 in WebAssembly, where the web's core runs): a number in a unit,
// by its name or its symbol, as a value in the Run's unit, and back. Where long double is the
// x87 type they equal FromUnit bit for bit. Temperatures too: "K" and "°C" (study/celsius.h).
//   RunUnitValue(2, "mrad") -> 0.002;  RunUnitValue(20, "°C") -> 293.15;
//   UnitValue(0.002, "deg") -> 0.11459155902616465.
// std::invalid_argument for a unit not above, the arithmetic's failures for a number beyond
// the doubles.
double RunUnitValue(double number, std::string_view unit);
double UnitValue(double value, std::string_view unit);

}  // namespace caldeor
