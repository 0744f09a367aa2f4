// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/run_inputs.h"
#include "model/parameters.h"

namespace caldeor {

// The Run's rules for each input, applied to the double read from its box; each returns the
// value a Run stores. AcceptHeight(0.0025) -> 0.003; AcceptAngle(0.2) -> 0.05.
// A bound replaces the value only when it is crossed; a value on a bound is kept.

// kFluxMin ... kFluxMax (0 ... 1000 W/m^2), not quantised.
double AcceptFlux(double JQ);

// kHeightMin ... kHeightMax (0.001 ... 2 m), then to the millimetre.
double AcceptHeight(double h);

// Pmin ... Pmax atm, then to 0.01 atm. With Pmin above Pmax the upper bound wins.
double AcceptPressure(double P, const ModelParameters& parameters);

// kAngleMin ... kAngleMax (0 ... 0.05 rad), then to 1E-5 rad.
double AcceptAngle(double Teta);

}  // namespace caldeor
