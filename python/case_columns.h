// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/parameters.h"

namespace caldeor::python {

// The case table as columns of numbers, for the Python module: each case is studied as the
// command line studies it and lands in one row of preallocated arrays. No Python here, so the
// rows are computed on worker threads while the interpreter runs on.

// One input over the broadcast table: a double per case, or an index into texts per case. data
// points at the element of case 0; strides (bytes, one per dimension of the table's shape) say
// where the others are, 0 where the input is broadcast.
struct CaseInput {
  const char* data = nullptr;
  std::vector<int64_t> strides;
  const std::vector<std::string>* texts = nullptr;  // null: data holds doubles, else int64_t
};

// The numeric columns, in the table's order without outcome: flux, height, pressure, angle, Ts,
// Th, nh, ns, critical_grid_angle, critical_angle, margin, turning_height, turning_distance,
// floor_distance, wall_height.
inline constexpr size_t kNumberColumnCount = 15;

// Where the rows go: row i of the call lands at index i - begin of each array. A null column
// is not written, and what only it needs is not computed (study/beam_study.h's StudyScope).
struct CaseColumns {
  std::array<double*, kNumberColumnCount> numbers{};
  // Five UCS-4 code points a row: "wall", "floor", or nothing for a failed case.
  uint32_t* outcome = nullptr;
};

// Studies the cases begin ... end - 1 of the table of the given shape (C order, the last
// dimension fastest) on threads threads (0: one per processor). A field that does not apply,
// a word of the CSV ("none", "floor") and every field of a failed case are NaN. Returns the
// failed cases with their messages, in order. wall, when given, holds a distance (a double) per
// case, taken by the wall's rule. A case that shares its flux, height and pressure
// with the one before it shares their study too, as a sweep's angles do. stop is asked on the
// calling thread after each chunk; when it answers true the study ends with StudyStopped.
std::vector<std::pair<int64_t, std::string>> StudyColumns(
    const std::vector<int64_t>& shape, const std::array<CaseInput, 4>& inputs, int64_t begin,
    int64_t end, const ModelParameters& parameters, const std::optional<CaseInput>& wall,
    unsigned threads, const CaseColumns& columns, const std::function<bool()>& stop = {});

// One case of four numbers, studied on the calling thread as StudyColumns studies a row: the
// numbers (NaN where not wanted or not applicable), the outcome ("" for a failed case) and the
// failure's message ("" when it was studied). wanted: the number columns' flags, then the
// outcome's.
struct CaseRow {
  std::array<double, kNumberColumnCount> numbers{};
  std::string outcome;
  std::string error;
};
CaseRow StudyOneCase(const std::array<double, 4>& inputs, const ModelParameters& parameters,
                     std::optional<double> wallDistance,
                     const std::array<bool, kNumberColumnCount + 1>& wanted);

class StudyStopped : public std::runtime_error {
 public:
  StudyStopped() : std::runtime_error("the study was stopped") {}
};

// How many StudyColumns calls are computing at this moment, and the most there have been at
// once since the last reset: two threads of Python show up here together only when the module
// lets go of the interpreter while it computes.
int PeakConcurrentStudies(bool reset);

}  // namespace caldeor::python
