// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

namespace caldeor {

// Independent cases 0 ... count - 1 of one function, shared between a few threads that the
// study keeps for the whole run and the thread that waits for them. The threads start at the
// first job, not at every one: a job of a millisecond, such as the map's 501 fluxes, would
// otherwise spend a good part of it starting and ending threads.
//
//   SharedCases cases(501, [&](int i) { points[i] = StudyPoint(i); });
//   ... other work while the kept threads study ...
//   cases.Wait();  // studies what is left here, then waits for the cases in hand
//
// study must not throw and must stay valid until Wait returns; the destructor waits too. When
// no thread can be started, Wait studies every case itself.
class SharedCases {
 public:
  SharedCases(int count, std::function<void(int)> study);
  ~SharedCases();
  SharedCases(const SharedCases&) = delete;
  SharedCases& operator=(const SharedCases&) = delete;

  void Wait();

  // The threads kept for the cases besides the waiting one: at most 3, none on one processor.
  static int Helpers();

  struct Job;  // the cases, which is next, and how many are done

 private:
  std::shared_ptr<Job> job_;
  bool waited_ = false;
};

}  // namespace caldeor
