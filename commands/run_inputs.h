// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace caldeor {

// The Run's four inputs: the range a Run forces each into, the step it rounds to, and the
// text its box starts with, which a study also takes for an input it is not given.
//   height: 0.001 ... 2 m to the millimetre (kHeightSteps = 1000 per m), starting at "1".
// The pressure's range is Pmin ... Pmax of the parameter set.

inline constexpr double kFluxMin = 0;        // W/m^2
inline constexpr double kFluxMax = 1000;     // W/m^2; the flux is not rounded to a step
inline constexpr double kHeightMin = 0.001;  // m
inline constexpr double kHeightMax = 2;      // m
inline constexpr double kAngleMin = 0;       // rad
inline constexpr double kAngleMax = 0.05;    // rad

inline constexpr int64_t kHeightSteps = 1000;   // per m
inline constexpr int64_t kPressureSteps = 100;  // per atm
inline constexpr int64_t kAngleSteps = 100000;  // per rad

// A box's first text and the double a Run reads from it.
struct StartValue {
  std::string_view text;
  double value;
};

inline constexpr StartValue kStartFlux{"0", 0};      // W/m^2
inline constexpr StartValue kStartHeight{"1", 1};    // m
inline constexpr StartValue kStartPressure{"1", 1};  // atm
inline constexpr StartValue kStartAngle{"0", 0};     // rad

}  // namespace caldeor
