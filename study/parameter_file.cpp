#include "study/parameter_file.h"

// Placeholder until the reader lands.
ParameterFileError::ParameterFileError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

ParameterFile ReadParameterFile(std::string_view) { throw ParameterFileError(0, "not built yet"); }
std::string WriteParameterFile(const ParameterFile&) { return {}; }
