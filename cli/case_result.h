// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "study/beam_study.h"

namespace caldeor::cli {

// One output row: the studied case, or the input texts that failed and the failure's message.
struct CaseResult {
  std::optional<BeamStudy> study;
  std::array<std::string, 4> inputs;  // flux, height, pressure, angle as given, when failed
  std::string error;
};

}  // namespace caldeor::cli
