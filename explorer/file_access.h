// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Files as the explorer reads and writes them. Paths are the file system's own bytes
// (QFile::encodeName), so a name that is not UTF-8, as a command line may give it, is opened
// as it is; messages show names decoded, with the file system's encoding.

// The whole of a regular file of at most `limit` bytes (for a set, the study's
// kMaxParameterFileBytes). Anything else (a folder, a FIFO, a device such as /dev/zero) and a
// larger file are refused without reading them, with the reason in error: "Cannot read
// big.params: it holds 1048577 bytes; a parameter set holds at most 1048576".
bool ReadSmallFile(const QByteArray& path, qint64 limit, QByteArray* bytes, QString* error);

// Writes a file through a temporary file beside it that replaces it only when every byte is
// written, flushed and synced (what QSaveFile does, on the path's own bytes), so a failure (a full
// disk, a file size limit) leaves the old file, or none, and never a part. write returns false when
// it could not write everything. A target that exists and is not a regular file (a device such as
// /dev/full, a FIFO) is refused.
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
