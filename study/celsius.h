// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace caldeor {

// The Celsius scale's zero in kelvin, for every helper and front end that takes or shows
// degrees Celsius: KelvinFromCelsius(20) -> 293.15 K, CelsiusFromKelvin(293.15) -> 20 deg C.
inline constexpr double kZeroCelsius = 273.15;  // K

constexpr double KelvinFromCelsius(double t) { return t + kZeroCelsius; }
constexpr double CelsiusFromKelvin(double T) { return T - kZeroCelsius; }

}  // namespace caldeor
