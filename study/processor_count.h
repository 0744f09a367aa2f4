// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace caldeor {

// How many processors this process may use: the CPUs of its affinity mask, fewer when a
// cgroup's CPU quota allows less (rounded up), at least 1. Every front end's default number of
// threads, so that a program started under `taskset -c 0-1`, or in a container given two CPUs,
// starts two threads rather than one per processor of the machine.
//   under taskset -c 0-1 -> 2;  cpu.max "150000 100000" on 15 CPUs -> 2.
unsigned AvailableProcessors();

// The same from what the system says, for a test: the affinity mask's count (0: unknown), the
// text of cgroup v2's cpu.max ("max 100000", "150000 100000") or cgroup v1's quota and period
// in microseconds (quota -1: none), and the machine's processors.
unsigned AvailableProcessorsFrom(unsigned affinity, const char* cpuMax, long v1Quota, long v1Period,
                                 unsigned hardware);

}  // namespace caldeor
