// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The published values the calibrations are checked against (calibration_references.json),
// each beside the program's own value for the same inputs: the data of both the calibration
// test and the validation page.
struct ReferenceRow {
  std::string conditions;  // "633 nm, 20 °C, 101325 Pa, 0 % RH"
  std::string quantity;    // "n (Ciddor)"
  double reference = 0;
  double ours = 0;
  double tolerance = 0;  // absolute
  int digits = 9;        // decimals to show
};

struct ReferenceTable {
  std::string title;
  std::string source;
  std::string url;
  std::vector<ReferenceRow> rows;
};

std::vector<ReferenceTable> CalibrationReferences();

// Where the water vapour's mole fraction reaches 0.2, the equations' limit (mpmath): the
// relative humidity at 100 °C and the dew point, both at the given pressure.
struct VapourLimit {
  double pressure = 0;       // Pa
  double humidityAt100 = 0;  // 0 ... 1
  double dewPoint = 0;       // °C
};
VapourLimit CalibrationVapourLimit();
