// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/case_columns.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <thread>

#include "study/beam_study.h"
#include "study/case_table.h"
#include "study/failure.h"
#include "study/ordered_pipeline.h"
#include "study/processor_count.h"
#include "study/text_reading.h"

namespace caldeor::python {

namespace {

constexpr int64_t kCasesPerChunk = 1024;
constexpr double kNotApplicable = std::numeric_limits<double>::quiet_NaN();

std::atomic<int> computing{0};
std::atomic<int> peakComputing{0};

// Counts a call while it computes.
class ComputingCall {
 public:
  ComputingCall() {
    const int now = ++computing;
    int peak = peakComputing.load();
    while (now > peak && !peakComputing.compare_exchange_weak(peak, now)) {
    }
  }
  ~ComputingCall() { --computing; }
  ComputingCall(const ComputingCall&) = delete;
  ComputingCall& operator=(const ComputingCall&) = delete;
};

// The byte offsets of one case in each input, the wall's last.
class CaseOffsets {
 public:
  CaseOffsets(const std::vector<int64_t>& shape, const std::array<CaseInput, 4>& inputs,
              const std::optional<CaseInput>& wall)
      : shape_(shape), inputs_(inputs), wall_(wall) {}

  std::array<int64_t, 5> Of(int64_t i) const {
    std::array<int64_t, 5> offsets{};
    for (size_t d = shape_.size(); d-- > 0;) {
      const int64_t index = i % shape_[d];
      i /= shape_[d];
      for (size_t k = 0; k < 4; ++k) offsets[k] += index * inputs_[k].strides[d];
      if (wall_) offsets[4] += index * wall_->strides[d];
    }
    return offsets;
  }

 private:
  const std::vector<int64_t>& shape_;
  const std::array<CaseInput, 4>& inputs_;
  const std::optional<CaseInput>& wall_;
};

// An input's value for one case: its raw bits, which decide whether two cases share it, and
// its text, which the study reads.
struct InputValue {
  uint64_t bits = 0;
  const CaseInput* input = nullptr;

  bool IsNumber() const { return input->texts == nullptr; }
  double Number() const {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  std::string Text() const {
    if (input->texts != nullptr) {
      return (*input->texts)[static_cast<size_t>(static_cast<int64_t>(bits))];
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return RoundTripText(value);
  }
};

InputValue ValueAt(const CaseInput& input, int64_t offset) {
  InputValue value;
  value.input = &input;
  std::memcpy(&value.bits, input.data + offset, sizeof value.bits);
  return value;
}

double Value(const std::optional<double>& value) { return value ? *value : kNotApplicable; }

void WriteOutcome(uint32_t* to, std::string_view word) {
  for (size_t i = 0; i < 5; ++i) to[i] = i < word.size() ? static_cast<uint32_t>(word[i]) : 0;
}

void WriteRow(const CaseColumns& columns, int64_t row, const BeamStudy& s) {
  const bool angles = columns.numbers[8] || columns.numbers[9] || columns.numbers[10];
  const BeamConditions& c = s.conditions;
  const double values[kNumberColumnCount] = {
      c.JQ,
      c.h,
      c.P,
      s.Teta,
      c.Ts,
      c.Th,
      c.nh,
      c.ns,
      Value(c.criticalGridAngle),
      angles ? c.criticalAngle : kNotApplicable,
      angles ? s.margin : kNotApplicable,
      Value(s.turningHeight),
      Value(s.turningDistance),
      Value(s.floorDistance),
      s.wall && !s.wall->reachesFloorFirst ? s.wall->height : kNotApplicable,
  };
  for (size_t k = 0; k < kNumberColumnCount; ++k) {
    if (columns.numbers[k] != nullptr) columns.numbers[k][row] = values[k];
  }
  if (columns.outcome != nullptr) WriteOutcome(columns.outcome + 5 * row, OutcomeWord(s.outcome));
}

void WriteFailedRow(const CaseColumns& columns, int64_t row) {
  for (double* column : columns.numbers) {
    if (column != nullptr) column[row] = kNotApplicable;
  }
  if (columns.outcome != nullptr) WriteOutcome(columns.outcome + 5 * row, "");
}

// What the wanted columns need computed.
StudyScope ScopeOf(const CaseColumns& columns) {
  StudyScope scope;
  scope.criticalAngles = columns.numbers[8] || columns.numbers[9] || columns.numbers[10];
  scope.beamShape = columns.numbers[11] || columns.numbers[12] || columns.numbers[13];
  return scope;
}

}  // namespace

std::vector<std::pair<int64_t, std::string>> StudyColumns(
    const std::vector<int64_t>& shape, const std::array<CaseInput, 4>& inputs, int64_t begin,
    int64_t end, const ModelParameters& parameters, const std::optional<CaseInput>& wall,
    unsigned threads, const CaseColumns& columns, const std::function<bool()>& stop) {
  const ComputingCall counted;
  const CaseOffsets offsets(shape, inputs, wall);
  const StudyScope scope = ScopeOf(columns);
  const bool wallWanted = columns.numbers[14] != nullptr;
  using Failures = std::vector<std::pair<int64_t, std::string>>;

  const auto compute = [&](int64_t chunk) {
    Failures failures;
    // The last (flux, height, pressure) studied in this chunk, or the message it failed with.
    std::optional<std::array<uint64_t, 3>> lastTriple;
    std::optional<BeamConditions> conditions;
    std::string tripleError;
    const int64_t first = begin + chunk * kCasesPerChunk;
    const int64_t last = std::min(end, first + kCasesPerChunk);
    for (int64_t i = first; i < last; ++i) {
      const int64_t row = i - begin;
      const auto at = offsets.Of(i);
      const std::array<InputValue, 3> triple = {
          ValueAt(inputs[0], at[0]), ValueAt(inputs[1], at[1]), ValueAt(inputs[2], at[2])};
      const std::array<uint64_t, 3> key = {triple[0].bits, triple[1].bits, triple[2].bits};
      if (lastTriple != key) {
        lastTriple = key;
        conditions.reset();
        try {
          // numbers are read as their round-trip texts would be, without writing them
          conditions = triple[0].IsNumber() && triple[1].IsNumber() && triple[2].IsNumber()
                           ? StudyConditions(triple[0].Number(), triple[1].Number(),
                                             triple[2].Number(), parameters, scope)
                           : StudyConditions(triple[0].Text(), triple[1].Text(), triple[2].Text(),
                                             parameters, scope);
        } catch (const Failure& failure) {
          tripleError = failure.Message();
        }
      }
      // As in a Run, a refused flux, height or pressure is the case's failure even when its
      // angle is bad too.
      if (!conditions) {
        WriteFailedRow(columns, row);
        failures.emplace_back(i, tripleError);
        continue;
      }
      try {
        std::optional<double> wallDistance;
        if (wall && wallWanted) {
          double distance = 0;
          std::memcpy(&distance, wall->data + at[4], sizeof distance);
          wallDistance = distance;
        }
        const InputValue angle = ValueAt(inputs[3], at[3]);
        WriteRow(columns, row,
                 angle.IsNumber()
                     ? StudyAngle(*conditions, angle.Number(), parameters, wallDistance, scope)
                     : StudyAngle(*conditions, angle.Text(), parameters, wallDistance, scope));
      } catch (const Failure& failure) {
        WriteFailedRow(columns, row);
        failures.emplace_back(i, failure.Message());
      }
    }
    return failures;
  };

  Failures failures;
  const auto consume = [&](Failures& chunkFailures) {
    for (auto& failure : chunkFailures) failures.push_back(std::move(failure));
    if (stop && stop()) throw StudyStopped();
  };
  const int64_t chunks = (end - begin + kCasesPerChunk - 1) / kCasesPerChunk;
  if (threads == 0) threads = chunks > 1 ? AvailableProcessors() : 1;
  RunOrdered<Failures>(chunks, threads, compute, consume);
  return failures;
}

CaseRow StudyOneCase(const std::array<double, 4>& inputs, const ModelParameters& parameters,
                     std::optional<double> wallDistance,
                     const std::array<bool, kNumberColumnCount + 1>& wanted) {
  std::array<CaseInput, 4> caseInputs;
  for (size_t k = 0; k < 4; ++k) caseInputs[k].data = reinterpret_cast<const char*>(&inputs[k]);
  std::optional<CaseInput> wall;
  if (wallDistance) {
    wall.emplace();
    wall->data = reinterpret_cast<const char*>(&*wallDistance);
  }
  CaseRow row;
  row.numbers.fill(kNotApplicable);
  CaseColumns columns;
  for (size_t k = 0; k < kNumberColumnCount; ++k) {
    if (wanted[k]) columns.numbers[k] = &row.numbers[k];
  }
  std::array<uint32_t, 5> outcome{};
  if (wanted[kNumberColumnCount]) columns.outcome = outcome.data();
  const auto failures = StudyColumns({}, caseInputs, 0, 1, parameters, wall, 1, columns);
  if (!failures.empty()) row.error = failures.front().second;
  for (const uint32_t c : outcome) {
    if (c != 0) row.outcome += static_cast<char>(c);
  }
  return row;
}

int PeakConcurrentStudies(bool reset) {
  return reset ? peakComputing.exchange(computing.load()) : peakComputing.load();
}

}  // namespace caldeor::python
