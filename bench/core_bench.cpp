// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core: HeightTemperature beside the reference of the 64 extended exponentials a
// bisection evaluated wholly in extended would take (both in height_temperature_bench.cpp,
// shared with the window's benchmark), and the number text conversions.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/box_reading.h"
#include "commands/number_text.h"
#include "model/extended.h"
#include "study/text_reading.h"

using namespace caldeor;

namespace {

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseNumber("  0.012345678  ", "."));
}
BENCHMARK(BM_ParseNumber);

// A box read as a command reads it, for the kinds of text a box holds.
void BM_ReadBox(benchmark::State& state, const char* text, const char* separator) {
  const OneTextBox box(text);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBox(box, "", separator));
}
BENCHMARK_CAPTURE(BM_ReadBox, one_digit, "1", ".");
BENCHMARK_CAPTURE(BM_ReadBox, plain, "0.012345678", ".");
BENCHMARK_CAPTURE(BM_ReadBox, comma, "  306,324 ", ",");
BENCHMARK_CAPTURE(BM_ReadBox, exponent, "1E-5", ".");
BENCHMARK_CAPTURE(BM_ReadBox, digits_25, "340.554074485812345678901", ".");
BENCHMARK_CAPTURE(BM_ReadBox, beyond_the_shortcut, "2.5e-30", ".");

void BM_FormatNumber(benchmark::State& state) {
  Extended x = ParseNumber("340.55407448581234", ".");  // 17 digits: all 15 shown
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FormatNumber(x, "."));
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace
