// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "study/beam_study.h"
#include "study/shared_cases.h"

namespace caldeor {

// The critical angle against the flux at one height and pressure: the study's conditions at
// evenly spaced fluxes over the whole accepted range. CriticalAngleCurve("0.005", "1", p, 500)
// holds 501 conditions, flux 0, 2, ..., 1000 W/m^2.
struct CriticalAngleCurve {
  std::vector<BeamConditions> points;
  std::string failure;  // the message of the failure that stopped it, empty when it ran through
};

CriticalAngleCurve StudyCriticalAngleCurve(std::string_view height, std::string_view pressure,
                                           const ModelParameters& parameters, int intervals);

// The same curve studied on the study's kept threads while the caller goes on with other work;
// Take waits for it (studying what is left itself) and gives it.
class CriticalAngleCurveStudy {
 public:
  CriticalAngleCurveStudy(std::string_view height, std::string_view pressure,
                          const ModelParameters& parameters, int intervals);
  CriticalAngleCurve Take();

  // The conditions at one flux, or the message of the failure met there.
  struct Point {
    BeamConditions conditions;
    std::string failure;
  };

 private:
  const std::string height_, pressure_;
  const ModelParameters parameters_;
  const int intervals_;
  std::vector<Point> points_;
  SharedCases cases_;  // last: it waits for its cases before the values they read go
};

// The map's resolution: one point every 2 W/m^2.
inline constexpr int kMapIntervals = 500;

}  // namespace caldeor
