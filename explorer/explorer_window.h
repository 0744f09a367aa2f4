// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QList>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "explorer/file_access.h"
#include "explorer/inputs_panel.h"
#include "explorer/readouts.h"
#include "explorer/retranslation.h"
#include "explorer/translated_step.h"
#include "model/parameters.h"
#include "study/beam_study.h"
#include "study/explorer_session.h"
#include "study/parameter_file.h"

class QMenu;
class QTabWidget;
class QUndoStack;
class QChartView;
class QSplitter;

namespace caldeor {
struct CalibrationPreset;
}

namespace caldeor::explorer {

class BeamChart;
class CalibrationPanel;
class ChartOverlay;
class ComparisonPanel;
class EyeViewDialog;
class FitDialog;
class GuideDialog;
class PlotDataDialog;
class MapChart;
class ProfileChart;
class ReadoutsPanel;
class SetFiles;
class SetHistory;
enum class Language;

// Caldeor Explorer: the four inputs, an optional wall, the study's readouts, the beam, the air
// profile and the map of where the beam flips, recomputed on every change. The calibration can
// be edited, saved and loaded; the last state comes back at start from QSettings.
//
// The case, what is computed from it and its recompute are the session's (ExplorerSession,
// without Qt); the window puts each edit into it and shows what it says changed.
//
// The file functions take a path and report failures in error, so the dialogs and the tests
// share them; the dialogs only ask for the path and show the error.
class ExplorerWindow : public QMainWindow, private ExplorerSession::Observer {
  Q_OBJECT

 public:
  enum class Plot { Beam, Profile, Map };

  explicit ExplorerWindow(QWidget* parent = nullptr);
  ~ExplorerWindow() override;

  // The file functions take the file system's own bytes for a path (QFile::encodeName), so a
  // name that is not UTF-8 is opened as given; the QString forms, for dialogs and drops, find
  // the bytes of an existing file or folder through NativePath.
  // The parameters and the stored inputs, in the command line's parameter file format.
  bool SaveSet(const QByteArray& path, QString* error);
  // A set from a file; a bad file changes nothing and error names its line.
  bool LoadSet(const QByteArray& path, QString* error);
  // PNG or SVG, chosen by the path's suffix.
  bool ExportPlot(Plot plot, const QByteArray& path, QString* error);
  bool ExportMapCsv(const QByteArray& path, QString* error);
  bool ExportPathCsv(const QByteArray& path, QString* error);
  bool SaveSet(const QString& path, QString* error) { return SaveSet(NativePath(path), error); }
  bool LoadSet(const QString& path, QString* error) { return LoadSet(NativePath(path), error); }
  bool ExportPlot(Plot plot, const QString& path, QString* error) {
    return ExportPlot(plot, NativePath(path), error);
  }
  bool ExportMapCsv(const QString& path, QString* error) {
    return ExportMapCsv(NativePath(path), error);
  }
  bool ExportPathCsv(const QString& path, QString* error) {
    return ExportPathCsv(NativePath(path), error);
  }
  void CopyReadouts();
  // LoadSet as File > Open does it: one step to undo, the set's name in the title, among the
  // recent sets, and the file that Save writes to.
  bool OpenSet(const QString& path, QString* error);
  // The set that File > Save writes to, empty before one was opened or saved.
  QString SetPath() const;
  SetFiles* Files() const { return files_; }
  QUndoStack* UndoStack() const;

  // The state as a parameter file, what QSettings keeps; ApplySetText takes it back, all of it
  // or, with the reason in error, nothing.
  std::string SetText() const;
  bool ApplySetText(const std::string& text, QString* error);
  // Keeps the state in QSettings; false when the settings could not be written. discarded: the
  // changes since the last save are dropped, and the next start shows the set as it was then.
  bool SaveState(bool discarded = false) const;
  // What the window said at start about its state (not restored, settings not writable), or
  // nothing; it is shown in the status bar.
  QString StartNote() const { return note_; }

  const ExplorerSession& Session() const { return session_; }
  const ModelParameters& Parameters() const { return session_.Parameters(); }
  void SetParameters(const ModelParameters& parameters);
  // The last study, or none after a failure (whose message is then FailureMessage()).
  const std::optional<BeamStudy>& Study() const { return session_.Study(); }
  QString FailureMessage() const { return failure_; }
  // How often the map's curve was computed since start.
  int CurveComputations() const { return session_.Counts().curves; }
  QChartView* PlotView(Plot plot) const;

  // The lab's tools (window_lab.cpp): the cases kept for comparison, the fit dialog (made at
  // its first showing), and a preset from the physics of air put in through the set's reading
  // as one step to undo.
  ComparisonPanel* Comparison() const { return comparison_; }
  FitDialog* ShowFitDialog();
  // The plots' points as tables (Tools > Plot data), made at its first showing.
  PlotDataDialog* ShowPlotData();
  // "What the eye sees" (made at its first showing), kept up with every change of the case.
  EyeViewDialog* ShowEyeView();
  bool ApplyCalibrationPreset(const QString& name, QString* error);
  // One step to undo, named after the preset or the helper in the language shown.
  bool ApplyCalibration(const CalibrationPreset& values, QString* error);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateMenus();
  void CreateLanguageMenu(QMenu* settings);
  void ChooseLanguage(Language language);
  void Retranslate();
  int FitSide();
  void RestoreState();
  void FitToScreen();
  void ShowNote(const QString& note);
  static QString SettingsUnwritable(const QString& file);
  // Shows what a change of the session touched, then records it as one step to undo.
  void SessionChanged(const ExplorerSession& session,
                      const ExplorerSession::Change& change) override;
  void ShowReadouts();
  void ShowTemperatures();
  void PickFromMap(double JQ, double Teta);
  void ExportWithDialog(Plot plot, const QString& format);
  void SaveCsvWithDialog(bool map);
  void ShowFileError(const QString& error);
  void CreateLabTools(QMenu* tools);
  void ShowOverlays();
  void ShowEyeViewCase();
  bool ApplyCalibration(const CalibrationPreset& values, TranslatedStep::Name step, QString* error);

  ExplorerSession session_;

  InputsPanel* inputs_ = nullptr;
  ReadoutsPanel* readoutsPanel_ = nullptr;
  CalibrationPanel* calibration_ = nullptr;
  BeamChart* beamChart_ = nullptr;
  ProfileChart* profileChart_ = nullptr;
  MapChart* mapChart_ = nullptr;
  QTabWidget* sideTabs_ = nullptr;
  SetHistory* history_ = nullptr;
  SetFiles* files_ = nullptr;
  GuideDialog* guide_ = nullptr;
  ComparisonPanel* comparison_ = nullptr;
  FitDialog* fitDialog_ = nullptr;
  PlotDataDialog* plotData_ = nullptr;
  EyeViewDialog* eyeView_ = nullptr;
  bool rayFan_ = false;    // the eye's ray fan asked for on the beam plot
  bool fanShown_ = false;  // the beam plot holds one
  std::unique_ptr<ChartOverlay> beamOverlay_, profileOverlay_, mapOverlay_;
  bool loading_ = false;  // a file's set is going in: one step for it, not one for each value
  QSplitter* plots_ = nullptr;
  QSplitter* lowerPlots_ = nullptr;
  QWidget* side_ = nullptr;

  QString failure_;  // the session's failure as the window shows it
  QList<Readout> readouts_;
  QString note_;
  bool settingsUnwritableSaid_ = false;
  Retranslation texts_;
};

}  // namespace caldeor::explorer
