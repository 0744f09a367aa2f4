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
#include "study/failure.h"
#include "study/ordered_pipeline.h"
#include "study/text_reading.h"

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

// The byte offsets of one case in each input.
class CaseOffsets {
 public:
  CaseOffsets(const std::vector<int64_t>& shape, const std::array<CaseInput, 4>& inputs)
      : shape_(shape), inputs_(inputs) {}

  std::array<int64_t, 4> Of(int64_t i) const {
    std::array<int64_t, 4> offsets{};
    for (size_t d = shape_.size(); d-- > 0;) {
      const int64_t index = i % shape_[d];
      i /= shape_[d];
      for (size_t k = 0; k < 4; ++k) offsets[k] += index * inputs_[k].strides[d];
    }
    return offsets;
  }

 private:
  const std::vector<int64_t>& shape_;
  const std::array<CaseInput, 4>& inputs_;
};

// An input's value for one case: its raw bits, which decide whether two cases share it, and
// its text, which the study reads.
struct InputValue {
  uint64_t bits = 0;
  const CaseInput* input = nullptr;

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
      c.criticalAngle,
      s.margin,
      Value(s.turningHeight),
      Value(s.turningDistance),
      Value(s.floorDistance),
      s.wall && !s.wall->reachesFloorFirst ? s.wall->height : kNotApplicable,
  };
  for (size_t k = 0; k < kNumberColumnCount; ++k) columns.numbers[k][row] = values[k];
  WriteOutcome(columns.outcome + 5 * row, s.outcome == BeamOutcome::Wall ? "wall" : "Floor");
}

void WriteFailedRow(const CaseColumns& columns, int64_t row) {
  for (double* column : columns.numbers) column[row] = kNotApplicable;
  WriteOutcome(columns.outcome + 5 * row, "");
}

}  // namespace

std::vector<std::pair<int64_t, std::string>> StudyColumns(
    const std::vector<int64_t>& shape, const std::array<CaseInput, 4>& inputs, int64_t begin,
    int64_t end, const ModelParameters& parameters, std::optional<double> wallDistance,
    unsigned threads, const CaseColumns& columns, const std::function<bool()>& stop) {
  const ComputingCall counted;
  const CaseOffsets offsets(shape, inputs);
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
          conditions =
              StudyConditions(triple[0].Text(), triple[1].Text(), triple[2].Text(), parameters);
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
        WriteRow(
            columns, row,
            StudyAngle(*conditions, ValueAt(inputs[3], at[3]).Text(), parameters, wallDistance));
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
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  const int64_t chunks = (end - begin + kCasesPerChunk - 1) / kCasesPerChunk;
  RunOrdered<Failures>(chunks, threads, compute, consume);
  return failures;
}

int PeakConcurrentStudies(bool reset) {
  return reset ? peakComputing.exchange(computing.load()) : peakComputing.load();
}
