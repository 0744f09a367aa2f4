// SPDX-License-Identifier: GPL-3.0-or-later
// The fit command of a build without GSL.
#include <iostream>

#include "cli/fit_command.h"

int RunFitCommand(int, const char* const*) {
  std::cerr << "caldeor-cli fit: this caldeor-cli was built without GSL, so it cannot fit\n";
  return 2;
}
