#include "study/case_table.h"

#include <stdexcept>

// Placeholder until the table lands.
std::string CaseCsvRow(const BeamStudy&) { throw std::logic_error("not built yet"); }
