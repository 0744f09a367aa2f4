// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_writer.h"

#include <cstdint>

#include "cli/message_text.h"
#include "study/failure.h"
#include "study/number_writing.h"

namespace caldeor::cli {

namespace {

void Line(std::string& out, std::string_view label, std::string_view value,
          std::string_view unit = {}) {
  out += "  ";
  out += label;
  // At least two spaces, so a label may hold single ones.
  out.append(label.size() < 26 ? 28 - label.size() : 2, ' ');
  out += value;
  if (!unit.empty()) {
    out += ' ';
    out += unit;
  }
  out += '\n';
}

std::string Number(double value) { return WrittenNumber(value); }

}  // namespace

void TextWriter::AppendRow(std::string& out, const CaseResult& result, bool first) const {
  if (!first) out += '\n';
  if (!result.study) {
    out += "Case\n";
    // The texts as given may hold anything; a terminal shows them, it does not act on them.
    Line(out, "flux", ShownMessage(result.inputs[0]));
    Line(out, "height", ShownMessage(result.inputs[1]));
    Line(out, "pressure", ShownMessage(result.inputs[2]));
    Line(out, "angle", ShownMessage(result.inputs[3]));
    Line(out, "error", result.error);
    return;
  }
  const BeamStudy& s = *result.study;
  const BeamConditions& c = s.conditions;
  out += "Window\n";
  Line(out, "heat flux JQ", Number(c.JQ), "W/m^2");
  Line(out, "beam height h", Number(c.h), "m");
  Line(out, "pressure P", Number(c.P), "atm");
  Line(out, "beam angle Teta", Number(s.Teta), "rad");
  // The rounding to 0.1 K overflows for a Ts near the largest double: the block says so in
  // place of the value, and the study below still holds.
  try {
    Line(out, "surface temperature Ts", ShownTemperatureText(c.Ts), "K");
  } catch (const Failure& failure) {
    Line(out, "surface temperature Ts", failure.Message());
  }
  Line(out, "outcome", OutcomeSentence(s.outcome));
  out += "Study\n";
  Line(out, "surface temperature Ts", Number(c.Ts), "K");
  Line(out, "air temperature Th", Number(c.Th), "K");
  Line(out, "index at the beam nh", Number(c.nh));
  Line(out, "index at the floor ns", Number(c.ns));
  Line(out, "CosK", Number(s.CosK));
  Line(out, "critical grid angle", c.criticalGridAngle ? Number(*c.criticalGridAngle) : "none",
       c.criticalGridAngle ? "rad" : "");
  Line(out, "critical angle", Number(c.criticalAngle), "rad");
  Line(out, "margin", Number(s.margin), "rad");
  if (s.turningHeight) Line(out, "turning height", Number(*s.turningHeight), "m");
  if (s.turningDistance) Line(out, "turning distance", Number(*s.turningDistance), "m");
  if (s.floorDistance) Line(out, "floor distance", Number(*s.floorDistance), "m");
  if (s.wall) {
    const std::string label = "height at the wall (" + wallText_.value_or("?") + " m)";
    if (s.wall->reachesFloorFirst) {
      Line(out, label, "none: the beam reaches the floor first");
    } else {
      Line(out, label, Number(s.wall->height), "m");
    }
  }
}

}  // namespace caldeor::cli
