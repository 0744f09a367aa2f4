// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "explorer/retranslation.h"
#include "model/parameters.h"
#include "study/fit.h"
#include "study/measurements.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QThread;

namespace caldeor::explorer {

// "Fit to measurements…": loads a measurement CSV (the command line's columns; inputs it lacks
// take the current case's), fits the chosen free parameters on a thread of its own with its
// iterations shown and a Cancel button, shows the result with its standard errors, and hands
// the fit on when "Apply" is pressed, for the window to take its free parameters as one step
// to undo. The dialog stays open beside the window: each fit starts from the set and the case
// as they are when Fit is pressed, and the file is read again for them.
class FitDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FitDialog(QWidget* parent = nullptr);
  ~FitDialog() override;

  // What a fit starts from: the current parameters, and the case's inputs and wall as the
  // measurements' defaults.
  struct Start {
    ModelParameters parameters;
    MeasurementDefaults defaults;
  };
  // Asked as the measurements are loaded and as each fit starts.
  void SetStartSource(std::function<Start()> source) { startSource_ = std::move(source); }
  bool LoadMeasurements(const QString& path, QString* error);
  void SetFree(const QStringList& names);
  void StartFit();
  void CancelFit();
  bool Running() const { return thread_ != nullptr; }
  const std::optional<MeasurementSet>& Measurements() const { return measurements_; }
  const std::optional<FitResult>& Result() const { return result_; }

 signals:
  void MeasurementsLoaded();
  void ApplyRequested(const FitResult& result);
  void FitFinished();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Retranslation texts_;
  void ShowResult();
  void ShowRunning(bool running);
  // The loaded file read for start; false with the message in error.
  bool ReadFor(const Start& start, QString* error);

  std::function<Start()> startSource_;
  QString path_;
  QByteArray bytes_;
  std::optional<MeasurementSet> measurements_;
  std::optional<FitResult> result_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  QThread* thread_ = nullptr;

  QLabel* file_;
  std::array<QCheckBox*, 10> free_{};
  QPushButton* fit_;
  QPushButton* cancel_button_;
  QPushButton* apply_;
  QLabel* progress_;
  QLabel* status_;
  QTableWidget* table_;
};

}  // namespace caldeor::explorer
