#include "commands/rounding.h"

#include <cmath>

#include "model/failure.h"

int64_t RoundToInteger(Extended x) {
  const long double rounded = std::nearbyint(x.Value());
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) throw InvalidOperationError();
  return static_cast<int64_t>(rounded);
}

Extended Quantize(double v, long double scale) {
  return Extended(static_cast<long double>(RoundToInteger(Extended(v) * scale))) / scale;
}
