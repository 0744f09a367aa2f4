// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/shared_cases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "model/failure.h"
#include "study/beam_study.h"
#include "study/calibration.h"
#include "study/critical_angle_curve.h"
#include "support/bits.h"
#include "support/threads.h"

using namespace caldeor;

namespace {

// How often each case was studied: every one exactly once, whoever studied it.
void ExpectEachOnce(const std::vector<std::atomic<int>>& studied) {
  for (std::size_t i = 0; i < studied.size(); ++i) {
    ASSERT_EQ(studied[i].load(), 1) << "case " << i;
  }
}

TEST(SharedCases, StudiesEveryCaseOnce) {
  for (int count : {0, 1, 2, 7, 501, 20000}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> studied(static_cast<std::size_t>(count));
    SharedCases cases(count, [&](int i) { ++studied[static_cast<std::size_t>(i)]; });
    cases.Wait();
    ExpectEachOnce(studied);
  }
}

// Jobs posted from several threads at once, and a job left to its destructor, share the kept
// threads without losing or repeating a case.
TEST(SharedCases, JobsAtOnceFromSeveralThreads) {
  if (!ThreadsStart()) GTEST_SKIP() << "this build starts no threads";
  constexpr int kJobs = 6, kRounds = 40, kCount = 300;
  std::vector<std::vector<std::atomic<int>>> studied(kJobs);
  for (auto& job : studied) job = std::vector<std::atomic<int>>(kCount * kRounds);
  std::vector<std::thread> posters;
  for (int j = 0; j < kJobs; ++j) {
    posters.emplace_back([&, j] {
      auto& mine = studied[static_cast<std::size_t>(j)];
      for (int round = 0; round < kRounds; ++round) {
        SharedCases cases(
            kCount, [&, round](int i) { ++mine[static_cast<std::size_t>(round * kCount + i)]; });
        if (round % 2 == 0) cases.Wait();
      }
    });
  }
  for (std::thread& poster : posters) poster.join();
  for (const auto& job : studied) ExpectEachOnce(job);
}

TEST(CriticalAngleCurve, IsTheFluxesStudiedOneByOne) {
  const ModelParameters parameters = DefaultParameters();
  // Two curves at once, the second taken first, as a window and its kept cases may ask.
  CriticalAngleCurveStudy first("0.005", "1", parameters, kMapIntervals);
  CriticalAngleCurveStudy second("0.02", "1.5", parameters, kMapIntervals);
  const CriticalAngleCurve two = second.Take();
  const CriticalAngleCurve one = first.Take();
  for (const auto& [curve, height, pressure] :
       {std::tuple{&one, "0.005", "1"}, std::tuple{&two, "0.02", "1.5"}}) {
    SCOPED_TRACE(height);
    EXPECT_TRUE(curve->failure.empty()) << curve->failure;
    ASSERT_EQ(curve->points.size(), std::size_t{kMapIntervals + 1});
    for (int i = 0; i <= kMapIntervals; ++i) {
      // 1000 W/m^2 in 500 steps: every flux is an even number of W/m^2.
      const BeamConditions alone =
          StudyConditions(std::to_string(2 * i), height, pressure, parameters);
      const BeamConditions& shared = curve->points[static_cast<std::size_t>(i)];
      ASSERT_EQ(Bits(shared.JQ), Bits(alone.JQ)) << i;
      ASSERT_EQ(Bits(shared.Ts), Bits(alone.Ts)) << i;
      ASSERT_EQ(Bits(shared.criticalAngle), Bits(alone.criticalAngle)) << i;
      ASSERT_EQ(shared.criticalGridAngle, alone.criticalGridAngle) << i;
    }
  }
}

TEST(CriticalAngleCurve, StopsAtItsFirstFailure) {
  const ModelParameters parameters = DefaultParameters();
  const CriticalAngleCurve curve =
      StudyCriticalAngleCurve("0.005", "one", parameters, kMapIntervals);
  EXPECT_TRUE(curve.points.empty());
  std::string message;
  try {
    StudyConditions("0", "0.005", "one", parameters);
  } catch (const Failure& failure) {
    message = failure.Message();
  }
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(curve.failure, message);
}

}  // namespace
