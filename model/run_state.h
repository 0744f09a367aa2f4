// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace caldeor {

// The values of the most recent Run; all zero and an empty sentence until the first one.
struct RunState {
  double JQ = 0;           // heat flux into the floor after clamping, W/m^2
  double h = 0;            // beam height after clamping and quantising, m
  double P = 0;            // air pressure after clamping and quantising, atm
  double Teta = 0;         // beam angle below the horizontal after clamping and quantising, rad
  double Ts = 0;           // surface temperature of the floor, K
  double Th = 0;           // air temperature at height h, K
  double nh = 0;           // refractive index of the air at height h
  double ns = 0;           // refractive index of the air at the floor
  double CosK = 0;         // cos(Teta) times 1.00000000000001
  std::string ResultText;  // the outcome sentence last shown
};

}  // namespace caldeor
