// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core: HeightTemperature beside the reference of the 64 extended exponentials a
// bisection evaluated wholly in extended would take (both in height_temperature_bench.cpp,
// shared with the window's benchmark), and the number text conversions.
#include <benchmark/benchmark.h>

#include "commands/number_text.h"
#include "model/extended.h"

namespace {

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber("  0.012345678  ", "."));
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& state) {
  Extended x = ParseNumber("340.55407448581234", ".");  // 17 digits: all 15 shown
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatNumber(x, "."));
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
