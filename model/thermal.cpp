#include "model/thermal.h"

#include "model/extended.h"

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
  const double target = SurfaceTemperature(JQ);
  double lo = kBracketLow;
  double hi = kBracketHigh;
  double mid = 0;
  for (int step = 0; step < kBisectionSteps; ++step) {
    mid = ToDouble((Extended(lo) + hi) / 2);
    // The profile falls with height, so a temperature at or above the target lies below it.
    if (AirTemperature(0, mid) >= target) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return mid;
}

double ThermalModel::HeightTemperature(double h, double JQ) const {
  return AirTemperature(h, ProfileOffset(JQ));
}
