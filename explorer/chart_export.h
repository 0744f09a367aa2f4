// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace caldeor::explorer {

// A plot as it is on screen, written to a file (a path in the file system's bytes): PNG at the
// screen's pixel density, or SVG with the plot's size as its view box. Each writes through
// WriteWholeFile, so a file that cannot be written whole is not left behind, and returns false
// with the reason in error.
bool ExportPng(QWidget* plot, const QByteArray& path, QString* error);
bool ExportSvg(QWidget* plot, const QByteArray& path, const QString& title, QString* error);

}  // namespace caldeor::explorer
