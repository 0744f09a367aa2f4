// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/processor_count.h"

#include <gtest/gtest.h>

#include <string>

using namespace caldeor;

namespace {

// Checks how AvailableProcessorsFrom combines the CPU affinity, a cgroup quota and the machine's
// CPU count into one number of at least 1, using fixed inputs so that the machine running the
// tests has no influence.
struct ProcessorCase {
  const char* name;
  unsigned affinity;
  // Null in the v1 cases, whose quota and period are the two numbers below.
  const char* cpuMax;
  long v1Quota;
  long v1Period;
  unsigned hardware;
  unsigned expected;
};

// Quota over period gives the CPUs, rounded up: 150000 / 100000 is 1.5 and gives 2. The affinity
// still caps it, so 800000 / 100000 with 2 CPUs stays 2.
TEST(AvailableProcessors, FollowTheAffinityAndTheQuota) {
  const ProcessorCase cases[] = {
      {"no limit: the affinity's CPUs", 15, "", -1, -1, 15, 15},
      {"taskset -c 0-1", 2, "", -1, -1, 15, 2},
      {"v2 without a quota", 15, "max 100000\n", -1, -1, 15, 15},
      {"v2 quota of 1.5 CPUs rounds up", 15, "150000 100000\n", -1, -1, 15, 2},
      {"v2 quota of exactly 4 CPUs", 15, "400000 100000", -1, -1, 15, 4},
      {"v2 quota above the affinity", 2, "800000 100000", -1, -1, 15, 2},
      {"v2 quota below one CPU is one", 15, "20000 100000", -1, -1, 15, 1},
      {"v1 quota of 3 CPUs", 15, nullptr, 300000, 100000, 15, 3},
      {"v1 without a quota", 15, nullptr, -1, 100000, 15, 15},
      {"no affinity known: the machine's", 0, "", -1, -1, 8, 8},
      {"nothing known at all: one", 0, "", -1, -1, 0, 1},
      {"a cpu.max that is not numbers", 15, "garbage", -1, -1, 15, 15},
  };
  for (const ProcessorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AvailableProcessorsFrom(c.affinity, c.cpuMax, c.v1Quota, c.v1Period, c.hardware),
              c.expected);
  }
}

}  // namespace
