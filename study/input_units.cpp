// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/input_units.h"

#include <stdexcept>
#include <string>

#include "model/extended.h"
#include "study/celsius.h"

namespace caldeor {

namespace {

// pi to 64 bits, rounded to nearest: 0xC90FDAA22168C234C4C6... x 2^-62 rounds up.
Extended Pi() { return Extended::Scaled(0xC90FDAA22168C235U, -62); }

// How many of unit make one of the Run's, for the units that scale.
Extended PerValue(std::string_view unit) {
  if (unit == "rad" || unit == "atm") return 1;
  if (unit == "mrad") return 1000;
  if (unit == "deg" || unit == "\u00b0") return Extended(180) / Pi();
  // 1013.25 and 101325 are doubles exactly.
  if (unit == "hPa") return 1013.25;
  if (unit == "Pa") return 101325;
  throw std::invalid_argument("no unit " + std::string(unit));
}

}  // namespace

double RunUnitValue(double number, std::string_view unit) {
  if (unit == "K") return number;
  if (unit == "\u00b0C") return KelvinFromCelsius(number);
  return ToDouble(Extended(number) / PerValue(unit));
}

double UnitValue(double value, std::string_view unit) {
  if (unit == "K") return value;
  if (unit == "\u00b0C") return CelsiusFromKelvin(value);
  return ToDouble(Extended(value) * PerValue(unit));
}

}  // namespace caldeor
