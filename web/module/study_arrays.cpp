// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core's study of many cases at once, as typed arrays by column.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "module_values.h"
#include "study/beam_study.h"
#include "study/case_table.h"
#include "study/failure.h"
#include "study/number_texts.h"
#include "study/text_reading.h"
#include "study/wall_distance.h"
#include "study/window_commands.h"

namespace caldeor::web {

using emscripten::val;

namespace {

std::vector<double> Numbers(const val& array) {
  return emscripten::convertJSArrayToNumberVector<double>(array);
}

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The study's case columns but outcome, as the page's keys: critical_grid_angle ->
// criticalGridAngle.
constexpr size_t kOutcomeColumn = 8;
static_assert(kCaseColumnNames[kOutcomeColumn] == "outcome");
constexpr size_t kColumnCount = kCaseColumnCount - 1;

std::vector<std::string> ColumnKeys() {
  std::vector<std::string> keys;
  for (size_t k = 0; k < kCaseColumnCount; ++k) {
    if (k == kOutcomeColumn) continue;
    std::string key;
    bool upper = false;
    for (const char c : kCaseColumnNames[k]) {
      if (c == '_') {
        upper = true;
      } else {
        key += upper ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
      }
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

// Cases as columns: each of flux, height, pressure and angle a Float64Array (or array) of one
// value or of the table's length, each case studied as a Run reads the same numbers. Gives a
// Float64Array per column (NaN where a field does not apply and for a failed case), outcome as
// a Uint8Array (1 wall, 2 Floor, 0 failed) and failures [{index, message}]; or {failure} for a
// wall distance that breaks the wall's rule, or inputs of different lengths.
val Study(const val& cases, const val& parameters, const val& wall) {
  const std::vector<double> inputs[4] = {Numbers(cases["flux"]), Numbers(cases["height"]),
                                         Numbers(cases["pressure"]), Numbers(cases["angle"])};
  size_t count = 1;
  for (const auto& input : inputs) {
    if (input.empty()) return Failed("an input has no values", 0);
    if (input.size() != 1 && count != 1 && input.size() != count) {
      return Failed("the inputs have different lengths", 0);
    }
    if (input.size() != 1) count = input.size();
  }
  std::optional<double> wallDistance;
  if (wall.isNumber()) {
    try {
      wallDistance = AcceptWallDistance(wall.as<double>());
    } catch (const Failure& failure) {
      return Failed("wall: " + failure.Message(), 0);
    }
  }
  const ModelParameters set = ToParameters(parameters);
  const auto at = [&](size_t k, size_t i) { return inputs[k][inputs[k].size() == 1 ? 0 : i]; };

  std::vector<std::vector<double>> columns(kColumnCount, std::vector<double>(count, std::nan("")));
  std::vector<uint8_t> outcome(count, 0);
  val failures = val::array();
  int failed = 0;
  // A case with the flux, height and pressure of the one before shares their study, as the
  // angles of a sweep do.
  std::optional<BeamConditions> shared;
  double sharedInputs[3] = {};
  for (size_t i = 0; i < count; ++i) {
    try {
      if (!shared || !SameBits(at(0, i), sharedInputs[0]) || !SameBits(at(1, i), sharedInputs[1]) ||
          !SameBits(at(2, i), sharedInputs[2])) {
        shared.reset();
        for (size_t k = 0; k < 3; ++k) sharedInputs[k] = at(k, i);
        shared = StudyConditions(RoundTripText(at(0, i)), RoundTripText(at(1, i)),
                                 RoundTripText(at(2, i)), set);
      }
      const BeamStudy study = StudyAngle(*shared, RoundTripText(at(3, i)), set, wallDistance);
      const BeamConditions& c = study.conditions;
      const double nan = std::nan("");
      // The study's column order, outcome apart.
      const double values[kColumnCount] = {
          c.JQ,
          c.h,
          c.P,
          study.Teta,
          c.Ts,
          c.Th,
          c.nh,
          c.ns,
          c.criticalGridAngle.value_or(nan),
          c.criticalAngle,
          study.margin,
          study.turningHeight.value_or(nan),
          study.turningDistance.value_or(nan),
          study.floorDistance.value_or(nan),
          study.wall && !study.wall->reachesFloorFirst ? study.wall->height : nan};
      for (size_t k = 0; k < kColumnCount; ++k) columns[k][i] = values[k];
      outcome[i] = study.outcome == BeamOutcome::Wall ? 1 : 2;
    } catch (const std::exception& failure) {
      val entry = val::object();
      entry.set("index", static_cast<double>(i));
      entry.set("message", FailureMessage(failure));
      failures.set(failed++, entry);
    }
  }
  val result = val::object();
  const std::vector<std::string> keys = ColumnKeys();
  for (size_t k = 0; k < kColumnCount; ++k) {
    const val view(emscripten::typed_memory_view(count, columns[k].data()));
    result.set(keys[k], val::global("Float64Array").new_(view));
  }
  const val outcomes(emscripten::typed_memory_view(count, outcome.data()));
  result.set("outcome", val::global("Uint8Array").new_(outcomes));
  result.set("failures", failures);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(caldeor_core_study_arrays) {
  emscripten::function("study", &Study);
}

}  // namespace caldeor::web
