// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The units an explorer takes an input in, beside the Run's own (rad, atm, K). A number typed
// in another unit is converted to the Run's unit first, in extended precision and rounded once
// to a double, and the Run's rules then apply to that value as to any other:
//   RunUnitValue(2, "mrad") -> 0.002;  RunUnitValue(1013.25, "hPa") -> 1;
//   RunUnitValue(20, "°C") -> 293.15;  UnitValue(0.002, "mrad") -> 2.
// The degree is 180/pi with pi and the quotient each rounded to 64 bits, as a long double
// computes it on x86.
#include <span>
#include <string_view>

struct InputUnit {
  std::string_view quantity;  // "angle", "pressure", "temperature"
  std::string_view name;      // "mrad"
  int decimals;               // shown after the point: the Run's step in this unit, no finer
};

// Each quantity's units, the Run's own first.
std::span<const InputUnit> InputUnits();

// A number in unit as a value in the Run's unit; std::invalid_argument for a unit not above,
// and the arithmetic's failures for a number beyond the doubles.
double RunUnitValue(double number, std::string_view unit);

// A value in the Run's unit written in unit, rounded once to a double.
double UnitValue(double value, std::string_view unit);
