// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/case_writer.h"
#include "cli/input_source.h"
#include "cli/sweep_source.h"
#include "model/parameters.h"

namespace caldeor::cli {

// Receives each failure's message, named by its case ("line 4: ...").
using FailureReport = std::function<void(const std::string&)>;
// Receives the number of cases written so far, after each chunk of rows.
using ProgressReport = std::function<void(int64_t)>;

// Studies every case of a sweep and writes them in order: first the conditions of each triple,
// then the angles on top, each chunk of rows studied and formatted on one of `threads` threads
// while this thread writes. The table has an error column when some triple fails. report
// receives each failure's message, a failing triple once for all its angles. Returns the
// number of failed cases.
int64_t StudySweep(const SweepSource& source, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const FailureReport& report, const ProgressReport& progress = {});

// The same for the rows of an input file, read, studied and written a batch at a time, so the
// memory does not grow with the file. The table always has an error column. A malformed
// record stops the run with its UsageError; the rows before it are written when it comes after
// the first batch.
int64_t StudyInput(InputReader& reader, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const FailureReport& report, const ProgressReport& progress = {});

}  // namespace caldeor::cli
