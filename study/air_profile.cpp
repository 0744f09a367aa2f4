// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/air_profile.h"

#include <algorithm>

#include "model/optical.h"
#include "model/thermal.h"

namespace caldeor {

std::vector<AirSample> AirProfile(const BeamStudy& study, const ModelParameters& parameters,
                                  double zTop, int intervals) {
  const BeamConditions& c = study.conditions;
  const ThermalModel thermal(parameters);
  const OpticalModel optical(parameters);
  const int count = std::max(intervals, 1);
  std::vector<AirSample> samples;
  samples.reserve(static_cast<std::size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const double z = zTop * i / count;
    const double T = thermal.AirTemperature(z, c.z0);
    samples.push_back({z, T, optical.RefractiveIndex(T, c.P)});
  }
  return samples;
}

}  // namespace caldeor
