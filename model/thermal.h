// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/extended.h"
#include "model/parameters.h"
#include "model/profile_filter.h"

namespace caldeor {

// The thermal model over one parameter set, read at each call; it keeps no state of its own.
// With the defaults: SurfaceTemperature(100) -> 345.1861172081455 K.
// Every function evaluates in extended precision and returns the result rounded to double.
class ThermalModel {
 public:
  explicit ThermalModel(const ModelParameters& parameters) : parameters_(parameters) {}
  // The model reads the set at every call, so it must outlive the model: no temporaries.
  explicit ThermalModel(const ModelParameters&&) = delete;

  // JQ / alpha + T0, in K, for a heat flux JQ in W/m^2.
  double SurfaceTemperature(double JQ) const;

  // The reference profile at height h above a floor placed at offset z0 (both m), in K.
  double AirTemperature(double h, double z0) const;

  // The height in the reference profile where it equals SurfaceTemperature(JQ), in m: the last
  // midpoint of 31 bisection steps over the fixed bracket -5 ... 10 m, with no early stop.
  // Each step's comparison is the extended one; FloorProfileFilter answers it beforehand
  // wherever a double evaluation leaves no doubt, so most steps take no extended exponential.
  double ProfileOffset(double JQ) const;
  // The same, calling visit(mid) with each midpoint before the profile is evaluated there, so a
  // benchmark can replay the very exponentials the bisection takes.
  template <class Visit>
  double ProfileOffset(double JQ, Visit&& visit) const;

  // AirTemperature(h, ProfileOffset(JQ)); the offset is found afresh on every call.
  double HeightTemperature(double h, double JQ) const;

  static constexpr int kBisectionSteps = 31;
  static constexpr double kBracketLow = -5;   // m
  static constexpr double kBracketHigh = 10;  // m

 private:
  const ModelParameters& parameters_;
};

template <class Visit>
double ThermalModel::ProfileOffset(double JQ, Visit&& visit) const {
  const double target = SurfaceTemperature(JQ);
  const FloorProfileFilter filter(parameters_, target);
  double lo = kBracketLow;
  double hi = kBracketHigh;
  double mid = 0;
  for (int step = 0; step < kBisectionSteps; ++step) {
    mid = ToDouble((Extended(lo) + hi) / 2);
    visit(mid);
    // The profile falls with height, so a temperature at or above the target lies below it.
    const FloorProfileFilter::Verdict sure = filter.Judge(mid);
    const bool atOrAbove = sure == FloorProfileFilter::Verdict::kUnsure
                               ? AirTemperature(0, mid) >= target
                               : sure == FloorProfileFilter::Verdict::kAtOrAbove;
    if (atOrAbove) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return mid;
}

}  // namespace caldeor
