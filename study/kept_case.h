// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/parameters.h"
#include "study/air_profile.h"
#include "study/beam_study.h"

namespace caldeor {

// A case kept for comparison: the set it was kept from (parameters and inputs, as a parameter
// file holds them), studied once when it is kept, with what the plots draw of it.
struct KeptCase {
  std::string set;
  ModelParameters parameters;
  BeamStudy study;
  std::vector<PathPoint> path;
  std::vector<AirSample> profile;     // from the floor to a quarter above the beam
  std::vector<BeamConditions> curve;  // the critical angle against the flux at its height
};

// The case a set holds, studied as a Run takes its values; the set's reading throws
// ParameterFileError, the study its Failure.
//   StudyKeptCase("flux = 500\nheight = 0.005\n").study.conditions.JQ -> 500
KeptCase StudyKeptCase(const std::string& set);

// The name of the kept case at index (from 0), as spreadsheets name their columns:
//   KeptCaseLabel(0) -> "A", KeptCaseLabel(25) -> "Z", KeptCaseLabel(26) -> "AA".
std::string KeptCaseLabel(std::size_t index);

}  // namespace caldeor
