// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <system_error>
#include <thread>

// Whether this build starts threads: a WebAssembly build without them cannot (std::thread
// throws), and there a test of what happens on other threads has nothing to test.
inline bool ThreadsStart() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}
