// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A plot as it is on screen, written to a file: PNG at the screen's pixel density, or SVG with
// the plot's size as its view box. Each returns false, with the reason in error, when the file
// cannot be written.
bool ExportPng(QWidget* plot, const QString& path, QString* error);
bool ExportSvg(QWidget* plot, const QString& path, const QString& title, QString* error);
