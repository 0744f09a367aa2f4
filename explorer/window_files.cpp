// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's files: sets read and written, plots and tables exported.
#include <QChart>
#include <QChartView>
#include <QFile>
#include <exception>
#include <new>

#include "explorer/calibration_panel.h"
#include "explorer/chart_export.h"
#include "explorer/explorer_window.h"
#include "explorer/failure_text.h"
#include "explorer/file_access.h"
#include "explorer/inputs_panel.h"
#include "explorer/map_chart.h"
#include "study/file_limits.h"
#include "study/set_case.h"
#include "study/study_tables.h"

namespace caldeor::explorer {

namespace {

QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QString FileName(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return ShownName(slash < 0 ? path : path.mid(slash + 1));
}

}  // namespace

std::string ExplorerWindow::SetText() const { return session_.SetText(); }

bool ExplorerWindow::ApplySetText(const std::string& text, QString* error) {
  try {
    const ParameterFile set = ReadParameterFile(text);
    const SetCase c = ReadSetCase(set);
    const InputsPanel::Values values{c.flux, c.height, c.pressure, c.angle, c.wall};
    if (const auto unheld = inputs_->Unheld(values, set.parameters)) {
      const std::string name = unheld->toStdString();
      const auto line = set.inputLines.find(name);
      const auto given = set.inputs.find(name);
      throw ParameterFileError(line == set.inputLines.end() ? 0 : line->second,
                               name + ": '" + (given == set.inputs.end() ? "" : given->second) +
                                   "' has more digits than its box can hold");
    }
    session_.SetParametersAndInputs(set.parameters, c);
    return true;
  } catch (const ParameterFileError& refused) {
    if (error) *error = ShortenedQuote(StudyMessageText(QString::fromUtf8(refused.what())));
  } catch (const Failure& failure) {
    if (error) *error = FailureText(failure.Message());
  } catch (const std::bad_alloc&) {
    if (error) *error = tr("Not enough memory");
  } catch (const std::exception& failure) {
    if (error) *error = ShortenedQuote(StudyMessageText(QString::fromUtf8(failure.what())));
  }
  return false;
}

bool ExplorerWindow::SaveSet(const QByteArray& path, QString* error) {
  return WriteWholeFile(path, Bytes(SetText()), error);
}

bool ExplorerWindow::LoadSet(const QByteArray& path, QString* error) {
  QByteArray bytes;
  if (!ReadSmallFile(path, kSetFileLimit, &bytes, error)) return false;
  QString refused;
  if (ApplySetText(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   &refused)) {
    return true;
  }
  if (error) *error = tr("%1: %2").arg(FileName(path), refused);
  return false;
}

bool ExplorerWindow::ExportPlot(Plot plot, const QByteArray& path, QString* error) {
  QChartView* view = PlotView(plot);
  if (path.toLower().endsWith(".svg")) {
    // Lines and text, not the map's pixmaps of them.
    mapChart_->SetCaching(false);
    const bool written = ExportSvg(view, path, view->chart()->title(), error);
    mapChart_->SetCaching(true);
    return written;
  }
  return ExportPng(view, path, error);
}

bool ExplorerWindow::ExportMapCsv(const QByteArray& path, QString* error) {
  const CriticalAngleCurve& curve = session_.Curve();
  if (!curve.failure.empty()) {
    if (error) *error = FailureText(curve.failure);
    return false;
  }
  try {
    return WriteWholeFile(path,
                          Bytes(MapCsv(curve.points, session_.CaseTexts()[3], session_.Parameters(),
                                       session_.Inputs().wall)),
                          error);
  } catch (const Failure& failure) {
    if (error) *error = FailureText(failure.Message());
    return false;
  }
}

bool ExplorerWindow::ExportPathCsv(const QByteArray& path, QString* error) {
  const auto& study = session_.Study();
  if (!study) {
    if (error) *error = failure_;
    return false;
  }
  return WriteWholeFile(path, Bytes(PathCsv(*study, session_.Path())), error);
}

}  // namespace caldeor::explorer
