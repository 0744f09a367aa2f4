// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "model/parameters.h"

namespace caldeor {

// The window's Run on four texts typed into its boxes, and the texts it leaves: the four boxes
// as the Run rewrites them (clamped and rounded to its steps), the surface temperature box and
// the outcome sentence. Failures are the Run's own (study/failure.h), with its messages.
//   RunOnTexts("500", "0.005", "1", "0.002", defaults) -> {"500", "0.005", "1", "0.002",
//   "500.6", "Light Beam hits the wall"}.
struct RunTexts {
  std::string flux;      // W/m^2
  std::string height;    // m
  std::string pressure;  // atm
  std::string angle;     // rad
  std::string Ts;        // K, to 0.1 K
  std::string outcome;   // "Light Beam hits the wall" or "Light Beam hits the Floor"
};

RunTexts RunOnTexts(std::string_view flux, std::string_view height, std::string_view pressure,
                    std::string_view angle, const ModelParameters& parameters);

}  // namespace caldeor
