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
#include <cstring>

#include "study/file_writer.h"

namespace caldeor::explorer {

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

bool ReadSmallFile(const QByteArray& path, const ReadLimit& limit, QByteArray* bytes,
                   QString* error) {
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
  if (status.st_size > limit.bytes) {
    return refuse(QCoreApplication::translate("FileAccess", limit.tooLarge)
                      .arg(status.st_size)
                      .arg(limit.bytes));
  }
  // The file may grow while it is read: no more than one byte past the limit is taken.
  const QByteArray read = file.read(limit.bytes + 1);
  if (file.error() != QFileDevice::NoError) return refuse(file.errorString());
  if (read.size() > limit.bytes) {
    return refuse(QCoreApplication::translate("FileAccess", limit.grew).arg(limit.bytes));
  }
  *bytes = read;
  return true;
}

bool WriteWholeFile(const QByteArray& path, const std::function<bool(QIODevice&)>& write,
                    QString* error) {
  // The whole file is made in memory first, where Qt's writers cannot stop short; the bytes
  // then go through the programs' one file writer, which keeps each failure's reason.
  QBuffer memory;
  memory.open(QIODevice::WriteOnly);
  if (!write(memory)) {
    if (error) {
      *error =
          QCoreApplication::translate("FileAccess", "Cannot write %1: the data could not be formed")
              .arg(ShownName(path));
    }
    return false;
  }
  return WriteWholeFile(path, memory.data(), error);
}

bool WriteWholeFile(const QByteArray& path, const QByteArray& bytes, QString* error) {
  try {
    caldeor::WriteWholeFile(path.toStdString(),
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                            caldeor::SpecialTarget::kRefuse);
    return true;
  } catch (const caldeor::FileWriteError& refused) {
    if (error) {
      *error = QCoreApplication::translate("FileAccess", "Cannot write %1: %2")
                   .arg(ShownName(path), QString::fromLocal8Bit(refused.what()));
    }
    return false;
  }
}

}  // namespace caldeor::explorer
