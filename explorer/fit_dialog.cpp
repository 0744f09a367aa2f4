// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/fit_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "explorer/failure_text.h"
#include "explorer/file_access.h"
#include "study/calibration.h"
#include "study/file_limits.h"
#include "study/number_texts.h"
#include "study/parameter_file.h"

namespace caldeor::explorer {

namespace {

QString Number(double value) { return QString::fromStdString(NumberText(value, ".")); }

QString Error(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return QString::fromLatin1(text);
}

}  // namespace

FitDialog::FitDialog(QWidget* parent)
    : QDialog(parent), startSource_([] {
        ParameterFile set;
        LoadDefaults(set.parameters);
        return Start{set.parameters, DefaultsOf(set)};
      }) {
  setObjectName(QStringLiteral("fit_dialog"));
  auto* open = new QPushButton(this);
  open->setObjectName(QStringLiteral("open_measurements"));
  file_ = new QLabel(tr("No measurements loaded"), this);
  file_->setObjectName(QStringLiteral("measurements_file"));
  file_->setWordWrap(true);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(open);
  fileRow->addWidget(file_, 1);

  auto* freeBox = new QGroupBox(this);
  auto* freeGrid = new QGridLayout(freeBox);
  for (size_t i = 0; i < free_.size(); ++i) {
    const CalibrationEntry& entry = kCalibrationTable[i];
    auto* box = new QCheckBox(QString::fromLatin1(entry.name), freeBox);
    box->setObjectName(QStringLiteral("free_") + QLatin1String(entry.name));
    box->setChecked(entry.member == &ModelParameters::alpha || entry.member == &ModelParameters::a);
    freeGrid->addWidget(box, static_cast<int>(i / 5), static_cast<int>(i % 5));
    free_[i] = box;
  }

  fit_ = new QPushButton(this);
  fit_->setObjectName(QStringLiteral("start_fit"));
  fit_->setEnabled(false);
  cancel_button_ = new QPushButton(this);
  cancel_button_->setObjectName(QStringLiteral("cancel_fit"));
  cancel_button_->setEnabled(false);
  apply_ = new QPushButton(this);
  apply_->setObjectName(QStringLiteral("apply_fit"));

  apply_->setEnabled(false);
  progress_ = new QLabel(this);
  progress_->setObjectName(QStringLiteral("fit_progress"));
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(fit_);
  runRow->addWidget(cancel_button_);
  runRow->addWidget(progress_, 1);
  runRow->addWidget(apply_);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("fit_status"));
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText);
  table_ = new QTableWidget(0, 4, this);
  table_->setObjectName(QStringLiteral("fit_result"));

  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The table's corner button selects everything; it has no text of its own.

  table_->horizontalHeader()->setStretchLastSection(true);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fileRow);
  layout->addWidget(freeBox);
  layout->addLayout(runRow);
  layout->addWidget(status_);
  layout->addWidget(table_, 1);
  layout->addWidget(close);
  resize(620, 480);
  texts_.Add([=, this] {
    setWindowTitle(tr("Fit to measurements"));
    open->setText(tr("&Open measurements…"));
    freeBox->setTitle(tr("Free parameters"));
    fit_->setText(tr("&Fit"));
    cancel_button_->setText(tr("&Cancel fit"));
    apply_->setText(tr("&Apply"));
    apply_->setToolTip(tr("Take the fitted parameters: one step to undo"));
    table_->setHorizontalHeaderLabels(
        {tr("parameter"), tr("start"), tr("fitted"), tr("standard error")});
    table_->setAccessibleName(tr("The fit's result"));
    // The table's corner button selects everything; it has no text of its own.
    for (QAbstractButton* corner : table_->findChildren<QAbstractButton*>()) {
      corner->setAccessibleName(tr("Select the whole table"));
    }
  });

  connect(open, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, tr("Open measurements"), {},
                                                      tr("CSV files (*.csv);;All files (*)"));
    QString error;
    if (!path.isEmpty() && !LoadMeasurements(path, &error)) status_->setText(error);
  });
  connect(fit_, &QPushButton::clicked, this, &FitDialog::StartFit);
  connect(cancel_button_, &QPushButton::clicked, this, &FitDialog::CancelFit);
  connect(apply_, &QPushButton::clicked, this, [this] {
    if (!result_ || result_->status != FitStatus::Converged) return;
    emit ApplyRequested(*result_);
    apply_->setEnabled(false);
  });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

FitDialog::~FitDialog() {
  if (thread_) {
    cancel_->store(true);
    thread_->wait();
  }
}

bool FitDialog::ReadFor(const Start& start, QString* error) {
  try {
    measurements_ =
        ReadMeasurements(std::string_view(bytes_.constData(), static_cast<size_t>(bytes_.size())),
                         start.defaults, start.parameters);
    return true;
  } catch (const std::exception& refused) {
    if (error) {
      *error = tr("%1: %2").arg(QFileInfo(path_).fileName(), QString::fromUtf8(refused.what()));
    }
    return false;
  }
}

bool FitDialog::LoadMeasurements(const QString& path, QString* error) {
  // A regular file only, as for sets: a FIFO would hold the window until a writer came, and a
  // device such as /dev/zero has no end.
  QByteArray bytes;
  if (!ReadSmallFile(NativePath(path), kMeasurementFileLimit, &bytes, error)) return false;
  const QString previousPath = path_;
  const QByteArray previousBytes = bytes_;
  path_ = path;
  bytes_ = bytes;
  if (!ReadFor(startSource_(), error)) {
    // What was loaded before stays.
    path_ = previousPath;
    bytes_ = previousBytes;
    return false;
  }
  result_.reset();
  file_->setText(tr("%1: %2 measured values in %3 rows")
                     .arg(QFileInfo(path).fileName())
                     .arg(measurements_->ValueCount())
                     .arg(measurements_->rows.size()));
  fit_->setEnabled(true);
  apply_->setEnabled(false);
  status_->clear();
  table_->setRowCount(0);
  emit MeasurementsLoaded();
  return true;
}

void FitDialog::SetFree(const QStringList& names) {
  for (size_t i = 0; i < free_.size(); ++i) {
    free_[i]->setChecked(names.contains(QLatin1String(kCalibrationTable[i].name)));
  }
}

void FitDialog::StartFit() {
  if (!measurements_ || thread_) return;
  QStringList names;
  for (size_t i = 0; i < free_.size(); ++i) {
    if (free_[i]->isChecked()) names << QLatin1String(kCalibrationTable[i].name);
  }
  std::vector<FreeParameter> free;
  try {
    free = ParseFreeParameters(names.join(',').toStdString());
  } catch (const std::invalid_argument&) {
    status_->setText(tr("Choose at least one free parameter."));
    return;
  }
  // The set and the case as they are now, which may have changed since the file was loaded.
  const Start now = startSource_();
  QString refused;
  if (!ReadFor(now, &refused)) {
    status_->setText(refused);
    return;
  }
  emit MeasurementsLoaded();
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  const auto cancel = cancel_;
  const MeasurementSet measurements = *measurements_;
  const ModelParameters start = now.parameters;
  result_.reset();
  ShowRunning(true);
  progress_->setText(tr("Fitting…"));
  // The fit runs off the interface thread; its progress and result come back as queued calls.
  thread_ = QThread::create([this, cancel, measurements, start, free] {
    std::optional<FitResult> result;
    QString failure;
    try {
      result = FitMeasurements(measurements, start, free, {}, [this, cancel](int i, double chi2) {
        QMetaObject::invokeMethod(
            this,
            [this, i, chi2] {
              progress_->setText(tr("Iteration %1, χ² %2").arg(i).arg(chi2, 0, 'g', 6));
            },
            Qt::QueuedConnection);
        return !cancel->load();
      });
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
    QMetaObject::invokeMethod(
        this,
        [this, result, failure] {
          thread_->wait();
          thread_->deleteLater();
          thread_ = nullptr;
          result_ = result;
          ShowRunning(false);
          if (!failure.isEmpty()) {
            progress_->clear();
            status_->setText(failure);
          } else {
            ShowResult();
          }
          emit FitFinished();
        },
        Qt::QueuedConnection);
  });
  thread_->start();
}

void FitDialog::CancelFit() {
  if (cancel_) cancel_->store(true);
}

void FitDialog::ShowRunning(bool running) {
  fit_->setEnabled(!running && measurements_.has_value());
  cancel_button_->setEnabled(running);
  apply_->setEnabled(false);
  for (QCheckBox* box : free_) box->setEnabled(!running);
}

void FitDialog::ShowResult() {
  const FitResult& r = *result_;
  progress_->setText(tr("%1 iterations").arg(r.iterations));
  QString status =
      tr("%1.\nχ² = %2 with %3 degrees of freedom")
          .arg(StudyMessageText(QString::fromStdString(r.reason)),
               locale().toString(r.chi2, 'g', 6), locale().toString(r.degreesOfFreedom));
  if (r.errorsScaled) status += tr("; no sigma given, so the errors are scaled by √(χ²/dof)");
  for (const std::string& statement : r.undetermined) {
    status += QStringLiteral("\n") + QString::fromStdString(statement);
  }
  status_->setText(status);
  const bool converged = r.status == FitStatus::Converged;
  table_->setRowCount(static_cast<int>(r.parameters.size()));
  for (size_t i = 0; i < r.parameters.size(); ++i) {
    const FittedParameter& p = r.parameters[i];
    const int row = static_cast<int>(i);
    table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(p.name)));
    table_->setItem(row, 1, new QTableWidgetItem(Number(p.start)));
    table_->setItem(row, 2,
                    new QTableWidgetItem(converged ? Number(p.value) : QStringLiteral("–")));
    table_->setItem(row, 3,
                    new QTableWidgetItem(p.error ? QStringLiteral("± ") + Error(*p.error)
                                                 : tr("not available")));
  }
  table_->resizeColumnsToContents();
  apply_->setEnabled(converged);
}

// The dialog's own texts; what a fit said stays in the language it was said in until the next.
void FitDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) texts_.Apply();
}

}  // namespace caldeor::explorer
