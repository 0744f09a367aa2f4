// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <thread>

#if defined(__unix__)
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "cli/case_study.h"
#include "cli/input_files.h"
#include "cli/input_source.h"
#include "cli/message_text.h"
#include "cli/output_file.h"
#include "cli/progress_line.h"
#include "cli/sweep_source.h"
#include "cli/usage_error.h"
#include "study/calibration.h"
#include "study/parameter_file.h"
#include "study/processor_count.h"
#include "study/run_inputs.h"
#include "study/wall_distance.h"

namespace caldeor::cli {

namespace {

constexpr int kExitFailedCases = 1;
constexpr int kExitUsage = 2;

ProgressLine* shownProgress = nullptr;

void Report(const std::string& message) {
  if (shownProgress != nullptr) shownProgress->Clear();
  std::cerr << "caldeor-cli: " << ShownMessage(message) << '\n';
}

// A file opened for reading, closed on every way out.
class InputFile {
 public:
  explicit InputFile(const std::string& path) {
    if (path == "-") return;
    errno = 0;
    file_ = std::fopen(path.c_str(), "rb");
    if (file_ == nullptr) {
      throw UsageError("cannot open '" + path + "'" +
                       (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
    }
  }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() {
    if (file_ != stdin) std::fclose(file_);
  }
  std::FILE* File() const { return file_; }

 private:
  std::FILE* file_ = stdin;
};

std::string NameOf(const std::string& path) { return path == "-" ? "standard input" : path; }

// A parameter file, whole: refused when it is too large to be one. What its bytes are is the
// parameter file's reader's to say.
std::string ReadParameterText(const std::string& path) {
  const InputFile input(path);
  std::string text;
  char block[1 << 14];
  for (;;) {
    errno = 0;
    const size_t read = std::fread(block, 1, sizeof block, input.File());
    text.append(block, read);
    if (text.size() > kMaxParameterFileBytes) {
      throw UsageError(NameOf(path) + ": larger than " + std::to_string(kMaxParameterFileBytes) +
                       " bytes; a parameter file holds a few lines");
    }
    if (read < sizeof block) break;
  }
  if (std::ferror(input.File())) {
    throw UsageError("cannot read '" + path + "'" +
                     (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
  }
  return text;
}

// The parameter set: the start-up values, then the file, then each --param in order.
ParameterFile ReadParameters(const CliOptions& options) {
  ParameterFile file;
  file.parameters = DefaultParameters();
  if (options.paramsFile) {
    const std::string& path = *options.paramsFile;
    if (path == "-" && options.input && *options.input == "-") {
      throw UsageError("--params and --input cannot both read the standard input");
    }
    try {
      file = ReadParameterFile(ReadParameterText(path));
    } catch (const ParameterFileError& error) {
      throw UsageError(NameOf(path) + ": " + error.what());
    }
  }
  ApplyParameterOptions(options.params, file.parameters);
  return file;
}

// How a message names an input that a parameter file gives: "dry-air.txt: line 3: flux".
std::string ParameterInputName(const std::string& path, const ParameterFile& file,
                               const std::string& name) {
  const auto line = file.inputLines.find(name);
  return NameOf(path) + ": " +
         (line != file.inputLines.end() ? "line " + std::to_string(line->second) + ": " : "") +
         name;
}

#if defined(__unix__)
// The address space the program takes now (libraries, the heap, the input), from Linux's
// /proc; 0 where it cannot tell.
rlim_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  unsigned long long pages = 0;
  if (!(statm >> pages)) return 0;
  return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
#endif

// Under a limit on the address space (ulimit -v), every thread's stack and work take a share of
// what the program has not already taken, and threads that all start leave none for the work:
// no more are started than leave room. Beyond that the pipeline does with the threads that
// start and that find memory.
unsigned ThreadsWithinLimits(unsigned threads) {
#if defined(__unix__)
  rlimit space{};
  rlimit stack{};
  if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY) return threads;
#if defined(__GLIBC__)
  // glibc gives threads that allocate at the same time arenas of their own, each reserving
  // 64 MB of address space, which the limit counts whole: under a limit they share one.
  mallopt(M_ARENA_MAX, 1);
#endif
  constexpr rlim_t kWorkPerThread = rlim_t{16} << 20;  // a few chunks of rows and their texts
  rlim_t perThread = kWorkPerThread + (rlim_t{8} << 20);
  if (getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY) {
    perThread = kWorkPerThread + stack.rlim_cur;
  }
  const rlim_t inUse = AddressSpaceInUse();
  const rlim_t room = space.rlim_cur > inUse ? space.rlim_cur - inUse : 0;
  const rlim_t fit = room / perThread;
  return static_cast<unsigned>(std::max<rlim_t>(1, std::min<rlim_t>(threads, fit)));
#else
  return threads;
#endif
}

int64_t FileSize(const std::string& path) {
  std::error_code error;
  if (path == "-" || !std::filesystem::is_regular_file(path, error)) return -1;
  const auto size = std::filesystem::file_size(path, error);
  return error ? -1 : static_cast<int64_t>(size);
}

ValueRange ReadRange(const std::string& input, std::string_view text) {
  try {
    return ValueRange::Parse(input, text);
  } catch (const ValueRangeError& error) {
    throw UsageError(error.what());
  }
}

int Run(const CliOptions& options) {
  const ParameterFile file = ReadParameters(options);
  const auto fromFile = [&](const char* name) -> std::optional<std::string> {
    const auto found = file.inputs.find(name);
    if (found == file.inputs.end()) return std::nullopt;
    return found->second;
  };

  const std::optional<std::string> wallText = options.wall ? options.wall : fromFile("wall");
  const std::optional<double> wall =
      ReadWallOption(wallText, options.wall || !options.paramsFile
                                   ? "--wall"
                                   : ParameterInputName(*options.paramsFile, file, "wall"));

  struct Input {
    const char* name;
    const std::optional<std::string>& option;
    std::string_view start;  // the Run's start value
  };
  const Input inputs[4] = {{"flux", options.flux, kStartFlux.text},
                           {"height", options.height, kStartHeight.text},
                           {"pressure", options.pressure, kStartPressure.text},
                           {"angle", options.angle, kStartAngle.text}};
  std::array<ValueRange, 4> ranges;
  std::array<std::string, 4> origins;  // how a message names where each came from
  std::array<std::string, 4> defaults;
  std::vector<std::string> given;
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = inputs[i].name;
    if (inputs[i].option) {
      origins[i] = "--" + name;
      ranges[i] = ReadRange(origins[i], *inputs[i].option);
      given.push_back(name);
    } else if (const auto text = fromFile(inputs[i].name)) {
      origins[i] = ParameterInputName(*options.paramsFile, file, name);
      ranges[i] = ReadRange(origins[i], *text);
    } else {
      ranges[i] = ReadRange(name, inputs[i].start);
    }
    defaults[i] = ranges[i].Text(0);
  }

  const unsigned threads =
      ThreadsWithinLimits(options.threads > 0 ? options.threads : AvailableProcessors());
  const bool showProgress = !options.quiet && ProgressLine::ErrorIsTerminal();
  int64_t failed = 0;
  if (options.input) {
    for (size_t i = 0; i < 4; ++i) {
      if (!ranges[i].IsSingle()) {
        throw UsageError(origins[i] + " takes a single value with --input");
      }
    }
    const InputFile input(*options.input);
    InputReader reader(input.File(), NameOf(*options.input), defaults, given);
    OutputFile output(options.output);
    OutputBuffer out(output);
    const auto writer = MakeCaseWriter(options.format.value_or("csv"), out, wallText);
    const int64_t size = FileSize(*options.input);
    ProgressLine progress(showProgress, -1, [&reader, size]() {
      return size > 0 ? static_cast<double>(reader.BytesRead()) / static_cast<double>(size) : -1;
    });
    shownProgress = &progress;
    failed = StudyInput(reader, file.parameters, wall, *writer, threads, Report,
                        [&](int64_t done) { progress.Update(done); });
    shownProgress = nullptr;
    out.Flush();
    output.Commit();
  } else {
    const SweepSource source(ranges[0], ranges[1], ranges[2], ranges[3]);
    OutputFile output(options.output);
    OutputBuffer out(output);
    const auto writer =
        MakeCaseWriter(options.format.value_or(source.IsOneCase() ? "text" : "csv"), out, wallText);
    ProgressLine progress(showProgress, source.CaseCount());
    shownProgress = &progress;
    failed = StudySweep(source, file.parameters, wall, *writer, threads, Report,
                        [&](int64_t done) { progress.Update(done); });
    shownProgress = nullptr;
    out.Flush();
    output.Commit();
  }
  return failed > 0 ? kExitFailedCases : 0;
}

}  // namespace

int RunCommandLine(const CliOptions& options) {
  try {
    return Run(options);
  } catch (const std::bad_alloc&) {
    shownProgress = nullptr;
    Report(
        "out of memory: the system gave the program no more; a smaller sweep or fewer "
        "--threads may fit");
  } catch (const std::exception& error) {
    shownProgress = nullptr;
    Report(error.what());
  }
  return kExitUsage;
}

}  // namespace caldeor::cli
