#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/parameters.h"

// A parameter set as text: "name = value" lines with the names T0, alpha, hDa, hAa, hDb, hAb,
// a, b, Pmin, Pmax, "#" comments and blank lines; numbers with ".".
//   "# dry air\na = 0.08\nb = 0\n" -> the defaults with a = 0.08 and b = 0.
// Lines naming one of the case inputs (flux, height, pressure, angle, wall) are kept as texts
// in inputs; the command line takes them as its defaults, the explorer as its inputs.

// An unknown name, a duplicate, a line without "=" or a value that is not a number.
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
};

ParameterFile ReadParameterFile(std::string_view text);

// Every parameter, then the inputs, in a form ReadParameterFile gives back bit for bit.
std::string WriteParameterFile(const ParameterFile& file);
