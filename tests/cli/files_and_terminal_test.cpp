// SPDX-License-Identifier: GPL-3.0-or-later
// What caldeor-cli does around its computing: the output file, the progress line on a
// terminal, parameter files that are not plain text, numbers at the end of the double range,
// and running out of threads or memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {

using namespace std::string_literals;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(CliOutputFile, IsWrittenWholeOrNotAtAll) {
  const std::string folder = TestFolder();
  const std::string table = folder + "/table.csv";
  const std::vector<std::string> sweep = {"--flux", "0:1000:100", "--angle", "0:0.01:0.001"};
  const CliRun toStdout = RunCli(sweep);
  auto toFile = sweep;
  toFile.insert(toFile.end(), {"-o", table});
  const CliRun written = RunCli(toFile);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(ReadFile(table), toStdout.out);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"table.csv"});

  // A run that fails after writing rows (an over-long row after more than one batch) leaves
  // the earlier file as it was, and no temporary file beside it.
  std::string input = "flux\n";
  for (int i = 0; i < 5000; ++i) input += "500\n";
  input += std::string((1 << 20) + 10, '1') + "\n";
  const CliRun failed = RunCli({"--input", "-", "--output", table}, input);
  EXPECT_EQ(failed.status, 2);
  EXPECT_NE(failed.err.find("line 5002"), std::string::npos) << failed.err;
  EXPECT_EQ(ReadFile(table), toStdout.out);
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"table.csv"});

  // Rows that fail still make a complete table, with status 1.
  const CliRun someFailed = RunCli({"--input", "-", "-o", table}, "flux\nhot\n500\n");
  EXPECT_EQ(someFailed.status, 1);
  EXPECT_EQ(Lines(ReadFile(table)).size(), 3u);

  const CliRun noFolder = RunCli({"-o", folder + "/missing/table.csv"});
  EXPECT_EQ(noFolder.status, 2);
  EXPECT_NE(noFolder.err.find("cannot write '" + folder + "/missing/table.csv'"),
            std::string::npos)
      << noFolder.err;
}

#ifndef _WIN32
// A device or a pipe is written as it is: renaming a file over /dev/null would replace it.
TEST(CliOutputFile, DevicesAreWrittenDirectly) {
  const CliRun cli = RunCli({"-o", "/dev/null", "--flux", "0:1000:500"});
  EXPECT_EQ(cli.status, 0) << cli.err;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  const CliRun full = RunCli({"-o", "/dev/full"});
  EXPECT_EQ(full.status, 2);
  EXPECT_NE(full.err.find("cannot write"), std::string::npos) << full.err;
}

TEST(CliProgress, ShownOnATerminalForLongRunsOnly) {
  if (!CliRunsNatively()) GTEST_SKIP() << "script(1) cannot start an emulated program";
  const std::string folder = TestFolder();
  // Half a million flux, height and pressure combinations on one thread: some seconds.
  const std::vector<std::string> longRun = {"--flux", "0:999.998:0.002", "--threads", "1", "-o",
                                            folder + "/long.csv"};
  const CliRun shown = RunCliOnTerminal(longRun);
  ASSERT_EQ(shown.status, 0) << shown.out;
  EXPECT_NE(shown.out.find("\rcaldeor-cli: "), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(" of 500000 cases ("), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(" cases/s, "), std::string::npos) << shown.out;
  EXPECT_NE(shown.out.find(" s left"), std::string::npos) << shown.out;

  auto quiet = longRun;
  quiet.push_back("--quiet");
  const CliRun quietRun = RunCliOnTerminal(quiet);
  EXPECT_EQ(quietRun.status, 0);
  EXPECT_EQ(quietRun.out.find("cases/s"), std::string::npos) << quietRun.out;

  const CliRun shortRun = RunCliOnTerminal({"--flux", "0:1000:100", "-o", folder + "/short.csv"});
  EXPECT_EQ(shortRun.status, 0);
  EXPECT_EQ(shortRun.out.find("cases/s"), std::string::npos) << shortRun.out;

  // Not a terminal: nothing on standard error.
  const CliRun redirected = RunCli(longRun);
  EXPECT_EQ(redirected.status, 0);
  EXPECT_EQ(redirected.err, "");
}

// Under a limit on the address space, no more threads start than leave room for the work, and
// memory that runs out ends the run with a message, never an abort.
TEST(CliLimits, ThreadsAndMemoryThatRunOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
  if (!CliRunsNatively()) GTEST_SKIP() << "the emulator would run under the limit too";
  // 64 threads' stacks alone are more than the limit.
  const std::vector<std::string> sweep = {"--flux", "0:1000:1", "--angle", "0:0.05:0.001",
                                          "--threads", "64"};
  const CliRun free = RunCli(sweep);
  ASSERT_EQ(free.status, 0) << free.err;
  const CliRun limited = RunCliUnder("prlimit --as=150000000 --", sweep);
  EXPECT_EQ(limited.status, 0) << limited.err;
  EXPECT_EQ(limited.err, "");
  EXPECT_EQ(limited.out, free.out);

  // A million combinations need more than 100 MB on any number of threads.
  const CliRun tooLarge =
      RunCliUnder("prlimit --as=100000000 --", {"--flux", "0:999.999:0.001", "--threads", "1"});
  EXPECT_EQ(tooLarge.status, 2);
  EXPECT_EQ(tooLarge.out, "");
  EXPECT_EQ(tooLarge.err,
            "caldeor-cli: out of memory: the system gave the program no more; a smaller sweep or "
            "fewer --threads may fit\n");
}
#endif

TEST(CliParameterFiles, BytesThatAreNoTextAreNamed) {
  struct Case {
    const char* name;
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      // A NUL is a control byte like any other: written as \x00, the message goes on after it.
      {"a NUL byte", "a = 0.08\nb = 0\0\n"s,
       "set.txt: line 2: b: '0\\x00' is not a valid floating point value\n"},
      {"UTF-16 with its mark", "\xFF\xFE" "a\0 \0=\0 \0"s "1\0"s,
       "set.txt: line 1: the file is UTF-16 text (it starts with a UTF-16 byte order mark)"},
      {"UTF-32 with its mark", "\xFF\xFE\0\0" "a\0\0\0"s,
       "set.txt: line 1: the file is UTF-32 text (it starts with a UTF-32 byte order mark)"},
      {"UTF-32 without a mark", "a\0\0\0 \0\0\0"s,
       "set.txt: line 1: the file looks like UTF-32 text (three bytes of four are NUL)"},
      {"Latin-1 in a name", "T\xE9 = 1\n", "line 1: unknown name 'T\\xe9'"},
      {"an escape sequence in a name", "\x1b[31ma = 1\n", "unknown name '\\x1b[31ma'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun cli = RunCli({"--params", WriteTempFile("set.txt", c.file)});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.out, "");
    EXPECT_NE(cli.err.find(c.message), std::string::npos) << cli.err;
    EXPECT_EQ(cli.err.find('\x1b'), std::string::npos) << cli.err;
  }
}

TEST(CliParameterFiles, ARangeWithInputNamesTheFile) {
  const std::string set = WriteTempFile("range.txt", "a = 0.08\nflux = 0:1000:1\n");
  const CliRun cli = RunCli({"--params", set, "--input", "-"}, "angle\n0\n");
  EXPECT_EQ(cli.status, 2);
  EXPECT_NE(cli.err.find(set + ": line 2: flux takes a single value with --input"),
            std::string::npos)
      << cli.err;
  EXPECT_EQ(cli.err.find("--flux"), std::string::npos) << cli.err;
}

// A wall at 0 m stands at the source, where the beam is at its starting height; below 0 is
// refused, from the command line and from a set file, by the rule the explorer keeps too.
TEST(CliParameterFiles, AWallFollowsOneRule) {
  const CliRun atSource = RunCli({"--height", "0.002", "--angle", "0.001", "--wall", "0",
                                  "--format", "csv"});
  ASSERT_EQ(atSource.status, 0) << atSource.err;
  EXPECT_EQ(CsvFields(Lines(atSource.out).at(1)).at(15), "0.002");
  const CliRun fromFile = RunCli({"--height", "0.002", "--angle", "0.001", "--params",
                                  WriteTempFile("wall0.txt", "wall = 0\n"), "--format", "csv"});
  EXPECT_EQ(fromFile.out, atSource.out);
  const std::string below = WriteTempFile("wall.txt", "a = 0.08\nwall = -0.5\n");
  const CliRun refused = RunCli({"--params", below});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find(below + ": line 2: wall"), std::string::npos) << refused.err;
  const CliRun option = RunCli({"--wall", "-0.5"});
  EXPECT_EQ(option.status, 2);
  EXPECT_NE(option.err.find("--wall '-0.5'"), std::string::npos) << option.err;
}

// The largest double, 1.7976931348623157e308: its 15-digit text 1.79769313486232E308 lies above
// it, and no reader takes it. Ts = T0 at flux 0.
TEST(CliNumbers, EveryWrittenNumberReadsBack) {
  for (const char* format : {"csv", "text"}) {
    SCOPED_TRACE(format);
    const CliRun cli =
        RunCli({"--param", "T0=1.7976931348623157e308", "--param", "hAa=0", "--param", "hAb=0",
                "--format", format});
    EXPECT_NE(cli.out.find("1.7976931348623157E308"), std::string::npos) << cli.out;
    EXPECT_EQ(cli.out.find("1.79769313486232E308"), std::string::npos) << cli.out;
  }
  const CliRun again = RunCli({"--param", "T0=1.7976931348623157E308", "--format", "csv"});
  EXPECT_NE(again.status, 2) << again.err;
  // A range near the top of the doubles writes values that read back as its own.
  const CliRun range =
      RunCli({"--flux", "1.7976931348623155E308:1.7976931348623157E308:1E292", "--format", "csv"});
  EXPECT_NE(range.status, 2) << range.err;
}

}  // namespace
