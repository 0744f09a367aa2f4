// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/chart_export.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

bool ExportPng(QWidget* plot, const QString& path, QString* error) {
  const QPixmap pixels = plot->grab();
  if (pixels.isNull() || !pixels.save(path, "PNG")) {
    if (error) *error = QStringLiteral("Cannot write %1").arg(path);
    return false;
  }
  return true;
}

bool ExportSvg(QWidget* plot, const QString& path, const QString& title, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(plot->size());
  // CSS pixels, so a browser shows the drawing at the size it has on screen.
  svg.setResolution(96);
  svg.setViewBox(QRect(QPoint(0, 0), plot->size()));
  svg.setTitle(title);
  svg.setDescription(QStringLiteral("Caldeor Explorer"));
  {
    QPainter painter(&svg);
    plot->render(&painter);
  }
  file.close();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}
