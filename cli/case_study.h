// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/case_source.h"
#include "cli/case_writer.h"
#include "model/parameters.h"

// Studies every case of source and writes them in order: first the conditions of each triple,
// then the angles on top, each chunk of rows studied and formatted on one of `threads` threads
// while this thread writes. report receives each failure's message, a sweep's failing triple
// once for all its angles. Returns the number of failed cases.
int64_t StudyCases(const CaseSource& source, const ModelParameters& parameters,
                   std::optional<double> wallDistance, CaseWriter& writer, unsigned threads,
                   const std::function<void(const std::string&)>& report);
