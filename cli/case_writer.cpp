// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/case_writer.h"

#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/text_writer.h"

namespace caldeor::cli {

std::unique_ptr<CaseWriter> MakeCaseWriter(std::string_view format, OutputBuffer& out,
                                           const std::optional<std::string>& wallText) {
  if (format == "json") return std::make_unique<JsonWriter>(out);
  if (format == "text") return std::make_unique<TextWriter>(out, wallText);
  return std::make_unique<CsvWriter>(out);
}

}  // namespace caldeor::cli
