// SPDX-License-Identifier: GPL-3.0-or-later
// One case's beam study (every value but the path) beside one Run of the core on the same
// texts: the study reads the texts as a Run does and then finds the critical angles, the
// turning point and the distance on top.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "commands/run_command.h"
#include "commands/text_boxes.h"
#include "model/run_state.h"
#include "study/beam_study.h"
#include "study/calibration.h"

using namespace caldeor;

namespace {

struct CaseTexts {
  const char* flux;
  const char* height;
  const char* pressure;
  const char* angle;
};

// A beam bent back at 5 mm, one reaching the floor from 2 m, and uniform air.
constexpr std::array<CaseTexts, 3> kCases = {{
    {"500", "0.005", "1", "0.002"},
    {"1000", "2", "2", "0.05"},
    {"0", "1", "1", "0.001"},
}};

// The main page's boxes in a fixed array: a Run reads four and writes six.
class BenchBoxes : public TextBoxes {
 public:
  explicit BenchBoxes(const CaseTexts& c) : texts_{c.flux, "", c.height, c.pressure, c.angle, ""} {}
  std::string Text(std::string_view control) const override { return texts_[Index(control)]; }
  void SetText(std::string_view control, std::string_view text) override {
    texts_[Index(control)] = std::string(text);
  }

 private:
  static size_t Index(std::string_view control) {
    constexpr std::array<std::string_view, 6> names = {"Edit4",  "Edit5",  "Edit12",
                                                       "Edit16", "Edit17", "Label26"};
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == control) return i;
    }
    return 0;
  }
  std::array<std::string, 6> texts_;
};

void BM_RunCommand(benchmark::State& state) {
  const ModelParameters parameters = DefaultParameters();
  const CaseTexts& c = kCases[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    BenchBoxes boxes(c);
    RunState run;
    RunCommand(boxes, parameters, run, ".");
    benchmark::DoNotOptimize(run.ResultText.data());
  }
}
BENCHMARK(BM_RunCommand)->DenseRange(0, kCases.size() - 1)->Unit(benchmark::kMicrosecond);

void BM_StudyCase(benchmark::State& state) {
  const ModelParameters parameters = DefaultParameters();
  const CaseTexts& c = kCases[static_cast<size_t>(state.range(0))];
  StudyCase(c.flux, c.height, c.pressure, c.angle, parameters);  // the angle grid, built once
  for (auto _ : state) {
    const BeamStudy study = StudyCase(c.flux, c.height, c.pressure, c.angle, parameters);
    benchmark::DoNotOptimize(study.margin);
  }
}
BENCHMARK(BM_StudyCase)->DenseRange(0, kCases.size() - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
