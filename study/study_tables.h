// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "study/beam_study.h"

namespace caldeor {

// The map's and the beam path's tables, in the command line's columns (study/case_table.h) with "."
// and a line end after every row, header included.

// The map: one row per flux of the curve, each with the current angle and wall.
std::string MapCsv(const std::vector<BeamConditions>& curve, std::string_view angle,
                   const ModelParameters& parameters, std::optional<double> wallDistance);

// The beam path: the case's row repeated on every point, followed by the point's x and z (m).
std::string PathCsv(const BeamStudy& study, const std::vector<PathPoint>& path);

inline constexpr std::string_view kPathColumns = ",x,z";

}  // namespace caldeor
