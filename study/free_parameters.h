// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"

namespace caldeor {

// A free parameter of a fit, as named in the calibration table ("alpha"): the member it fits.
struct FreeParameter {
  std::string name;
  double ModelParameters::*member;
};

// "alpha,a" -> {alpha, a}. std::invalid_argument for an unknown, repeated or empty name.
std::vector<FreeParameter> ParseFreeParameters(std::string_view list);

}  // namespace caldeor
