// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace caldeor {

// The ten calibration parameters of the physical model. A new set holds zeros, as at process
// load; the built-in calibration is in commands/calibration_table.h. No invariant is enforced.
struct ModelParameters {
  double T0 = 0;     // air temperature far above the floor, K
  double alpha = 0;  // heat-transfer coefficient between floor and air, W/(m^2 K)
  double hDa = 0;    // decay height of the first profile term, m
  double hAa = 0;    // amplitude of the first profile term, K
  double hDb = 0;    // decay height of the second profile term, m
  double hAb = 0;    // amplitude of the second profile term, K
  double a = 0;      // linear pressure coefficient of air refractivity, K/atm
  double b = 0;      // quadratic pressure coefficient of air refractivity, K/atm^2
  double Pmin = 0;   // lowest pressure a Run accepts, atm
  double Pmax = 0;   // highest pressure a Run accepts, atm
};

}  // namespace caldeor
