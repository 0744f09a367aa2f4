// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

#include "study/file_limits.h"

class QIODevice;

namespace caldeor::explorer {

// Files as the explorer reads and writes them. Paths are the file system's own bytes
// (QFile::encodeName), so a name that is not UTF-8, as a command line may give it, is opened
// as it is; messages show names decoded, with the file system's encoding.

// A kind of file read whole, the most it may hold (the study's limit for it), and the reasons
// given for a larger one.
struct ReadLimit {
  qint64 bytes;
  const char* tooLarge;  // %1 the file's size, %2 the limit
  const char* grew;      // %1 the limit, for a file that grew while it was read
};

inline constexpr ReadLimit kSetFileLimit{
    static_cast<qint64>(kMaxParameterFileBytes),
    QT_TRANSLATE_NOOP("FileAccess", "it holds %1 bytes; a parameter set holds at most %2"),
    QT_TRANSLATE_NOOP("FileAccess", "it holds more than %1 bytes, the most a parameter set holds")};
inline constexpr ReadLimit kMeasurementFileLimit{
    static_cast<qint64>(kMaxMeasurementFileBytes),
    QT_TRANSLATE_NOOP("FileAccess", "it holds %1 bytes; a fit takes at most %2"),
    QT_TRANSLATE_NOOP("FileAccess", "it holds more than %1 bytes, the most a fit takes")};

// The whole of a regular file of at most limit.bytes. Anything else (a folder, a FIFO, a device
// such as /dev/zero) and a larger file are refused without reading them or waiting on them, with
// the reason in error: "Cannot read big.params: it holds 1048577 bytes; a parameter set holds at
// most 1048576", "Cannot read fifo.csv: it is not a regular file".
bool ReadSmallFile(const QByteArray& path, const ReadLimit& limit, QByteArray* bytes,
                   QString* error);

// Writes a file through the programs' one file writer (caldeor::FileWriter): a temporary file
// beside it replaces it only once every byte is written and synced, so a failure (a full disk, a
// file size limit) leaves the old file, or none, and never a part; a symbolic link's file is the
// one replaced, with its permissions kept. A target that exists and is not a regular file (a
// device such as /dev/full, a FIFO, a folder) is refused. write returns false when it could not
// form the data. error: "Cannot write out.csv: File too large".
bool WriteWholeFile(const QByteArray& path, const std::function<bool(QIODevice&)>& write,
                    QString* error);
bool WriteWholeFile(const QByteArray& path, const QByteArray& bytes, QString* error);

// The name shown for a path: decoded with the file system's encoding.
QString ShownName(const QByteArray& path);

// The file system's bytes for a path that came as a QString (a dialog's, a drop's): encoded,
// except that a folder or file which exists under a name that is not UTF-8, and which decoding
// turned into the given text, keeps its own bytes, so "caf\xe9.png" picked in a dialog is that
// file and not a new "caf\xef\xbf\xbd.png".
QByteArray NativePath(const QString& path);

}  // namespace caldeor::explorer
