// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/case_writer.h"

namespace caldeor::cli {

// The case table as a JSON array with one object per line. Every object has the same keys, and
// each key one type or null: the CSV columns, then "input" and "error". The number columns
// hold the CSV's number texts, written as they are (each is a valid JSON number: "1E-5"), or
// null where the case has no number for them: a field that does not apply, no grid angle that
// reaches the floor (CSV "none"), a beam that reaches the floor before the wall (CSV "floor"),
// and every column of a failed case. outcome is "wall" or "floor". "input" is null, or for a
// failed case the four input texts as given, by name; "error" is null or the failure's
// message.
class JsonWriter : public CaseWriter {
 public:
  using CaseWriter::CaseWriter;
  void Begin(bool withErrors) override;
  void AppendRow(std::string& text, const CaseResult& result, bool first) const override;
  void End() override;
};

// The object of one case, as written on its line:
//   {"flux":500,...,"outcome":"wall",...,"floor_distance":null,...,"input":null,"error":null}.
void AppendCaseJson(std::string& out, const CaseResult& result);

}  // namespace caldeor::cli
