// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/chart_export.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>

#include "explorer/file_access.h"

namespace caldeor::explorer {

bool ExportPng(QWidget* plot, const QByteArray& path, QString* error) {
  const QPixmap pixels = plot->grab();
  if (pixels.isNull()) {
    if (error)
      *error =
          QCoreApplication::translate("ChartExport", "Cannot write %1: the plot has no picture")
              .arg(ShownName(path));
    return false;
  }
  return WriteWholeFile(
      path, [&pixels](QIODevice& file) { return pixels.save(&file, "PNG"); }, error);
}

bool ExportSvg(QWidget* plot, const QByteArray& path, const QString& title, QString* error) {
  return WriteWholeFile(
      path,
      [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(plot->size());
        // CSS pixels, so a browser shows the drawing at the size it has on screen.
        svg.setResolution(96);
        svg.setViewBox(QRect(QPoint(0, 0), plot->size()));
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("Caldeor Explorer"));
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        plot->render(&painter);
        return painter.end();
      },
      error);
}

}  // namespace caldeor::explorer
