// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/case_writer.h"

namespace caldeor::cli {

// Readable blocks with units, one per case and a blank line between them: the texts the window
// shows for the case (the stored inputs, Ts to 0.1 K, the outcome sentence), then every value
// of the study that applies to it.
class TextWriter : public CaseWriter {
 public:
  TextWriter(OutputBuffer& out, std::optional<std::string> wallText)
      : CaseWriter(out), wallText_(std::move(wallText)) {}
  void Begin(bool) override {}
  void AppendRow(std::string& text, const CaseResult& result, bool first) const override;
  void End() override {}

 private:
  std::optional<std::string> wallText_;
};

}  // namespace caldeor::cli
