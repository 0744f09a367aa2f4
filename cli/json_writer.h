// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/case_writer.h"

// The case table as a JSON array with one object per line, its keys the CSV columns. Numbers
// are the CSV's number texts, written as they are (each is a valid JSON number: "1E-5"), the
// words are strings, and a field that does not apply is null. A failed case keeps its input
// texts as strings and has an "error" key.
class JsonWriter : public CaseWriter {
 public:
  using CaseWriter::CaseWriter;
  void Begin(bool withErrors) override;
  void AppendRow(std::string& text, const CaseResult& result, bool first) const override;
  void End() override;

 private:
  bool withErrors_ = false;
};

// The object of one case, as written on its line:
//   {"flux":500,...,"outcome":"wall",...,"floor_distance":null,...}.
void AppendCaseJson(std::string& out, const CaseResult& result, bool withErrors);
