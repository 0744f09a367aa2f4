// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "model/parameters.h"
#include "study/beam_study.h"

namespace caldeor {

// The air above the floor for one case: its temperature and refractive index at evenly spaced
// heights from the floor to zTop, as a Run computes them (the run's profile offset and
// pressure). AirProfile(study, p, 0.01, 100) holds 101 samples, z = 0, 0.0001, ..., 0.01 m.
// Throws the model's failures.
struct AirSample {
  double z = 0;  // m above the floor
  double T = 0;  // K
  double n = 0;  // refractive index
};

std::vector<AirSample> AirProfile(const BeamStudy& study, const ModelParameters& parameters,
                                  double zTop, int intervals);

}  // namespace caldeor
