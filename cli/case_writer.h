// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/case_result.h"
#include "cli/output_buffer.h"

// Writes rows of cases in one format. Begin is told whether some row failed, so the table can
// carry an error column from its header on.
class CaseWriter {
 public:
  virtual ~CaseWriter() = default;
  virtual void Begin(bool withErrors) = 0;
  virtual void Write(const CaseResult& result) = 0;
  virtual void End() = 0;
};

// "csv", "json" or "text"; wallText is the wall distance as given, for the text blocks.
std::unique_ptr<CaseWriter> MakeCaseWriter(std::string_view format, OutputBuffer& out,
                                           const std::optional<std::string>& wallText);
