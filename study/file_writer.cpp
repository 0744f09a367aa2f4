// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/file_writer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace caldeor {

namespace {

[[noreturn]] void Fail(int error) { throw FileWriteError(std::strerror(error)); }

// ".NAME." and six random letters; a long NAME is cut so that the whole stays within the 255
// bytes a name may have, though the target's own name may use them all.
std::string TemporaryName(const std::string& target) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  const size_t slash = target.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  std::string name = "." + target.substr(folder.size(), 200) + ".";
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
  return folder + name;
}

// Removes the pending temporary file when a signal ends the program. The name lives in a fixed
// buffer, as a handler may not allocate.
char pendingTemporary[4096];
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM
#ifdef SIGHUP
                                   ,
                                   SIGHUP
#endif
};

#ifdef _WIN32

using Handler = void (*)(int);
Handler previousHandlers[std::size(kCleanedSignals)];

extern "C" void RemoveTemporaryAndStop(int signal) {
  if (pendingTemporary[0] != '\0') std::remove(pendingTemporary);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void CatchSignals() {
  for (size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    previousHandlers[i] = std::signal(kCleanedSignals[i], RemoveTemporaryAndStop);
    if (previousHandlers[i] == SIG_IGN) std::signal(kCleanedSignals[i], SIG_IGN);
  }
}

void ReleaseSignals() {
  for (size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    std::signal(kCleanedSignals[i], previousHandlers[i]);
  }
}

// Windows has no SIGXFSZ: a write past a limit fails as any other.
void ReleaseFileSizeSignal() {}

// At most 1 GiB a call, as _write counts in an unsigned int.
int WritePart(int fd, std::string_view bytes) {
  return ::_write(fd, bytes.data(),
                  static_cast<unsigned>(std::min<size_t>(bytes.size(), 1u << 30)));
}
int CloseFile(int fd) { return ::_close(fd); }
void RemoveFile(const char* path) { std::remove(path); }

#else

struct sigaction previousActions[std::size(kCleanedSignals)];
bool caught[std::size(kCleanedSignals)];

extern "C" void RemoveTemporaryAndStop(int signal) {
  if (pendingTemporary[0] != '\0') ::unlink(pendingTemporary);
  for (size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    if (kCleanedSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  }
  // What the signal would have done: the default ends the process; a handler of the program's
  // runs (the signal is blocked in this handler, so it arrives when the handler returns).
  ::raise(signal);
}

void CatchSignals() {
  for (size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    caught[i] = false;
    if (::sigaction(kCleanedSignals[i], nullptr, &previousActions[i]) != 0) continue;
    // Ignored since the program started (nohup), or by its choice: it stays so.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndStop;
    sigemptyset(&action.sa_mask);
    caught[i] = ::sigaction(kCleanedSignals[i], &action, nullptr) == 0;
  }
}

void ReleaseSignals() {
  for (size_t i = 0; i < std::size(kCleanedSignals); ++i) {
    if (caught[i]) ::sigaction(kCleanedSignals[i], &previousActions[i], nullptr);
    caught[i] = false;
  }
}

// SIGXFSZ ignored while any writer is open, so that a write past RLIMIT_FSIZE fails with EFBIG
// and the writer removes its temporary file; the disposition the program had comes back after.
std::mutex fileSizeSignalLock;
int openWriters = 0;
struct sigaction fileSizeAction;
bool fileSizeIgnoredHere = false;

void HoldFileSizeSignal() {
  const std::lock_guard<std::mutex> lock(fileSizeSignalLock);
  if (openWriters++ > 0) return;
  fileSizeIgnoredHere = false;
  if (::sigaction(SIGXFSZ, nullptr, &fileSizeAction) != 0 || fileSizeAction.sa_handler == SIG_IGN) {
    return;
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  fileSizeIgnoredHere = ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

void ReleaseFileSizeSignal() {
  const std::lock_guard<std::mutex> lock(fileSizeSignalLock);
  if (--openWriters > 0 || !fileSizeIgnoredHere) return;
  ::sigaction(SIGXFSZ, &fileSizeAction, nullptr);
  fileSizeIgnoredHere = false;
}

ssize_t WritePart(int fd, std::string_view bytes) {
  return ::write(fd, bytes.data(), bytes.size());
}
int CloseFile(int fd) { return ::close(fd); }
void RemoveFile(const char* path) { ::unlink(path); }

// The path with the symbolic links of its last part followed, so "link.csv" -> "data/real.csv"
// gives "data/real.csv", even where that does not exist yet. The folders before the last part
// may be links: a file made beside the target's name is in the target's folder all the same.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::string link(256, '\0');
    for (;;) {
      const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
      if (length < 0) Fail(errno);
      if (static_cast<size_t>(length) < link.size()) {
        link.resize(static_cast<size_t>(length));
        break;
      }
      link.resize(2 * link.size());
    }
    const size_t slash = path.rfind('/');
    path = link.starts_with('/') || slash == std::string::npos ? link
                                                               : path.substr(0, slash + 1) + link;
  }
  Fail(ELOOP);
}

#endif

}  // namespace

#ifdef _WIN32

FileWriter::FileWriter(const std::string& path, SpecialTarget special) : target_(path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    if (special == SpecialTarget::kRefuse) throw FileWriteError("it is not a regular file");
    fd_ = ::_open(path.c_str(), _O_WRONLY | _O_BINARY);
    if (fd_ < 0) Fail(errno);
    direct_ = true;
    return;
  }
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_);
    fd_ = ::_open(temporary_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      const int reason = errno;
      temporary_.clear();
      Fail(reason);
    }
  }
}

void FileWriter::Commit() {
  if (!direct_ && ::_commit(fd_) != 0) Fail(errno);
  const int closed = ::_close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(errno);
  if (direct_) return;
  if (!MoveFileExA(temporary_.c_str(), target_.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw FileWriteError(std::system_category().message(static_cast<int>(GetLastError())));
  }
  temporary_.clear();
  if (removesOnSignals_) pendingTemporary[0] = '\0';
}

#else

FileWriter::FileWriter(const std::string& path, SpecialTarget special)
    : target_(FollowLinks(path)) {
  struct stat status {};
  const bool exists = ::stat(target_.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && !S_ISREG(status.st_mode)) {
    if (special == SpecialTarget::kRefuse) throw FileWriteError("it is not a regular file");
    // A FIFO waits here for its reader, as any program writing one does.
    do {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) Fail(errno);
    direct_ = true;
    HoldFileSizeSignal();
    return;
  }
  // A new file is made as any program makes one, the umask (and a folder's default ACL) taking
  // from 0666; a replacement starts private and then takes the old file's permissions.
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = TemporaryName(target_);
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                 exists ? 0600 : 0666);
    if (fd_ < 0 && errno != EINTR && (errno != EEXIST || attempt == 100)) {
      const int reason = errno;
      temporary_.clear();
      Fail(reason);
    }
  }
  HoldFileSizeSignal();
  if (exists) {
    // Only a privileged process can give a file to another user; otherwise the new file is the
    // writer's, as an editor's saved copy is.
    if (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) {
      [[maybe_unused]] const int given = ::fchown(fd_, status.st_uid, status.st_gid);
    }
    if (::fchmod(fd_, status.st_mode & 07777) != 0) {
      const int reason = errno;
      Discard();
      ReleaseFileSizeSignal();
      Fail(reason);
    }
  }
}

void FileWriter::Commit() {
  // A full disk or a failing device may show only when the data reach it.
  if (!direct_ && ::fsync(fd_) != 0) Fail(errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) Fail(errno);
  if (direct_) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  temporary_.clear();
  if (removesOnSignals_) pendingTemporary[0] = '\0';
  // The new name itself made lasting; the file is in place already, so a failure here is not
  // one of the write.
  const size_t slash = target_.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

#endif

void FileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto wrote = WritePart(fd_, bytes);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) Fail(errno);
    if (wrote == 0) Fail(EIO);
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
}

void FileWriter::Discard() {
  if (fd_ >= 0) CloseFile(fd_);
  fd_ = -1;
  if (!temporary_.empty()) RemoveFile(temporary_.c_str());
  temporary_.clear();
}

FileWriter::~FileWriter() {
  Discard();
  if (removesOnSignals_) {
    pendingTemporary[0] = '\0';
    ReleaseSignals();
  }
  ReleaseFileSizeSignal();
}

void FileWriter::RemoveOnSignals() {
  // A target written directly has no temporary file to remove.
  if (removesOnSignals_ || temporary_.empty() || temporary_.size() >= sizeof pendingTemporary) {
    return;
  }
  std::memcpy(pendingTemporary, temporary_.c_str(), temporary_.size() + 1);
  CatchSignals();
  removesOnSignals_ = true;
}

void WriteWholeFile(const std::string& path, std::string_view bytes, SpecialTarget special) {
  FileWriter file(path, special);
  file.Write(bytes);
  file.Commit();
}

}  // namespace caldeor
