// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

namespace caldeor {

// The message a command's failure shows. The core's failures keep every byte of it, a NUL the
// user typed included, where what() stops at the first NUL.
std::string FailureMessage(const std::exception& failure);

}  // namespace caldeor
