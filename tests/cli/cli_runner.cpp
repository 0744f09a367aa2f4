// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_runner.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>

namespace {

#ifndef _WIN32
#ifndef CALDEOR_CLI_EMULATOR
#define CALDEOR_CLI_EMULATOR ""
#endif

// Single quotes keep every byte but the quote itself, which is closed, escaped and reopened.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}
#endif

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A new folder of this process's own: runs of the tests from several build folders at once, and
// ctest's runs side by side, must not share their files. mkdtemp picks a fresh name where the
// process's number would not do: emscripten's getpid() is always 42.
std::filesystem::path NewProcessFolder() {
  const std::filesystem::path temp(testing::TempDir());
#ifdef _WIN32
  std::filesystem::path folder = temp / ("caldeor_cli_" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  return folder;
#else
  std::string folder = (temp / "caldeor_cli_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    std::perror("caldeor_cli_tests: cannot make a temporary folder");
    std::abort();
  }
  return folder;
#endif
}

void RemoveRunFiles(std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) std::remove(path.c_str());
}

// Every file a test writes lies in one folder of this process, which goes with the process.
class TempFolder : public testing::Environment {
 public:
  static const std::filesystem::path& Path() {
    static const std::filesystem::path path = NewProcessFolder();
    return path;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(Path(), ignored);
  }
};
[[maybe_unused]] testing::Environment* const kTempFolder =
    testing::AddGlobalTestEnvironment(new TempFolder);

std::string TempPath(const std::string& name) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string unique = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name()
                                       : std::string("none");
  for (char& c : unique) {
    if (c == '/') c = '_';
  }
  // A fresh number for every file: Windows keeps a removed file's name busy while any handle to
  // it is still closing, so a name is never used twice.
  static std::atomic<unsigned> serial{0};
  return (TempFolder::Path() / (unique + "_" + std::to_string(serial++) + "_" + name)).string();
}

}  // namespace

std::string WriteTempFile(const std::string& name, const std::string& text) {
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

#ifdef _WIN32
namespace {

// One argument as the Windows C runtime splits a command line: in quotes, with a backslash
// before each quote and the backslashes before a quote or the closing quote doubled.
std::string WindowsQuoted(const std::string& text) {
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : text) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

HANDLE Inherited(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// One try at running the program with its standard files: its exit status, or nothing when it
// could not be started (the reason is printed).
std::optional<int> TrySpawn(std::string commandLine, const std::string& in, const std::string& out,
                            const std::string& err) {
  const HANDLE files[3] = {Inherited(in, false), Inherited(out, true), Inherited(err, true)};
  std::optional<int> status;
  if (files[0] == INVALID_HANDLE_VALUE || files[1] == INVALID_HANDLE_VALUE ||
      files[2] == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the run's files: error %lu\n", GetLastError());
  } else {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = files[0];
    startup.hStdOutput = files[1];
    startup.hStdError = files[2];
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
      WaitForSingleObject(process.hProcess, INFINITE);
      DWORD code = 0;
      status = GetExitCodeProcess(process.hProcess, &code) ? static_cast<int>(code) : -1;
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    } else {
      std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
    }
  }
  for (const HANDLE file : files) {
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  return status;
}

// The program's exit status, or -1 when it could not be started. A busy wine server now and
// then refuses to open a file or start a process; that is tried again, the program's own run
// never.
int Spawn(const std::string& commandLine, const std::string& in, const std::string& out,
          const std::string& err) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (const std::optional<int> status = TrySpawn(commandLine, in, out, err)) return *status;
    Sleep(200);
  }
  return -1;
}

// The program's C runtime writes text-mode line ends; the tests expect the program's own.
std::string WithoutCarriageReturns(std::string text) {
  std::string::size_type kept = 0;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const std::string& stdinText,
              const std::string& stdoutPath) {
  const std::string in = WriteTempFile("stdin", stdinText);
  const std::string out = TempPath("stdout");
  std::remove(out.c_str());
  const std::string err = TempPath("stderr");
  std::string command = WindowsQuoted(CALDEOR_CLI_PROGRAM);
  for (const std::string& arg : args) command += " " + WindowsQuoted(arg);
  CliRun run;
  run.status = Spawn(command, in, stdoutPath.empty() ? out : stdoutPath, err);
  run.out = WithoutCarriageReturns(ReadFile(out));
  run.err = WithoutCarriageReturns(ReadFile(err));
  RemoveRunFiles({in, out, err});
  return run;
}
#else
namespace {

// Runs a shell command whose standard streams go to the files in, out and err; its status and
// what it wrote, the files removed.
CliRun RunShellCommand(const std::string& command, const std::string& in, const std::string& out,
                       const std::string& err) {
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  RemoveRunFiles({in, out, err});
  return run;
}

}  // namespace

CliRun RunCliUnder(const std::string& prefix, const std::vector<std::string>& args,
                   const std::string& stdinText, bool quoteWhole) {
  const std::string in = WriteTempFile("stdin", stdinText);
  const std::string out = TempPath("stdout");
  const std::string err = TempPath("stderr");
  std::string program = ShellQuoted(CALDEOR_CLI_PROGRAM);
  for (const std::string& arg : args) program += " " + ShellQuoted(arg);
  const std::string command = prefix + " " + (quoteWhole ? ShellQuoted(program) : program) + " <" +
                              ShellQuoted(in) + " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err);
  return RunShellCommand(command, in, out, err);
}

CliRun RunCliOnTerminal(const std::vector<std::string>& args) {
  return RunCliUnder("script -qe -O /dev/null -c", args, {}, true);
}

bool CliRunsNatively() { return std::string(CALDEOR_CLI_EMULATOR).empty(); }

CliRun RunCli(const std::vector<std::string>& args, const std::string& stdinText,
              const std::string& stdoutPath) {
  const std::string in = WriteTempFile("stdin", stdinText);
  const std::string out = TempPath("stdout");
  std::remove(out.c_str());
  const std::string err = TempPath("stderr");
  // A cross build's program runs under the emulator its tests run under.
  std::string command = CALDEOR_CLI_EMULATOR + ShellQuoted(CALDEOR_CLI_PROGRAM);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " <" + ShellQuoted(in) + " >" + ShellQuoted(stdoutPath.empty() ? out : stdoutPath) +
             " 2>" + ShellQuoted(err);
  return RunShellCommand(command, in, out, err);
}
#endif

namespace {

// Removes the test's folder when the test ends.
class FolderRemover : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& folder : folders) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
    folders.clear();
  }
  std::vector<std::string> folders;
};

FolderRemover& Remover() {
  static FolderRemover* remover = [] {
    auto* listener = new FolderRemover;
    testing::UnitTest::GetInstance()->listeners().Append(listener);  // owned by GoogleTest
    return listener;
  }();
  return *remover;
}

}  // namespace

std::string TestFolder() {
  const std::string folder = TempPath("folder");
  std::filesystem::create_directories(folder);
  Remover().folders.push_back(folder);
  return folder;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string PaddedText(const std::string& body, const std::string& lineStart, size_t bytes) {
  std::string text = body + lineStart;
  text += std::string(bytes - text.size() - 1, ' ');
  text += '\n';
  return text;
}
