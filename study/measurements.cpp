// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/measurements.h"

#include <algorithm>
#include <cmath>

#include "commands/number_text.h"
#include "model/failure.h"
#include "study/csv_text.h"
#include "study/run_rules.h"
#include "study/shown_text.h"
#include "study/text_file.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"

namespace caldeor {

namespace {

constexpr std::array<std::string_view, 4> kInputColumns = {"flux", "height", "pressure", "angle"};
constexpr std::string_view kWallColumn = "wall";
constexpr std::string_view kSigmaPrefix = "sigma_";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// What one column of the file holds.
struct Column {
  enum class Kind { Input, Wall, Value, Sigma } kind;
  int index = 0;  // input or quantity
};

double ReadNumber(int line, std::string_view column, const std::string& text) {
  try {
    const double value = ToDouble(ParseNumber(text, "."));
    if (!std::isfinite(value)) throw MeasurementError(line, std::string(column) + ": not finite");
    return value;
  } catch (const Failure& failure) {
    throw MeasurementError(line, std::string(column) + ": " + failure.Message());
  }
}

// An input as a Run stores it, when that is the value the text gives; else why not, for a
// message: the fit would study another case than the one measured.
struct InputRule {
  std::string_view unit;
  std::string_view step;  // the Run's step, as a message names it; empty for the flux
};
constexpr std::array<InputRule, 4> kInputRules = {{{"W/m^2", ""},
                                                   {"m", "0.001 m (a millimetre)"},
                                                   {"atm", "0.01 atm"},
                                                   {"rad", "1E-5 rad"}}};

double StoredInput(size_t input, const std::string& text, const ModelParameters& parameters,
                   std::string* why) {
  const double value = ReadText(text);
  double low = 0, high = 0, stored = 0;
  switch (input) {
    case 0:
      low = kFluxMin, high = kFluxMax, stored = AcceptFlux(value);
      break;
    case 1:
      low = kHeightMin, high = kHeightMax, stored = AcceptHeight(value);
      break;
    case 2:
      low = parameters.Pmin, high = parameters.Pmax, stored = AcceptPressure(value, parameters);
      break;
    default:
      low = kAngleMin, high = kAngleMax, stored = AcceptAngle(value);
      break;
  }
  if (stored == value) return stored;
  const InputRule& rule = kInputRules[input];
  const std::string given = "'" + text + "'";
  const std::string taken = RoundTripText(stored);
  if (value < low || value > high) {
    *why = given + " is outside " + RoundTripText(low) + " ... " + RoundTripText(high) + " " +
           std::string(rule.unit) + ", so a Run would study " + taken;
  } else {
    *why = given + " is not a whole number of " + std::string(rule.step) +
           ", so a Run would study " + taken;
  }
  return stored;
}

}  // namespace

std::string_view ColumnOf(MeasuredQuantity quantity) {
  return kMeasuredColumns[static_cast<size_t>(quantity)];
}

std::string_view UnitOf(MeasuredQuantity quantity) {
  return kMeasuredUnits[static_cast<size_t>(quantity)];
}

int MeasurementSet::ValueCount() const {
  int count = 0;
  for (const MeasuredRow& row : rows) count += static_cast<int>(row.values.size());
  return count;
}

MeasurementError::MeasurementError(int line, const std::string& message)
    : std::runtime_error(ShownText("line " + std::to_string(line) + ", " + message)),
      line_(line) {}

MeasurementDefaults DefaultsOf(const ParameterFile& set) {
  const auto text = [&](std::string_view name, std::string_view start) {
    const auto found = set.inputs.find(name);
    return found == set.inputs.end() ? std::string(start) : found->second;
  };
  MeasurementDefaults defaults;
  defaults.inputs = {text("flux", kStartFlux.text), text("height", kStartHeight.text),
                     text("pressure", kStartPressure.text), text("angle", kStartAngle.text)};
  if (const auto wall = set.inputs.find("wall"); wall != set.inputs.end()) {
    defaults.wall = ReadWallDistance(wall->second);
  }
  return defaults;
}

bool NamesMeasuredColumn(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::string_view line = text.substr(0, text.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  while (true) {
    const size_t comma = line.find(',');
    if (IndexIn(kMeasuredColumns, Trim(line.substr(0, comma))) >= 0) return true;
    if (comma == std::string_view::npos) return false;
    line.remove_prefix(comma + 1);
  }
}

MeasurementSet ReadMeasurements(std::string_view text, const MeasurementDefaults& defaults,
                                const ModelParameters& parameters) {
  std::vector<CsvTextRecord> records;
  try {
    records = ReadCsvText(TextOfFile(text));
  } catch (const TextEncodingError& refused) {
    throw MeasurementError(1, refused.what());
  } catch (const CsvTextError& refused) {
    throw MeasurementError(refused.Line(), refused.Why());
  }
  if (records.empty()) throw MeasurementError(1, "header: the file is empty");
  const CsvTextRecord& header = records.front();

  std::vector<Column> columns;
  std::array<bool, kMeasuredColumns.size()> hasValue{}, hasSigma{};
  std::vector<std::string_view> seen;
  for (const std::string& field : header.fields) {
    const std::string_view name = Trim(field);
    const auto refuse = [&](const std::string& why) {
      return MeasurementError(header.line, "header: " + why);
    };
    if (name.empty()) throw refuse("a column has no name");
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      throw refuse("the column " + std::string(name) + " is repeated");
    }
    seen.push_back(name);
    if (const int input = IndexIn(kInputColumns, name); input >= 0) {
      columns.push_back({Column::Kind::Input, input});
    } else if (name == kWallColumn) {
      columns.push_back({Column::Kind::Wall, 0});
    } else if (const int value = IndexIn(kMeasuredColumns, name); value >= 0) {
      columns.push_back({Column::Kind::Value, value});
      hasValue[static_cast<size_t>(value)] = true;
    } else if (const int sigma = name.starts_with(kSigmaPrefix)
                                     ? IndexIn(kMeasuredColumns, name.substr(kSigmaPrefix.size()))
                                     : -1;
               sigma >= 0) {
      columns.push_back({Column::Kind::Sigma, sigma});
      hasSigma[static_cast<size_t>(sigma)] = true;
    } else {
      throw refuse("unknown column '" + std::string(name) +
                   "'; the columns are flux, height, pressure, angle, wall, the measured "
                   "Ts, critical_angle, turning_distance, floor_distance, wall_height, and "
                   "sigma_ with one of these");
    }
  }
  int measuredColumns = 0;
  bool everySigma = true, someSigma = false;
  std::vector<std::string_view> units;
  for (size_t q = 0; q < kMeasuredColumns.size(); ++q) {
    if (hasSigma[q] && !hasValue[q]) {
      throw MeasurementError(header.line, "header: sigma_" + std::string(kMeasuredColumns[q]) +
                                              " without a " + std::string(kMeasuredColumns[q]) +
                                              " column");
    }
    if (hasValue[q]) {
      ++measuredColumns;
      everySigma = everySigma && hasSigma[q];
      someSigma = someSigma || hasSigma[q];
      if (std::find(units.begin(), units.end(), kMeasuredUnits[q]) == units.end()) {
        units.push_back(kMeasuredUnits[q]);
      }
    }
  }
  if (measuredColumns == 0) {
    throw MeasurementError(header.line,
                           "header: no measured column (Ts, critical_angle, turning_distance, "
                           "floor_distance or wall_height)");
  }
  if (units.size() > 1 && !everySigma) {
    throw MeasurementError(header.line,
                           "header: measured quantities of different units need a sigma_ column "
                           "for each, as unweighted they cannot be added");
  }
  if (someSigma && !everySigma) {
    throw MeasurementError(header.line,
                           "header: some measured quantities have a sigma_ column and some not; "
                           "give each one its sigma_, or none");
  }
  // Every input the file has no column for takes its default, which must read as a column's
  // would.
  std::array<bool, kInputColumns.size()> inFile{};
  for (const Column& column : columns) {
    if (column.kind == Column::Kind::Input) inFile[static_cast<size_t>(column.index)] = true;
  }
  std::array<double, kInputColumns.size()> storedDefaults{};
  for (size_t i = 0; i < kInputColumns.size(); ++i) {
    if (inFile[i]) continue;
    const std::string name(kInputColumns[i]);
    const std::string lacking = "header: no " + name + " column, so every row takes the set's " +
                                name + ", '" + defaults.inputs[i] + "': ";
    std::string why;
    try {
      storedDefaults[i] = StoredInput(i, defaults.inputs[i], parameters, &why);
    } catch (const Failure& failure) {
      throw MeasurementError(header.line, lacking + failure.Message());
    }
    if (!why.empty()) throw MeasurementError(header.line, lacking + why);
  }

  MeasurementSet set;
  set.weighted = everySigma;
  for (size_t r = 1; r < records.size(); ++r) {
    const CsvTextRecord& record = records[r];
    // A last line with nothing on it is no row.
    if (record.fields.size() == 1 && Trim(record.fields[0]).empty()) continue;
    if (record.fields.size() != columns.size()) {
      throw MeasurementError(record.line, "the row has " + std::to_string(record.fields.size()) +
                                              " fields and the header " +
                                              std::to_string(columns.size()));
    }
    MeasuredRow row;
    row.line = record.line;
    row.inputs = defaults.inputs;
    row.stored = storedDefaults;
    row.wall = defaults.wall;
    std::array<std::optional<double>, kMeasuredColumns.size()> values, sigmas;
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string& field = record.fields[i];
      const Column& column = columns[i];
      const bool empty = Trim(field).empty();
      switch (column.kind) {
        case Column::Kind::Input: {
          const std::string_view name = kInputColumns[static_cast<size_t>(column.index)];
          if (empty) throw MeasurementError(record.line, std::string(name) + ": empty");
          const auto input = static_cast<size_t>(column.index);
          std::string why;
          try {
            row.stored[input] = StoredInput(input, field, parameters, &why);
          } catch (const Failure& failure) {
            throw MeasurementError(record.line, std::string(name) + ": " + failure.Message());
          }
          if (!why.empty()) throw MeasurementError(record.line, std::string(name) + ": " + why);
          row.inputs[input] = field;
          break;
        }
        case Column::Kind::Wall:
          if (!empty) {
            try {
              row.wall = ReadWallDistance(field);
            } catch (const Failure& failure) {
              throw MeasurementError(record.line,
                                     std::string(kWallColumn) + ": " + failure.Message());
            }
          }
          break;
        case Column::Kind::Value:
          if (!empty) {
            values[static_cast<size_t>(column.index)] =
                ReadNumber(record.line, kMeasuredColumns[static_cast<size_t>(column.index)], field);
          }
          break;
        case Column::Kind::Sigma:
          if (!empty) {
            const std::string name =
                "sigma_" + std::string(kMeasuredColumns[static_cast<size_t>(column.index)]);
            const double sigma = ReadNumber(record.line, name, field);
            if (!(sigma > 0)) throw MeasurementError(record.line, name + ": not above 0");
            sigmas[static_cast<size_t>(column.index)] = sigma;
          }
          break;
      }
    }
    for (size_t q = 0; q < kMeasuredColumns.size(); ++q) {
      const std::string name(kMeasuredColumns[q]);
      if (sigmas[q] && !values[q]) {
        throw MeasurementError(record.line, "sigma_" + name + " without a " + name);
      }
      if (!values[q]) continue;
      if (hasSigma[q] && !sigmas[q]) {
        throw MeasurementError(record.line, name + " without its sigma_" + name);
      }
      const auto quantity = static_cast<MeasuredQuantity>(q);
      if (quantity == MeasuredQuantity::WallHeight && !row.wall) {
        throw MeasurementError(
            record.line,
            "wall_height: no wall distance (a wall column, or one wall for every row)");
      }
      row.values.push_back({quantity, *values[q], sigmas[q]});
    }
    if (row.values.empty()) throw MeasurementError(record.line, "the row measures nothing");
    set.rows.push_back(std::move(row));
    if (set.rows.size() > kMaxMeasuredRows) {
      throw MeasurementError(record.line, "more than " + std::to_string(kMaxMeasuredRows) +
                                              " measured rows; a fit takes at most so many");
    }
  }
  if (set.rows.empty()) throw MeasurementError(header.line, "no rows after the header");
  return set;
}

}  // namespace caldeor
