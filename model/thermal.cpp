// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/thermal.h"

#include "model/extended.h"

namespace caldeor {

double ThermalModel::SurfaceTemperature(double JQ) const {
  return ToDouble(Extended(JQ) / parameters_.alpha + parameters_.T0);
}

double ThermalModel::AirTemperature(double h, double z0) const {
  const ModelParameters& p = parameters_;
  const Extended s = Extended(h) + z0;
  // Left to right, as the terms are written, so the first fault met is the one reported; the
  // partial sum stays extended.
  const Extended first = Extended(p.hAa) * Exp(-s / p.hDa);
  const Extended partial = first + p.T0;
  const Extended second = Extended(p.hAb) * Exp(-s / p.hDb);
  return ToDouble(partial + second);
}

double ThermalModel::ProfileOffset(double JQ) const {
  return ProfileOffset(JQ, [](double) {});
}

double ThermalModel::HeightTemperature(double h, double JQ) const {
  return AirTemperature(h, ProfileOffset(JQ));
}

}  // namespace caldeor
