// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "study/beam_study.h"

namespace caldeor {

// The columns of a table of studied cases, the same for the command line's CSV and JSON and
// for the explorer's exports. Numbers are the program's number text with "." (15 significant
// digits); the inputs are the stored values; outcome is "wall" or "floor"; critical_grid_angle
// is "none" when no grid angle reaches the floor; wall_height is "floor" when the beam reaches
// the floor before the wall; a field that does not apply to the case is empty (CSV) or null
// (JSON).
inline constexpr std::string_view kCaseColumns =
    "flux,height,pressure,angle,Ts,Th,nh,ns,outcome,critical_grid_angle,critical_angle,margin,"
    "turning_height,turning_distance,floor_distance,wall_height";

inline constexpr size_t kCaseColumnCount = 16;

// kCaseColumns's names one by one, in its order: kCaseColumnNames[8] -> "outcome".
inline constexpr std::array<std::string_view, kCaseColumnCount> kCaseColumnNames = [] {
  std::array<std::string_view, kCaseColumnCount> names{};
  std::string_view rest = kCaseColumns;
  for (std::string_view& name : names) {
    const size_t comma = rest.find(',');
    name = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  return names;
}();
static_assert(kCaseColumnNames.back() == "wall_height", "kCaseColumnCount counts kCaseColumns");

// The outcome as data spells it, in lower case like the table's other words: "wall", "floor".
// The window's sentence ("Light Beam hits the Floor") keeps its own spelling.
constexpr std::string_view OutcomeWord(BeamOutcome outcome) {
  return outcome == BeamOutcome::Wall ? "wall" : "floor";
}

// One field of a case's row: a number's text, a word ("wall", "none", "floor") or nothing.
struct CaseField {
  enum class Kind { Number, Word, Empty };
  std::string_view column;
  Kind kind = Kind::Empty;
  std::string text;
};

// The row of a case, in the order of kCaseColumns.
std::array<CaseField, kCaseColumnCount> CaseFields(const BeamStudy& study);

// One CSV row, without the line end:
//   "500,0.005,1,0.002,500.63,...,wall,...".
std::string CaseCsvRow(const BeamStudy& study);

// The same row appended to out, for writers that fill a large buffer.
void AppendCaseCsvRow(std::string& out, const BeamStudy& study);

}  // namespace caldeor
