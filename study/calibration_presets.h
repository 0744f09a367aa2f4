// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "study/air_refractivity.h"
#include "study/parameter_file.h"
#include "study/plate_heat_transfer.h"

namespace caldeor {

// Parameters drawn from the physics of air, and named presets made from them, each with its
// source. Refractivity: a = (n - 1) T / P at the chosen conditions (T in K, P in atm), b = 0,
// so that the model's n - 1 = (a P + b P^2) / T is the equation's value there. Heat transfer:
// T0 the far air and alpha the effective JQ / (Ts - T0) at the chosen flux.

struct RefractivityCalibration {
  double a = 0;             // K/atm
  double refractivity = 0;  // n - 1 at the conditions
  std::string source;       // the equation and the conditions, one sentence
};
RefractivityCalibration CalibrateRefractivity(const AirConditions& air,
                                              RefractivityEquation equation);

// One sentence naming the heat transfer calibration's correlations, conditions and limits:
// the model's alpha is constant, so it holds near the chosen flux.
std::string HeatTransferSource(const FloorHeating& floor, const HeatTransferCalibration& result);

// What a preset sets: some parameters and, for a scene, the inputs (flux, height, pressure,
// angle, wall), as a parameter file holds them.
struct CalibrationPreset {
  std::string name;                                        // "Dry air, 633 nm"
  std::string source;                                      // where its values come from
  std::map<std::string, double> parameters;                // "a" -> 0.0797...
  std::map<std::string, std::string, std::less<>> inputs;  // scenes only
};

// Every preset, the one catalog of the command line, the explorer and the Python module:
// "Window defaults", "Dry air, 633 nm", "Laboratory air, 633 nm, 50 % RH", "Laser over a hot
// plate, wall at 10 m", "Road in summer sun" computed from the helpers, and "Dry air" (a = 0.08
// K/atm, b = 0), the calibration panel's button.
const std::vector<CalibrationPreset>& CalibrationPresets();
const CalibrationPreset* FindPreset(std::string_view name);
inline constexpr std::string_view kDryAirPreset = "Dry air";

// "unknown preset 'Moon'; the presets are Window defaults; Dry air, 633 nm; ...", for a name that
// FindPreset does not know.
std::string UnknownPresetMessage(std::string_view name);

// The set with the preset's parameters and inputs in place; the rest of the set stays.
ParameterFile ApplyPreset(const CalibrationPreset& preset, ParameterFile set);

}  // namespace caldeor
