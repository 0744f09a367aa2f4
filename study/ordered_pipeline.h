// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace caldeor {

// A pipeline whose output does not depend on the number of threads: produce() gives the input
// of each chunk in turn on the calling thread (std::nullopt once there is no more),
// compute(input) runs on up to `threads` worker threads, and consume(result) gets the results
// on the calling thread in the order of their inputs. At most 4 chunks per worker are between
// produce and consume at a time, which bounds the memory however long the input is.
//
// Threads that cannot be started (no memory for their stacks, a limit on processes) are done
// without: the chunks are shared among those that started, or, when none did, everything runs
// on the calling thread. A worker that runs out of memory (std::bad_alloc) while others work
// stops, and another computes its chunk again (compute leaves its input whole when it throws);
// the last one's failure is the run's. Any other exception from any side stops the workers and
// is rethrown here.
// Returns the number of worker threads that ran (0: everything ran on the calling thread).
template <class Input, class Produce, class Compute, class Consume>
unsigned RunOrderedStream(unsigned threads, const Produce& produce, const Compute& compute,
                          const Consume& consume) {
  using Result = decltype(compute(std::declval<Input&>()));
  const auto runHere = [&] {
    while (std::optional<Input> input = produce()) {
      Result result = compute(*input);
      consume(result);
    }
    return 0u;
  };
  if (threads <= 1) return runHere();

  std::mutex mutex;
  std::condition_variable workReady;
  std::condition_variable resultReady;
  int64_t window = 0;  // set once the workers are known, before any input is produced
  std::vector<std::optional<Input>> inputs;
  std::vector<std::optional<Result>> results;
  int64_t produced = 0;
  int64_t taken = 0;
  int64_t consumed = 0;
  bool exhausted = false;
  bool stop = false;
  std::exception_ptr failure;

  std::vector<int64_t> retry;  // chunks whose worker ran out of memory, for another one
  int64_t inFlight = 0;        // chunks taken and not yet done or handed back
  unsigned active = 0;         // workers that have not stopped

  const auto worker = [&] {
    for (;;) {
      int64_t chunk = 0;
      std::optional<Input> input;
      {
        std::unique_lock lock(mutex);
        workReady.wait(lock, [&] {
          return stop || !retry.empty() || taken < produced || (exhausted && inFlight == 0);
        });
        if (!stop && !retry.empty()) {
          chunk = retry.back();
          retry.pop_back();
        } else if (!stop && taken < produced) {
          chunk = taken++;
        } else {
          --active;
          return;
        }
        ++inFlight;
        input = std::move(inputs[static_cast<size_t>(chunk % window)]);
      }
      try {
        Result result = compute(*input);
        std::lock_guard lock(mutex);
        results[static_cast<size_t>(chunk % window)] = std::move(result);
        --inFlight;
      } catch (const std::bad_alloc&) {
        // Out of memory with others still working: this thread stops, and its chunk goes to
        // one of them. Alone, it fails the run.
        std::unique_lock lock(mutex);
        --inFlight;
        if (active > 1 && !stop) {
          --active;
          inputs[static_cast<size_t>(chunk % window)] = std::move(input);
          retry.push_back(chunk);
          lock.unlock();
          workReady.notify_all();
          return;
        }
        if (!failure) failure = std::current_exception();
        stop = true;
      } catch (...) {
        std::lock_guard lock(mutex);
        --inFlight;
        if (!failure) failure = std::current_exception();
        stop = true;
      }
      workReady.notify_all();
      resultReady.notify_all();
    }
  };

  std::vector<std::thread> pool;
  {
    // The workers wait for the window's size, which depends on how many of them started.
    std::unique_lock lock(mutex);
    try {
      pool.reserve(threads);
    } catch (const std::bad_alloc&) {
    }
    for (unsigned i = 0; i < threads; ++i) {
      try {
        pool.emplace_back(worker);
      } catch (const std::system_error&) {
        break;
      } catch (const std::bad_alloc&) {
        break;
      }
    }
    window = 4 * static_cast<int64_t>(pool.size());
    active = static_cast<unsigned>(pool.size());
  }
  const auto finish = [&] {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    workReady.notify_all();
    for (std::thread& thread : pool) thread.join();
  };
  if (pool.empty()) return runHere();

  try {
    inputs.resize(static_cast<size_t>(window));
    results.resize(static_cast<size_t>(window));
    for (bool more = true;;) {
      // Keep the window full, so the workers never wait for this thread's writing.
      while (more && produced < consumed + window) {
        std::optional<Input> input = produce();
        std::lock_guard lock(mutex);
        if (!input) {
          exhausted = true;
          more = false;
        } else {
          inputs[static_cast<size_t>(produced % window)] = std::move(input);
          ++produced;
        }
      }
      workReady.notify_all();
      if (consumed == produced) break;
      std::optional<Result>& slot = results[static_cast<size_t>(consumed % window)];
      Result result;
      {
        std::unique_lock lock(mutex);
        resultReady.wait(lock, [&] { return slot.has_value() || failure != nullptr; });
        if (failure) break;
        result = std::move(*slot);
        slot.reset();
        ++consumed;
      }
      consume(result);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) std::rethrow_exception(failure);
  return static_cast<unsigned>(pool.size());
}

// The same over chunks 0 ... chunks - 1: compute(chunk) on the workers, consume(result) here in
// chunk order. No more threads are started than there are chunks.
template <class Result, class Compute, class Consume>
unsigned RunOrdered(int64_t chunks, unsigned threads, const Compute& compute,
                    const Consume& consume) {
  if (static_cast<int64_t>(threads) > chunks) threads = static_cast<unsigned>(chunks);
  int64_t next = 0;
  const auto produce = [&]() -> std::optional<int64_t> {
    if (next >= chunks) return std::nullopt;
    return next++;
  };
  const auto computeChunk = [&](int64_t chunk) -> Result { return compute(chunk); };
  return RunOrderedStream<int64_t>(threads, produce, computeChunk, consume);
}

}  // namespace caldeor
