// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// A malformed option, range, file or header: reported before any output, exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
