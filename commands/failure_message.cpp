// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/failure_message.h"

#include "model/failure.h"

namespace caldeor {

std::string FailureMessage(const std::exception& failure) {
  if (const auto* ours = dynamic_cast<const Failure*>(&failure)) return ours->Message();
  return failure.what();
}

}  // namespace caldeor
