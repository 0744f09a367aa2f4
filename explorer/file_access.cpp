// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString ShownName(const QByteArray& path) { return QFile::decodeName(path); }

QByteArray NativePath(const QString& path) {
  const QByteArray encoded = QFile::encodeName(path);
  struct stat status {};
  if (::lstat(encoded.constData(), &status) == 0 || !path.contains(QChar::ReplacementCharacter)) {
    return encoded;
  }
  // Each part of the path in turn: its encoding where that exists, else the one entry of the
  // folder so far whose decoded name is the part.
  QByteArray native = path.startsWith('/') ? QByteArray("/") : QByteArray();
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QByteArray part = QFile::encodeName(parts[i]);
    if (parts[i].contains(QChar::ReplacementCharacter) &&
        ::lstat((native + part).constData(), &status) != 0) {
      if (DIR* folder = ::opendir(native.isEmpty() ? "." : native.constData())) {
        while (const dirent* entry = ::readdir(folder)) {
          if (QFile::decodeName(QByteArray(entry->d_name)) == parts[i]) {
            part = entry->d_name;
            break;
          }
        }
        ::closedir(folder);
      }
    }
    native += part;
    if (i + 1 < parts.size()) native += '/';
  }
  return native;
}

bool ReadSmallFile(const QByteArray& path, qint64 limit, QByteArray* bytes, QString* error) {
  const auto refuse = [&](const QString& reason) {
    if (error) {
      *error = QCoreApplication::translate("FileAccess", "Cannot read %1: %2")
                   .arg(ShownName(path), reason);
    }
    return false;
  };
  // Opened without waiting, so a FIFO cannot hold the program before it is seen to be one; the
  // checks then look at what was opened, not at a name that may since point elsewhere.
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refuse(Reason(errno));
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return refuse(file.errorString());
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) return refuse(Reason(errno));
  if (!S_ISREG(status.st_mode)) {
    return refuse(QCoreApplication::translate("FileAccess", "it is not a regular file"));
  }
  if (status.st_size > limit) {
    return refuse(QCoreApplication::translate("FileAccess",
                                              "it holds %1 bytes; a parameter set holds at most %2")
                      .arg(status.st_size)
                      .arg(limit));
  }
  // The file may grow while it is read: no more than one byte past the limit is taken.
  const QByteArray read = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) return refuse(file.errorString());
  if (read.size() > limit) {
    return refuse(QCoreApplication::translate(
                      "FileAccess", "it holds more than %1 bytes, the most a parameter set holds")
                      .arg(limit));
  }
  *bytes = read;
  return true;
}

bool WriteWholeFile(const QByteArray& path, const std::function<bool(QIODevice&)>& write,
                    QString* error) {
  const auto refuse = [&](const QString& reason) {
    if (error) {
      *error = QCoreApplication::translate("FileAccess", "Cannot write %1: %2")
                   .arg(ShownName(path), reason);
    }
    return false;
  };
  struct stat target {};
  const bool exists = ::stat(path.constData(), &target) == 0;
  if (exists && !S_ISREG(target.st_mode)) {
    return refuse(QCoreApplication::translate("FileAccess", "it is not a regular file"));
  }
  // A symbolic link keeps pointing at its file, which is the one replaced.
  QByteArray file = path;
  struct stat link {};
  if (exists && ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* resolved = ::realpath(path.constData(), nullptr)) {
      file = resolved;
      std::free(resolved);
    }
  }

  // The temporary file is made from the path's own bytes, which QSaveFile, taking a QString,
  // cannot keep for a name that is not UTF-8.
  QByteArray temporary = file + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return refuse(Reason(errno));
  const auto fail = [&](const QString& reason) {
    ::close(fd);
    ::unlink(temporary.constData());
    return refuse(reason);
  };
  // The new file gets the old one's permissions, or those a new file gets.
  mode_t mode = 0;
  if (exists) {
    mode = target.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) return fail(Reason(errno));
  // The whole file is made in memory first: Qt's writers do not retry a write that stops
  // short, so the bytes go to the file here, where each write's failure keeps its reason.
  QBuffer memory;
  memory.open(QIODevice::WriteOnly);
  if (!write(memory)) {
    return fail(QCoreApplication::translate("FileAccess", "the data could not be formed"));
  }
  const QByteArray& bytes = memory.data();
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return fail(Reason(errno));
    done += wrote;
  }
  // A full disk may only show when the data reach it.
  if (::fsync(fd) != 0) return fail(Reason(errno));
  if (::close(fd) != 0) {
    const int closeError = errno;
    ::unlink(temporary.constData());
    return refuse(Reason(closeError));
  }
  if (::rename(temporary.constData(), file.constData()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.constData());
    return refuse(Reason(renameError));
  }
  return true;
}

bool WriteWholeFile(const QByteArray& path, const QByteArray& bytes, QString* error) {
  return WriteWholeFile(
      path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}
