// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/case_table.h"

#include "study/number_writing.h"

namespace caldeor {

namespace {

CaseField Number(double value) { return {{}, CaseField::Kind::Number, WrittenNumber(value)}; }
CaseField Word(std::string_view word) { return {{}, CaseField::Kind::Word, std::string(word)}; }
CaseField Number(const std::optional<double>& value) {
  return value ? Number(*value) : CaseField{};
}

}  // namespace

std::array<CaseField, kCaseColumnCount> CaseFields(const BeamStudy& study) {
  const BeamConditions& c = study.conditions;
  std::array<CaseField, kCaseColumnCount> fields = {
      Number(c.JQ),
      Number(c.h),
      Number(c.P),
      Number(study.Teta),
      Number(c.Ts),
      Number(c.Th),
      Number(c.nh),
      Number(c.ns),
      Word(OutcomeWord(study.outcome)),
      c.criticalGridAngle ? Number(*c.criticalGridAngle) : Word("none"),
      Number(c.criticalAngle),
      Number(study.margin),
      Number(study.turningHeight),
      Number(study.turningDistance),
      Number(study.floorDistance),
      !study.wall                     ? CaseField{}
      : study.wall->reachesFloorFirst ? Word("floor")
                                      : Number(study.wall->height),
  };
  for (size_t i = 0; i < kCaseColumnCount; ++i) fields[i].column = kCaseColumnNames[i];
  return fields;
}

void AppendCaseCsvRow(std::string& out, const BeamStudy& study) {
  bool first = true;
  // No field needs quoting: number texts and the words hold no comma, quote or line end.
  for (const CaseField& field : CaseFields(study)) {
    if (!first) out += ',';
    first = false;
    out += field.text;
  }
}

std::string CaseCsvRow(const BeamStudy& study) {
  std::string row;
  AppendCaseCsvRow(row, study);
  return row;
}

}  // namespace caldeor
