// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

#include "cli/message_text.h"

namespace caldeor::cli {

// A malformed option, range, file or header: reported before any output, exit status 2. The
// message is kept as it will be shown, with control bytes escaped, so that a NUL from a file
// does not cut it short.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(ShownMessage(message)) {}
};

}  // namespace caldeor::cli
