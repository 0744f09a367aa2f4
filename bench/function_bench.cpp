// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own exponential and cosine beside the C library's extended ones (native builds),
// over the arguments the model gives them: throughput (independent calls, which the processor
// overlaps) and latency (each call's argument waits for the previous result).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "commands/calibration_table.h"
#include "commands/number_text.h"
#include "commands/run_acceptance.h"
#include "model/exponential.h"
#include "model/extended.h"
#include "model/parameters.h"
#include "model/thermal.h"

using namespace caldeor;

namespace {

// The profile's exponents over the bisections for fluxes 0 ... 1000 W/m^2 and their heights.
const std::vector<Extended>& ModelExponents() {
  static const std::vector<Extended> exponents = [] {
    ModelParameters p;
    LoadDefaults(p);
    const ThermalModel model(p);
    std::vector<Extended> all;
    for (int flux = 0; flux <= 1000; flux += 25) {
      model.ProfileOffset(flux, [&](double mid) {
        all.push_back(-(Extended(0) + mid) / p.hDa);
        all.push_back(-(Extended(0) + mid) / p.hDb);
      });
    }
    return all;
  }();
  return exponents;
}

// The Run's 5,001 grid angles, as a Run reads them.
const std::vector<Extended>& RunAngles() {
  static const std::vector<Extended> angles = [] {
    std::vector<Extended> all;
    for (int k = 0; k <= 5000; ++k) {
      all.push_back(
          AcceptAngle(ToDouble(ParseNumber(FormatNumber(Extended(k) / 100000, "."), "."))));
    }
    return all;
  }();
  return angles;
}

// Always 0, but the compiler cannot know: the latency loops make each argument depend on the
// previous result through it.
volatile std::uint64_t zero = 0;

template <class Function>
void Throughput(benchmark::State& state, const std::vector<Extended>& arguments, Function f) {
  for (auto _ : state) {
    for (const Extended& x : arguments) benchmark::DoNotOptimize(f(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(arguments.size()));
}

template <class Function>
void Latency(benchmark::State& state, const std::vector<Extended>& arguments, Function f) {
  const std::uint64_t mask = zero;
  const std::size_t n = arguments.size();
  for (auto _ : state) {
    std::size_t i = 0;
    for (std::size_t step = 0; step < n; ++step) {
      const std::uint64_t bits = f(arguments[i]);
      i = (step + 1 + (bits & mask)) % n;
    }
    benchmark::DoNotOptimize(i);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}

std::uint64_t Significand(const Extended& x) { return Decompose(x).significand; }

void BM_CoreExpThroughput(benchmark::State& state) {
  Throughput(state, ModelExponents(), [](const Extended& x) { return Exp(x); });
}
BENCHMARK(BM_CoreExpThroughput);

void BM_CoreExpLatency(benchmark::State& state) {
  Latency(state, ModelExponents(), [](const Extended& x) { return Significand(Exp(x)); });
}
BENCHMARK(BM_CoreExpLatency);

// The exponential alone, from and to parts, without the backend's conversions.
void BM_CoreExpPartsThroughput(benchmark::State& state) {
  std::vector<ExtendedParts> parts;
  for (const Extended& x : ModelExponents()) parts.push_back(Decompose(x));
  for (auto _ : state) {
    for (const ExtendedParts& x : parts) benchmark::DoNotOptimize(RoundedExp(x));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(parts.size()));
}
BENCHMARK(BM_CoreExpPartsThroughput);

void BM_CoreCosThroughput(benchmark::State& state) {
  Throughput(state, RunAngles(), [](const Extended& x) { return Cos(x); });
}
BENCHMARK(BM_CoreCosThroughput);

#if !defined(CALDEOR_SOFTWARE_ARITHMETIC)
std::uint64_t Bits(long double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

void BM_LibraryExpThroughput(benchmark::State& state) {
  Throughput(state, ModelExponents(), [](const Extended& x) { return std::exp(x.Value()); });
}
BENCHMARK(BM_LibraryExpThroughput);

void BM_LibraryExpLatency(benchmark::State& state) {
  Latency(state, ModelExponents(), [](const Extended& x) { return Bits(std::exp(x.Value())); });
}
BENCHMARK(BM_LibraryExpLatency);

void BM_LibraryCosThroughput(benchmark::State& state) {
  Throughput(state, RunAngles(), [](const Extended& x) { return std::cos(x.Value()); });
}
BENCHMARK(BM_LibraryCosThroughput);
#endif

}  // namespace
