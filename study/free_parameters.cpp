// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/free_parameters.h"

#include <stdexcept>

#include "study/parameter_names.h"

namespace caldeor {

// Splits the list at its commas, trims the spaces around each name and looks it up in the
// calibration table, keeping the order given; the first bad name throws, so no partial list comes
// back.
std::vector<FreeParameter> ParseFreeParameters(std::string_view list) {
  std::vector<FreeParameter> free;
  while (true) {
    const size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.empty()) throw std::invalid_argument("an empty name in the list of free parameters");
    const CalibrationEntry* entry = FindParameter(name);
    if (entry == nullptr) throw std::invalid_argument(UnknownParameterMessage(name));
    for (const FreeParameter& already : free) {
      if (already.member == entry->member) {
        throw std::invalid_argument("the parameter " + std::string(name) + " is given twice");
      }
    }
    free.push_back({entry->name, entry->member});
    // After a trailing comma, as in "alpha,", the loop runs once more on an empty rest and throws
    // for the empty name.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return free;
}

}  // namespace caldeor
