// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_tables.h"

#include "commands/number_text.h"
#include "study/case_table.h"

namespace caldeor {

std::string MapCsv(const std::vector<BeamConditions>& curve, std::string_view angle,
                   const ModelParameters& parameters, std::optional<double> wallDistance) {
  std::string csv(kCaseColumns);
  csv += '\n';
  for (const BeamConditions& conditions : curve) {
    csv += CaseCsvRow(StudyAngle(conditions, angle, parameters, wallDistance));
    csv += '\n';
  }
  return csv;
}

std::string PathCsv(const BeamStudy& study, const std::vector<PathPoint>& path) {
  std::string csv(kCaseColumns);
  csv += kPathColumns;
  csv += '\n';
  const std::string row = CaseCsvRow(study);
  for (const PathPoint& point : path) {
    csv += row;
    csv += ',';
    csv += FormatNumber(point.x, ".");
    csv += ',';
    csv += FormatNumber(point.z, ".");
    csv += '\n';
  }
  return csv;
}

}  // namespace caldeor
