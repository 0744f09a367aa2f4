// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/shared_cases.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "study/processor_count.h"

namespace caldeor {

struct SharedCases::Job {
  Job(int cases, std::function<void(int)> studyCase) : count(cases), study(std::move(studyCase)) {}

  // Takes cases until none is left; the last one done wakes the waiting thread.
  void Work() {
    int studied = 0;
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      study(i);
      ++studied;
    }
    if (studied == 0) return;
    std::lock_guard lock(mutex);
    done += studied;
    if (done == count) finished.notify_all();
  }

  void WaitForAll() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done == count; });
  }

  const int count;
  const std::function<void(int)> study;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  int done = 0;  // cases studied, under mutex
};

namespace {

// The kept threads: each takes the oldest job that still has cases and works on it with the
// others. They end with the program.
class CaseThreads {
 public:
  using Job = std::shared_ptr<SharedCases::Job>;

  static CaseThreads& Instance() {
    static CaseThreads threads;
    return threads;
  }

  int Count() const { return static_cast<int>(threads_.size()); }

  void Post(Job job) {
    if (threads_.empty()) return;
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    ready_.notify_all();
  }

  ~CaseThreads() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  CaseThreads() {
    const int processors = static_cast<int>(AvailableProcessors());
    const int helpers = std::clamp(processors, 1, 4) - 1;
    for (int i = 0; i < helpers; ++i) {
      try {
        threads_.emplace_back([this] { Run(); });
      } catch (const std::system_error&) {
        break;  // fewer threads, or none: the waiting thread studies the rest
      }
    }
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ready_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      Job job = jobs_.front();
      lock.unlock();
      job->Work();
      lock.lock();
      // The first to run out of cases retires the job; the others find it gone.
      if (!jobs_.empty() && jobs_.front() == job) jobs_.pop_front();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Job> jobs_;
  bool stop_ = false;
};

}  // namespace

SharedCases::SharedCases(int count, std::function<void(int)> study)
    : job_(std::make_shared<Job>(std::max(count, 0), std::move(study))) {
  CaseThreads::Instance().Post(job_);
}

SharedCases::~SharedCases() { Wait(); }

void SharedCases::Wait() {
  if (waited_) return;
  job_->Work();
  job_->WaitForAll();
  waited_ = true;
}

int SharedCases::Helpers() { return CaseThreads::Instance().Count(); }

}  // namespace caldeor
