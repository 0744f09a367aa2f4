// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/parameters.h"

namespace caldeor {

// A parameter set as text: "name = value" lines with the names T0, alpha, hDa, hAa, hDb, hAb,
// a, b, Pmin, Pmax, "#" comments (a whole line, or the rest of a line) and blank lines; numbers
// are read as the window reads a box, with ".".
//   "# dry air\na = 0.08\nb = 0\n" -> the defaults with a = 0.08 and b = 0.
// Lines naming one of the case inputs (flux, height, pressure, angle, wall) are kept as texts
// in inputs, with their lines; the command line takes them as its defaults, the explorer as its
// inputs. Each is checked as it is read: flux, height, pressure and angle hold a number or a
// range START:STOP:STEP of three numbers (what a range means is the command line's), the wall
// a distance by the wall's rule (study/wall_distance.h).

// An unknown name, a duplicate, a line without "=" or a value that is not a number; what() is
// "line 3: unknown name 'T1'", or the message alone for a line 0, which stands for no line.
class ParameterFileError : public std::runtime_error {
 public:
  ParameterFileError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

struct ParameterFile {
  ModelParameters parameters;                              // the defaults where the file is silent
  std::map<std::string, std::string, std::less<>> inputs;  // "flux" -> "500", ...
  std::map<std::string, int, std::less<>> inputLines;      // "flux" -> 3, for the read inputs
};

// Whether an input's text is a range START:STOP:STEP rather than one number.
bool IsRangeText(std::string_view text);

ParameterFile ReadParameterFile(std::string_view text);

// Sets one parameter by its name from a number text: false for a name that is not one of the
// ten; ConversionError or OverflowError for a value that is not a number.
bool SetParameter(ModelParameters& parameters, std::string_view name, std::string_view value);

// Every parameter, then the inputs, in a form ReadParameterFile gives back bit for bit.
// Each value is the shortest decimal text that reads back as the same double ("306.324",
// "0.03283", "1e-05"); where reading through the extended type would round it differently,
// more digits are written, up to the exact expansion. Input texts are written as they are and
// may not hold "#" or a line end (std::invalid_argument).
std::string WriteParameterFile(const ParameterFile& file);

}  // namespace caldeor
