// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/calibration.h"

namespace caldeor {

ModelParameters DefaultParameters() {
  ModelParameters parameters;
  LoadDefaults(parameters);
  return parameters;
}

}  // namespace caldeor
