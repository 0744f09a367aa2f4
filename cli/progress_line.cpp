// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress_line.h"

#include <string>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace caldeor::cli {

namespace {

constexpr double kFirstShownAfter = 0.5;  // s: a run done by then shows nothing
constexpr double kShownIfLongerThan = 1;  // s, the run's expected length
constexpr double kShownEvery = 0.25;      // s

}  // namespace

ProgressLine::ProgressLine(bool enabled, int64_t total, std::function<double()> fraction,
                           const char* unit)
    : enabled_(enabled), total_(total), fraction_(std::move(fraction)), unit_(unit) {}

bool ProgressLine::ErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

void ProgressLine::Update(int64_t done) {
  if (!enabled_ || done <= 0) return;
  const Clock::time_point now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  if (elapsed < kFirstShownAfter) return;
  if (width_ > 0 && std::chrono::duration<double>(now - shown_).count() < kShownEvery) return;
  double part = -1;  // of the whole run, -1 when not known
  if (total_ > 0) part = static_cast<double>(done) / static_cast<double>(total_);
  if (fraction_) part = fraction_();
  if (part >= 1) return;
  if (width_ == 0 && part > 0 && elapsed / part < kShownIfLongerThan) return;

  const auto rate = static_cast<int64_t>(static_cast<double>(done) / elapsed);
  std::string line = "caldeor-cli: " + std::to_string(done);
  if (total_ > 0) line += " of " + std::to_string(total_);
  line += std::string(" ") + unit_;
  if (part >= 0) line += " (" + std::to_string(static_cast<int>(part * 100)) + "%)";
  line += ", " + std::to_string(rate) + " " + unit_ + "/s";
  if (part > 0) {
    line += ", " + std::to_string(static_cast<int64_t>(elapsed / part - elapsed) + 1) + " s left";
  }
  const size_t width = line.size();
  if (width < width_) line.append(width_ - width, ' ');
  std::fputs(("\r" + line).c_str(), stderr);
  std::fflush(stderr);
  width_ = width;
  shown_ = now;
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  std::fputs(("\r" + std::string(width_, ' ') + "\r").c_str(), stderr);
  std::fflush(stderr);
  width_ = 0;
}

}  // namespace caldeor::cli
