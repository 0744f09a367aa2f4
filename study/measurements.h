// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "study/parameter_file.h"

namespace caldeor {

// Measurements to fit the model to: a CSV in the case table's column names. The inputs flux,
// height, pressure and angle (texts, read later as a Run reads them) and an optional wall
// distance; one or more measured quantities; for each, optionally sigma_<quantity>, its
// standard uncertainty. An empty field means "not measured in this row".
//   "flux,critical_angle,sigma_critical_angle\n500,0.00361,2e-5\n" -> one row, one value.

// What a row can have measured, with the column that holds it.
enum class MeasuredQuantity { Ts, CriticalAngle, TurningDistance, FloorDistance, WallHeight };
inline constexpr std::array<std::string_view, 5> kMeasuredColumns = {
    "Ts", "critical_angle", "turning_distance", "floor_distance", "wall_height"};
inline constexpr std::array<std::string_view, 5> kMeasuredUnits = {"K", "rad", "m", "m", "m"};

std::string_view ColumnOf(MeasuredQuantity quantity);
std::string_view UnitOf(MeasuredQuantity quantity);

struct MeasuredValue {
  MeasuredQuantity quantity;
  double value = 0;
  std::optional<double> sigma;  // in the quantity's unit; none in a file without sigma columns
};

struct MeasuredRow {
  int line = 0;                       // the line the row starts on
  std::array<std::string, 4> inputs;  // flux, height, pressure, angle
  std::optional<double> wall;         // m
  std::vector<MeasuredValue> values;
  // The inputs as a Run stores them: flux W/m^2, height m, pressure atm, angle rad. A file's
  // row is only accepted where they are its own values, neither clamped nor rounded.
  std::array<double, 4> stored{};
};

struct MeasurementSet {
  std::vector<MeasuredRow> rows;
  bool weighted = false;  // every measured column has its sigma column
  int ValueCount() const;
};

// A file the fit cannot use; what() names the line and the column:
// "line 4, flux: 'hot' is not a valid floating point value".
class MeasurementError : public std::runtime_error {
 public:
  MeasurementError(int line, const std::string& message);
  int Line() const { return line_; }

 private:
  int line_;
};

// What the rows take where the file has no column: the inputs' texts and the wall distance.
struct MeasurementDefaults {
  std::array<std::string, 4> inputs;  // flux, height, pressure, angle
  std::optional<double> wall;         // m
};

// A set's own defaults, for every front end: the inputs its file names (flux = 500), else the
// Run's start values ("0", "1", "1", "0"), and the wall its file names, else none.
// WallDistanceError for a wall that breaks the wall's rule.
MeasurementDefaults DefaultsOf(const ParameterFile& set);

// Reads the file (as every text file is read, study/text_file.h); inputs it lacks take the
// defaults' inputs, a missing or empty wall the defaults' wall; parameters gives the pressure's
// bounds. Refused: an unknown, empty or repeated column; no measured column; a sigma column
// without its quantity; measured quantities of different units without a sigma for each (they
// cannot be added unweighted), or of one unit with a sigma for some only; a row with the wrong
// number of fields, an input or value that is not a number, an input that a Run would clamp or
// round (the fit would study another case than the one measured), a wall against the wall's
// rule, a sigma that is not above 0 or has no value beside it, a wall_height without a wall
// distance, a row that measures nothing; a file that is not CSV, without rows or with more than
// kMaxMeasuredRows. A default is checked as a column would be, on the header's line.
// Each evaluation of a fit studies every row: more rows would take minutes an iteration.
inline constexpr size_t kMaxMeasuredRows = 20000;

MeasurementSet ReadMeasurements(std::string_view text, const MeasurementDefaults& defaults,
                                const ModelParameters& parameters);

// Whether a file's first line, read as a CSV header, names a measured quantity: what tells a
// measurement file from a set file, whose lines are "name = value".
//   NamesMeasuredColumn("flux,critical_angle\n...") -> true;  NamesMeasuredColumn("flux = 500\n") -> false.
bool NamesMeasuredColumn(std::string_view text);

}  // namespace caldeor
