#pragma once

#include <string>
#include <string_view>

#include "study/beam_study.h"

// The columns of a table of studied cases, the same for the command line's CSV and JSON and
// for the explorer's exports. Numbers are the program's number text with "."; a field that does
// not apply to the case is empty (CSV) or null (JSON).
inline constexpr std::string_view kCaseColumns =
    "flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,critical_angle,margin,"
    "turning_height,turning_distance,floor_distance,wall_height";

// One CSV row, without the line end.
std::string CaseCsvRow(const BeamStudy& study);
