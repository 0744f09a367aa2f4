// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/file_writer.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace caldeor;

namespace {

using caldeor::FileWriteError;
using caldeor::FileWriter;
using caldeor::SpecialTarget;

// A folder of the test's own, removed with what it holds.
class Folder {
 public:
  Folder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("caldeor_file_writer_" + std::string(info->name()) + "_" +
             std::to_string(std::hash<std::string>{}(std::filesystem::current_path().string())));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FileWriter, ReplacesTheFileOnlyOnCommit) {
  const Folder folder;
  const std::string path = folder.File("set.params");
  std::ofstream(path, std::ios::binary) << "old\n";
  {
    FileWriter file(path, SpecialTarget::kRefuse);
    file.Write("new, ");
    EXPECT_EQ(ReadFile(path), "old\n");
    // Destroyed without Commit, as when a later step throws.
  }
  EXPECT_EQ(ReadFile(path), "old\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"set.params"});

  FileWriter file(path, SpecialTarget::kRefuse);
  file.Write("new, ");
  file.Write("whole\n");
  file.Commit();
  EXPECT_EQ(ReadFile(path), "new, whole\n");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"set.params"});
}

TEST(FileWriter, AFolderIsNoFileToReplace) {
  const Folder folder;
  std::filesystem::create_directory(folder.File("sets"));
  EXPECT_THROW(FileWriter(folder.File("sets"), SpecialTarget::kRefuse), FileWriteError);
  EXPECT_THROW(FileWriter(folder.File("missing/set.params"), SpecialTarget::kRefuse),
               FileWriteError);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"sets"});
}

#ifndef _WIN32
// The rename fails when the name was taken by a folder while the file was written: Commit
// says so, and the temporary file goes.
TEST(FileWriter, ARenameThatFailsIsAnErrorAndLeavesNoTemporaryFile) {
  const Folder folder;
  const std::string path = folder.File("table.csv");
  {
    FileWriter file(path, SpecialTarget::kRefuse);
    file.Write("flux\n500\n");
    std::filesystem::create_directory(path);
    try {
      file.Commit();
      ADD_FAILURE() << "the commit reported success";
    } catch (const FileWriteError& error) {
      EXPECT_STREQ(error.what(), "Is a directory");
    }
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"table.csv"});
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// In a process whose SIGXFSZ has its default action (which ends it), a write past the file size
// limit fails with "File too large"; the signal's action is the default again afterwards. Run
// in a child, which the limit and a fault would end without taking the test with it.
TEST(FileWriter, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProcess) {
  const Folder folder;
  const std::string path = folder.File("big.csv");
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int status = 10;
    try {
      caldeor::WriteWholeFile(path, std::string(200, 'x'), SpecialTarget::kRefuse);
      status = 11;  // written whole in spite of the limit
    } catch (const FileWriteError& error) {
      status = std::string(error.what()) == "File too large" ? 0 : 12;
    }
    struct sigaction action {};
    ::sigaction(SIGXFSZ, nullptr, &action);
    if (status == 0 && action.sa_handler != SIG_DFL) status = 13;
    ::_exit(status);
  }
  ASSERT_GT(child, 0);
  int raw = 0;
  ASSERT_EQ(::waitpid(child, &raw, 0), child);
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
  EXPECT_EQ(WEXITSTATUS(raw), 0) << "10: nothing thrown, 11: written, 12: another reason, "
                                    "13: SIGXFSZ not restored";
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}
#endif

}  // namespace
