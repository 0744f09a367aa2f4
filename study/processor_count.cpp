// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/processor_count.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace caldeor {

namespace {

// A quota of quota microseconds each period as whole processors, rounded up; 0 for none.
unsigned QuotaProcessors(long quota, long period) {
  if (quota <= 0 || period <= 0) return 0;
  return static_cast<unsigned>((quota + period - 1) / period);
}

[[maybe_unused]] unsigned AffinityProcessors() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return 0;
}

std::string FileText(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

[[maybe_unused]] long FileNumber(const char* path) {
  const std::string text = FileText(path);
  return text.empty() ? -1 : std::strtol(text.c_str(), nullptr, 10);
}

// cgroup v2's cpu.max of the process's own group (named in /proc/self/cgroup as "0::/path"),
// else of the root that a container shows; empty where there is none.
[[maybe_unused]] std::string CpuMaxText() {
  std::istringstream groups(FileText("/proc/self/cgroup"));
  for (std::string line; std::getline(groups, line);) {
    if (line.rfind("0::", 0) != 0) continue;
    const std::string own = FileText(("/sys/fs/cgroup" + line.substr(3) + "/cpu.max").c_str());
    if (!own.empty()) return own;
  }
  return FileText("/sys/fs/cgroup/cpu.max");
}

}  // namespace

unsigned AvailableProcessorsFrom(unsigned affinity, const char* cpuMax, long v1Quota, long v1Period,
                                 unsigned hardware) {
  unsigned processors = affinity > 0 ? affinity : std::max(1u, hardware);
  unsigned quota = 0;
  if (cpuMax != nullptr && *cpuMax != '\0') {
    long max = 0;
    long period = 0;
    if (std::sscanf(cpuMax, "%ld %ld", &max, &period) == 2) quota = QuotaProcessors(max, period);
  } else {
    quota = QuotaProcessors(v1Quota, v1Period);
  }
  if (quota > 0) processors = std::min(processors, quota);
  return std::max(1u, processors);
}

unsigned AvailableProcessors() {
#if defined(__EMSCRIPTEN__)
  // A web page has no files to read (its core is built without a file system), and its core
  // has no threads: the processors are the hardware's count, which the study cannot use anyway.
  return std::max(1u, std::thread::hardware_concurrency());
#else
  const std::string cpuMax = CpuMaxText();
  return AvailableProcessorsFrom(
      AffinityProcessors(), cpuMax.c_str(), FileNumber("/sys/fs/cgroup/cpu/cpu.cfs_quota_us"),
      FileNumber("/sys/fs/cgroup/cpu/cpu.cfs_period_us"), std::thread::hardware_concurrency());
#endif
}

}  // namespace caldeor
