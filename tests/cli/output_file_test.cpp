// SPDX-License-Identifier: GPL-3.0-or-later
// The file of -o, for the main command, fit and calibrate alike: special files written as they
// are, the target's permissions and symbolic links kept, a file size limit, signals and a rename
// that fails, and never a temporary file left behind.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "cli_runner.h"

#ifndef _WIN32
namespace {

using namespace std::string_literals;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Measurements the default set fits exactly: caldeor-cli's own critical angles under it.
std::string Measurements() {
  const CliRun cli = RunCli({"--flux", "100:1000:100", "--height", "0.005", "--format", "csv"});
  const std::vector<std::string> rows = Lines(cli.out);
  const std::vector<std::string> header = CsvFields(rows.at(0));
  const auto column = [&](const char* name) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  std::string text = "flux,height,critical_angle,sigma_critical_angle\n";
  for (size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string> f = CsvFields(rows[i]);
    text += f.at(column("flux")) + "," + f.at(column("height")) + "," +
            f.at(column("critical_angle")) + ",1e-6\n";
  }
  return text;
}

// The commands that write a file, each with the arguments before its file's option.
struct Writer {
  const char* name;
  const char* command;  // as messages name it
  std::vector<std::string> args;
  const char* option;
  bool fileIsStandardOutput;  // what the file holds is what the command prints without it
};

std::vector<Writer> Writers() {
  static const std::string measured = WriteTempFile("measured.csv", Measurements());
  const std::vector<std::string> view = {"view",   "--flux", "500", "--height", "0.005", "--field",
                                         "0:0.01", "--rows", "10",  "--wall",   "10"};
  const std::vector<std::string> fit = {"fit", "--measured", measured, "--free", "alpha"};
  std::vector<Writer> writers = {
      {"main", "caldeor-cli", {"--flux", "0:1000:100", "--angle", "0:0.01:0.001"}, "-o", true},
      {"calibrate",
       "caldeor-cli calibrate",
       {"calibrate", "--preset", "Road in summer sun"},
       "-o",
       true},
      {"view", "caldeor-cli view", view, "-o", true}};
  // The view's picture, where the program was built with libpng.
  static const bool pictures =
      RunCli({"view", "--flux", "500", "--height", "0.005", "--field", "0:0.01", "--rows", "10",
              "--wall", "10", "--image", TestFolder() + "/probe.png"})
          .status == 0;
  if (pictures) writers.push_back({"view --image", "caldeor-cli view", view, "--image", false});
  // The fit, where the program was built with GSL (not in WebAssembly).
  static const bool fits = RunCli(fit).status == 0;
  if (fits) writers.push_back({"fit", "caldeor-cli fit", fit, "-o", false});
  return writers;
}

std::vector<std::string> WithOutput(const Writer& writer, const std::string& output) {
  std::vector<std::string> args = writer.args;
  args.insert(args.end(), {writer.option, output});
  return args;
}

// What each command writes to its file, from a run that prints it or writes it elsewhere.
std::string Expected(const Writer& writer, const std::string& folder) {
  if (writer.fileIsStandardOutput) return RunCli(writer.args).out;
  const std::string reference = folder + "/reference.out";
  EXPECT_EQ(RunCli(WithOutput(writer, reference)).status, 0);
  std::string text = ReadFile(reference);
  std::filesystem::remove(reference);
  return text;
}

TEST(CliOutputFile, SpecialFilesAreWrittenAsTheyAre) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string folder = TestFolder();
    // /dev/full takes the bytes and answers that the device is full: no file replaces it.
    const CliRun full = RunCli(WithOutput(writer, "/dev/full"));
    EXPECT_EQ(full.status, 2);
    EXPECT_NE(full.err.find("cannot write '/dev/full': No space left on device"), std::string::npos)
        << full.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    // A FIFO carries the output to its reader and stays a FIFO. The reader is open before the
    // program starts, and the output is smaller than the pipe's buffer, so nothing waits.
    const std::string expected = Expected(writer, folder);
    ASSERT_LT(expected.size(), 60000u);
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const CliRun piped = RunCli(WithOutput(writer, fifo));
    EXPECT_EQ(piped.status, 0) << piped.err;
    std::string carried;
    char block[4096];
    for (ssize_t got; (got = ::read(reader, block, sizeof block)) > 0;) {
      carried.append(block, static_cast<size_t>(got));
    }
    ::close(reader);
    EXPECT_EQ(carried, expected);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"fifo"});
  }
}

TEST(CliOutputFile, KeepsTheTargetsPermissionsAndGivesANewFileTheUmasks) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string folder = TestFolder();
    const std::string secret = folder + "/secret.out";
    WriteFile(secret, "old\n");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const CliRun kept = RunCli(WithOutput(writer, secret));
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_NE(ReadFile(secret), "old\n");

    // A new file: 0666 less the umask the program starts with, as for any program's new file.
    const struct {
      mode_t umask;
      mode_t mode;
    } cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.umask);
      const std::string made = folder + "/new-" + std::to_string(c.umask) + ".out";
      const mode_t before = ::umask(c.umask);
      const CliRun created = RunCli(WithOutput(writer, made));
      ::umask(before);
      ASSERT_EQ(created.status, 0) << created.err;
      EXPECT_EQ(ModeOf(made), c.mode);
    }
  }
}

TEST(CliOutputFile, ASymbolicLinkKeepsPointingAtTheFileItReplaces) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string folder = TestFolder();
    const std::string expected = Expected(writer, folder);
    std::filesystem::create_directory(folder + "/real");
    const std::string target = folder + "/real/data.out";
    WriteFile(target, "old\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(target.c_str(), &before), 0);
    // A relative link, through a second one: each is read from its own folder.
    ASSERT_EQ(::symlink("real/data.out", (folder + "/first.out").c_str()), 0);
    ASSERT_EQ(::symlink("first.out", (folder + "/link.out").c_str()), 0);
    const CliRun cli = RunCli(WithOutput(writer, folder + "/link.out"));
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.out"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/first.out"));
    EXPECT_EQ(ReadFile(target), expected);
    EXPECT_EQ(ModeOf(target), 0640u);
    // Replaced by a rename beside it, not written in place: a new file under the old name.
    struct stat after {};
    ASSERT_EQ(::stat(target.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"first.out", "link.out", "real"}));
    EXPECT_EQ(FolderEntries(folder + "/real"), std::vector<std::string>{"data.out"});

    // A link to a file that does not exist yet makes that file.
    ASSERT_EQ(::symlink("real/later.out", (folder + "/dangling.out").c_str()), 0);
    const CliRun made = RunCli(WithOutput(writer, folder + "/dangling.out"));
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/dangling.out"));
    EXPECT_EQ(ReadFile(folder + "/real/later.out"), expected);
  }
}

// Under a file size limit far below the output, a write fails with EFBIG: the program says so,
// the old file stays whole and no temporary file is left, where SIGXFSZ would have ended it
// mid-write. Its messages go through a pipe, which the limit does not cut.
TEST(CliOutputFile, AFileSizeLimitIsAnErrorThatLeavesTheOldFile) {
  if (!CliRunsNatively()) GTEST_SKIP() << "the emulator would run under the limit too";
  const std::string limited = "sh -c 'prlimit --fsize=64 -- \"$@\" 2>&1 >/dev/null | cat >&2' sh";
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string folder = TestFolder();
    const std::string old = "# the old set, which must stay as it is\nalpha = 2.5\n";
    const std::string target = folder + "/kept.out";
    WriteFile(target, old);
    const CliRun cli = RunCliUnder(limited, WithOutput(writer, target));
    EXPECT_EQ(cli.err, writer.command + ": cannot write '"s + target + "': File too large\n");
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"kept.out"});
  }
  // Standard output to a file is cut at the limit with the same message, and status 2.
  const std::string folder = TestFolder();
  const CliRun cli = RunCliUnder("sh -c '{ prlimit --fsize=64 -- \"$@\" >\"" + folder +
                                     "/out\"; echo $?; } 2>&1 | cat >&2' sh",
                                 Writers().front().args);
  EXPECT_EQ(cli.err, "caldeor-cli: cannot write the output: File too large\n2\n");
  EXPECT_EQ(ReadFile(folder + "/out").size(), 64u);
}

// A sync that fails (a disk that cannot take the data) fails the run before the rename: the old
// file stays, and the temporary one goes.
TEST(CliOutputFile, AFailedSyncIsAFailureThatLeavesTheOldFile) {
#ifdef CALDEOR_FAILING_FSYNC
  // AddressSanitizer wants its runtime first among the libraries; the stand-in comes first here.
  const std::string failingDisk = "LD_PRELOAD='" CALDEOR_FAILING_FSYNC
                                  "' ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}"
                                  "verify_asan_link_order=0\"";
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string folder = TestFolder();
    const std::string target = folder + "/kept.out";
    WriteFile(target, "old\n");
    const CliRun cli = RunCliUnder(failingDisk, WithOutput(writer, target));
    EXPECT_EQ(cli.status, 2);
    EXPECT_NE(
        cli.err.find(writer.command + ": cannot write '"s + target + "': Input/output error\n"),
        std::string::npos)
        << cli.err;
    EXPECT_EQ(ReadFile(target), "old\n");
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"kept.out"});
  }
#else
  GTEST_SKIP() << "no stand-in for fsync in this build";
#endif
}

// caldeor-cli started with its -o file beside an input FIFO the test writes, so that the test
// acts while the program runs: it signals it, or puts a folder where the file is to go.
class RunWithInput {
 public:
  // prefix: words before the program ("nohup"); ignored: signals the program starts with
  // ignored, as a shell's "trap '' INT" leaves them.
  RunWithInput(const std::string& folder, const std::vector<std::string>& prefix,
               const std::vector<int>& ignored)
      : folder_(folder), fifo_(folder + "/rows"), output_(folder + "/table.csv") {
    EXPECT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    std::vector<std::string> words = prefix;
    words.insert(words.end(), {CALDEOR_CLI_PROGRAM, "--input", fifo_, "-o", output_, "--quiet"});
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string errors = folder + "/err";
    // A program that ended makes the test's next write fail, not end the test.
    previousPipeHandler_ = ::signal(SIGPIPE, SIG_IGN);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::signal(SIGPIPE, SIG_DFL);
      for (const int signal : ignored) ::signal(signal, SIG_IGN);
      const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) ::dup2(err, 2);
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    // The program opens the FIFO to read it; until then a writer is refused with ENXIO.
    for (int wait = 0; wait < 3000 && rows_ < 0; ++wait) {
      rows_ = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (rows_ < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(rows_, 0) << "the program did not open its input";
    if (rows_ >= 0) ::fcntl(rows_, F_SETFL, ::fcntl(rows_, F_GETFL) & ~O_NONBLOCK);
  }
  ~RunWithInput() {
    if (rows_ >= 0) ::close(rows_);
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::signal(SIGPIPE, previousPipeHandler_);
  }

  // Whether the program took the whole text (a program that has ended takes none).
  bool Send(const std::string& text) {
    return rows_ >= 0 &&
           ::write(rows_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // Waits until the program has made its temporary file (then its handlers are in place).
  bool TemporaryFileMade() {
    for (int wait = 0; wait < 3000; ++wait) {
      for (const std::string& name : FolderEntries(folder_)) {
        if (name.starts_with(".table.csv.")) {
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          return true;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  // Ends the input; then the program's exit status, or 128 + the signal that ended it.
  int Wait() {
    if (rows_ >= 0) ::close(rows_);
    rows_ = -1;
    int raw = 0;
    while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  }
  std::string Output() const { return output_; }
  std::string Errors() const { return ReadFile(folder_ + "/err"); }

 private:
  std::string folder_, fifo_, output_;
  pid_t pid_ = -1;
  int rows_ = -1;
  void (*previousPipeHandler_)(int) = SIG_DFL;
  bool waited_ = false;
};

// The program opens its output once it has read the first block of its input (64 KiB): this
// many rows fill more than that.
constexpr size_t kRowsBeforeOutput = 20000;

// A table of flux values: its header and rows of 500.
std::string Rows(size_t count) {
  std::string text = "flux\n";
  for (size_t i = 0; i < count; ++i) text += "500\n";
  return text;
}

// A signal the program was started with ignored stays ignored while it writes (SIGHUP under
// nohup: the run goes on and writes its table); one it takes the default for ends it, and takes
// the temporary file with it.
TEST(CliOutputFile, SignalsEndTheRunOnlyWhereTheyWouldHave) {
  if (!CliRunsNatively()) GTEST_SKIP() << "the emulator handles the signals itself";
  const struct {
    const char* name;
    std::vector<std::string> prefix;
    std::vector<int> ignored;
    int signal;
    int status;  // 128 + the signal when it ends the program
  } cases[] = {
      {"SIGHUP under nohup", {"nohup"}, {}, SIGHUP, 0},
      {"SIGINT ignored by the shell", {}, {SIGINT}, SIGINT, 0},
      {"SIGTERM ignored", {}, {SIGTERM}, SIGTERM, 0},
      {"SIGHUP", {}, {}, SIGHUP, 128 + SIGHUP},
      {"SIGTERM", {}, {}, SIGTERM, 128 + SIGTERM},
      {"SIGINT", {}, {}, SIGINT, 128 + SIGINT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = TestFolder();
    RunWithInput run(folder, c.prefix, c.ignored);
    ASSERT_TRUE(run.Send(Rows(kRowsBeforeOutput)));
    ASSERT_TRUE(run.TemporaryFileMade());
    run.Signal(c.signal);
    // The signal arrives before the rest of the input does.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const bool sent = run.Send("600\n");
    if (c.status == 0) {
      EXPECT_TRUE(sent);
    }
    EXPECT_EQ(run.Wait(), c.status) << run.Errors();
    if (c.status == 0) {
      EXPECT_EQ(Lines(ReadFile(run.Output())).size(), kRowsBeforeOutput + 2);
      EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"err", "rows", "table.csv"}));
    } else {
      EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"err", "rows"}));
    }
  }
}

// The rename that gives the file its name fails when something else took the name meanwhile:
// here a folder made while the run reads its input. The run fails with the reason, and the
// temporary file goes; the name keeps what took it.
TEST(CliOutputFile, AFailedRenameIsAFailure) {
  if (!CliRunsNatively()) GTEST_SKIP() << "started directly, without the emulator";
  const std::string folder = TestFolder();
  RunWithInput run(folder, {}, {});
  ASSERT_TRUE(run.Send(Rows(kRowsBeforeOutput)));
  ASSERT_TRUE(run.TemporaryFileMade());
  std::filesystem::create_directory(run.Output());
  WriteFile(run.Output() + "/inside", "someone else's\n");
  EXPECT_TRUE(run.Send("600\n"));
  EXPECT_EQ(run.Wait(), 2);
  EXPECT_EQ(run.Errors(), "caldeor-cli: cannot write '" + run.Output() + "': Is a directory\n");
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{"err", "rows", "table.csv"}));
  EXPECT_EQ(ReadFile(run.Output() + "/inside"), "someone else's\n");
}

}  // namespace
#endif
