// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs compute(chunk) for chunk = 0 ... chunks - 1 on worker threads and hands each result to
// consume on the calling thread, in chunk order, so what consume writes does not depend on the
// number of threads. At most 4 results per worker wait for consume, which bounds the memory.
// With threads <= 1 everything runs on the calling thread. An exception from either side stops
// the workers and is rethrown here.
template <class Result, class Compute, class Consume>
void RunOrdered(int64_t chunks, unsigned threads, const Compute& compute, const Consume& consume) {
  // No thread waits without work: one case runs here, on no thread of its own.
  if (static_cast<int64_t>(threads) > chunks) threads = static_cast<unsigned>(chunks);
  if (threads <= 1) {
    for (int64_t chunk = 0; chunk < chunks; ++chunk) {
      Result result = compute(chunk);
      consume(result);
    }
    return;
  }
  const int64_t window = 4 * static_cast<int64_t>(threads);
  std::mutex mutex;
  std::condition_variable workFree;
  std::condition_variable resultReady;
  std::vector<std::optional<Result>> slots(static_cast<size_t>(window));
  int64_t next = 0;
  int64_t consumed = 0;
  bool stop = false;
  std::exception_ptr failure;

  const auto worker = [&] {
    for (;;) {
      int64_t chunk = 0;
      {
        std::unique_lock lock(mutex);
        workFree.wait(lock, [&] { return stop || next >= chunks || next < consumed + window; });
        if (stop || next >= chunks) return;
        chunk = next++;
      }
      try {
        Result result = compute(chunk);
        std::lock_guard lock(mutex);
        slots[static_cast<size_t>(chunk % window)] = std::move(result);
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        stop = true;
      }
      resultReady.notify_all();
    }
  };

  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(worker);
  const auto finish = [&] {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    workFree.notify_all();
    for (std::thread& thread : pool) thread.join();
  };

  try {
    for (int64_t chunk = 0; chunk < chunks; ++chunk) {
      std::optional<Result>& slot = slots[static_cast<size_t>(chunk % window)];
      Result result;
      {
        std::unique_lock lock(mutex);
        resultReady.wait(lock, [&] { return slot.has_value() || failure != nullptr; });
        if (failure) break;
        result = std::move(*slot);
        slot.reset();
        consumed = chunk + 1;
      }
      workFree.notify_all();
      consume(result);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure) std::rethrow_exception(failure);
}
