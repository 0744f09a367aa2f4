// SPDX-License-Identifier: GPL-3.0-or-later
// The eye's view beside the study it is built on: one ray with a wall beside one study case of
// the same flux with the same wall (both from their texts, conditions included), one ray on
// conditions already read, and a 1920 x 1080 picture of stripes on all threads.
#include <benchmark/benchmark.h>

#include <array>

#include "study/beam_study.h"
#include "study/calibration.h"
#include "study/view_picture.h"
#include "study/view_ray.h"

using namespace caldeor;

namespace {

struct Scene {
  const char* flux;
  const char* height;
  const char* angle;
  double angleValue;  // the same angle, taken exactly by the ray
  double wall;        // m
};

// A ray bent back at 5 mm to a wall at 10 m, and a road's ray from 1.5 m to a wall at 200 m.
constexpr std::array<Scene, 2> kScenes = {{
    {"500", "0.005", "0.002", 0.002, 10},
    {"1000", "1.5", "0.011", 0.011, 200},
}};

void BM_StudyCaseWithWall(benchmark::State& state) {
  const ModelParameters p = DefaultParameters();
  const Scene& s = kScenes[static_cast<size_t>(state.range(0))];
  for (auto _ : state)
    benchmark::DoNotOptimize(StudyCase(s.flux, s.height, "1", s.angle, p, s.wall));
}
BENCHMARK(BM_StudyCaseWithWall)->DenseRange(0, 1);

void BM_RayWithWall(benchmark::State& state) {
  const ModelParameters p = DefaultParameters();
  const Scene& s = kScenes[static_cast<size_t>(state.range(0))];
  for (auto _ : state) {
    const RayAir air = CaseAir(StudyConditions(s.flux, s.height, "1", p), p);
    benchmark::DoNotOptimize(TraceRay(air, s.angleValue, s.wall));
  }
}
BENCHMARK(BM_RayWithWall)->DenseRange(0, 1);

void BM_RayOnReadConditions(benchmark::State& state) {
  const ModelParameters p = DefaultParameters();
  const Scene& s = kScenes[static_cast<size_t>(state.range(0))];
  const RayAir air = CaseAir(StudyConditions(s.flux, s.height, "1", p), p);
  for (auto _ : state) benchmark::DoNotOptimize(TraceRay(air, s.angleValue, s.wall));
}
BENCHMARK(BM_RayOnReadConditions)->DenseRange(0, 1);

void BM_Picture1920x1080(benchmark::State& state) {
  const ModelParameters p = DefaultParameters();
  const RayAir air = CaseAir(StudyConditions("1000", "1.5", "1", p), p);
  ViewTarget stripes;
  stripes.height = 2.5;
  stripes.stripe = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RenderView(air, 200, -0.004, 0.028, 1920, 1080, 0.057, stripes));
  }
}
BENCHMARK(BM_Picture1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
