#include "model/parameters.h"

void LoadDefaults(ModelParameters& parameters) {
  for (const ParameterDefault& entry : kParameterDefaults) parameters.*entry.member = entry.value;
}
