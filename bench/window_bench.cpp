// SPDX-License-Identifier: GPL-3.0-or-later
// The window's figures, each beside its reference in one run:
// - start-up: process start to the window first shown, Caldeor against a bare Qt window with as
//   many controls (both on the offscreen platform), with their peak resident memory;
// - Run: a click on "Run" until every box and the label hold their new texts, against
//   HeightTemperature alone.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/TApplication.h"
#include "ui/Unit2.h"
#include "ui/program.h"

extern char** environ;

namespace {

std::string g_probeDir;  // where the two start-up programs are

// Starts a probe program and times it to its "shown" line; returns its peak resident memory.
long TimeToFirstShow(const std::string& program, double& seconds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string path = g_probeDir + "/" + program;
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return -1;
  }
  FILE* output = fdopen(pipeEnds[0], "r");
  char line[128];
  long peak = -1;
  seconds = -1;
  while (std::fgets(line, sizeof line, output) != nullptr) {
    if (std::strncmp(line, "shown", 5) == 0) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::sscanf(line, "peak-rss %ld", &peak);
  }
  std::fclose(output);
  int status = 0;
  waitpid(child, &status, 0);
  return peak;
}

void StartUp(benchmark::State& state, const std::string& program) {
  double peak = 0;
  for (auto _ : state) {
    double seconds = 0;
    peak = static_cast<double>(TimeToFirstShow(program, seconds));
    if (seconds < 0 || peak < 0) {
      state.SkipWithError(("no first show from " + program).c_str());
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["peak_rss_kB"] = peak;
}
BENCHMARK_CAPTURE(StartUp, bare_window, std::string("caldeor_startup_bare"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(StartUp, caldeor, std::string("caldeor_startup"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_RunClick(benchmark::State& state) {
  Application->CreateForm(Form2);
  Form2->show();
  QApplication::processEvents();
  Form2->Edit12->SetText("0.005");
  const QString fluxes[] = {"500", "501"};
  int which = 0;
  // Timed by hand on the steady clock, like the references: pausing the library's clocks would
  // cost more than the click, and the thread's CPU clock is a system call that adds about a
  // microsecond to every reading here. Each click gets another flux, so the surface
  // temperature's box changes every time, as it does for a user.
  for (auto _ : state) {
    Form2->Edit4->SetText(fluxes[which ^= 1]);
    const auto start = std::chrono::steady_clock::now();
    Form2->BitBtn1->click();  // synchronous: the texts are in place when it returns
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (Form2->Label26->Caption().isEmpty()) state.SkipWithError("the run showed nothing");
  Application->DestroyMainForm();
  Form2 = nullptr;
}
BENCHMARK(BM_RunClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  g_probeDir = std::string(argv[0]).substr(0, std::string(argv[0]).find_last_of('/'));
  TApplication application(argc, argv);
  PrepareApplication();  // as the program starts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
