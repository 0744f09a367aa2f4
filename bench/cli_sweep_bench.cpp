// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-cli's sweep of 1,001 fluxes x 5,001 angles at one height, written as CSV to
// /dev/null, beside the same rows formatted and written on one thread from studies computed
// beforehand: the sweep should cost little more than its output.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "cli/case_study.h"
#include "cli/csv_writer.h"
#include "cli/output_file.h"
#include "cli/sweep_source.h"
#include "commands/calibration_table.h"

using namespace caldeor;
using namespace caldeor::cli;

namespace {

const char* const kFlux = "0:1000:1";
const char* const kHeight = "0.002";
const char* const kPressure = "1";
const char* const kAngle = "0:0.05:0.00001";

SweepSource Sweep() {
  return SweepSource(ValueRange::Parse("flux", kFlux), ValueRange::Parse("height", kHeight),
                     ValueRange::Parse("pressure", kPressure), ValueRange::Parse("angle", kAngle));
}

ModelParameters Defaults() {
  ModelParameters parameters;
  LoadDefaults(parameters);
  return parameters;
}

unsigned Threads() { return std::max(1u, std::thread::hardware_concurrency()); }

// /dev/null as -o writes it: directly, through the programs' one file writer.
struct DevNull {
  OutputFile file{std::string("/dev/null")};
};

// What a row needs beyond its triple's conditions, kept small so 5 million of them fit.
struct AngleValues {
  double Teta, CosK, margin, turning, distance;
  BeamOutcome outcome;
};

struct Precomputed {
  std::vector<BeamConditions> conditions;  // one per flux
  std::vector<AngleValues> angles;         // one per row
  size_t anglesPerTriple = 0;
};

AngleValues ValuesOf(const BeamStudy& s) {
  const bool wall = s.outcome == BeamOutcome::Wall;
  return {s.Teta,
          s.CosK,
          s.margin,
          wall ? *s.turningHeight : 0,
          wall ? *s.turningDistance : *s.floorDistance,
          s.outcome};
}

// Every row of the sweep studied once, on all processors, fluxes shared out among them.
const Precomputed& Table() {
  static const std::unique_ptr<Precomputed> table = [] {
    auto t = std::make_unique<Precomputed>();
    const SweepSource source = Sweep();
    const ModelParameters parameters = Defaults();
    const auto triples = static_cast<size_t>(source.TripleCount());
    t->anglesPerTriple = static_cast<size_t>(source.CaseCount()) / triples;
    t->conditions.resize(triples);
    t->angles.resize(static_cast<size_t>(source.CaseCount()));
    std::atomic<size_t> next{0};
    const auto work = [&] {
      for (size_t triple; (triple = next++) < triples;) {
        const auto texts = source.TripleTexts(static_cast<int64_t>(triple));
        const BeamConditions c = StudyConditions(texts[0], texts[1], texts[2], parameters);
        t->conditions[triple] = c;
        for (size_t a = 0; a < t->anglesPerTriple; ++a) {
          const size_t i = triple * t->anglesPerTriple + a;
          t->angles[i] =
              ValuesOf(StudyAngle(c, source.AngleText(static_cast<int64_t>(i)), parameters));
        }
      }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < Threads(); ++i) pool.emplace_back(work);
    for (std::thread& thread : pool) thread.join();
    return t;
  }();
  return *table;
}

void BM_SweepToCsv(benchmark::State& state) {
  const SweepSource source = Sweep();
  const ModelParameters parameters = Defaults();
  DevNull devNull;
  for (auto _ : state) {
    OutputBuffer out(devNull.file);
    CsvWriter writer(out);
    StudySweep(source, parameters, std::nullopt, writer, Threads(), [](const std::string&) {});
    out.Flush();
  }
  state.SetItemsProcessed(state.iterations() * source.CaseCount());
}
BENCHMARK(BM_SweepToCsv)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// The same sweep on one thread: what the study adds to the output when nothing runs beside it.
void BM_SweepToCsvOneThread(benchmark::State& state) {
  const SweepSource source = Sweep();
  const ModelParameters parameters = Defaults();
  DevNull devNull;
  for (auto _ : state) {
    OutputBuffer out(devNull.file);
    CsvWriter writer(out);
    StudySweep(source, parameters, std::nullopt, writer, 1, [](const std::string&) {});
    out.Flush();
  }
  state.SetItemsProcessed(state.iterations() * source.CaseCount());
}
BENCHMARK(BM_SweepToCsvOneThread)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_PrecomputedRowsToCsv(benchmark::State& state) {
  const Precomputed& table = Table();
  DevNull devNull;
  for (auto _ : state) {
    OutputBuffer out(devNull.file);
    CsvWriter writer(out);
    writer.Begin(false);
    CaseResult result;
    result.study.emplace();
    BeamStudy& s = *result.study;
    for (size_t i = 0; i < table.angles.size(); ++i) {
      const AngleValues& a = table.angles[i];
      s.conditions = table.conditions[i / table.anglesPerTriple];
      s.Teta = a.Teta;
      s.CosK = a.CosK;
      s.outcome = a.outcome;
      s.margin = a.margin;
      if (a.outcome == BeamOutcome::Wall) {
        s.turningHeight = a.turning;
        s.turningDistance = a.distance;
        s.floorDistance.reset();
      } else {
        s.turningHeight.reset();
        s.turningDistance.reset();
        s.floorDistance = a.distance;
      }
      writer.Write(result);
    }
    writer.End();
    out.Flush();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(table.angles.size()));
}
BENCHMARK(BM_PrecomputedRowsToCsv)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
