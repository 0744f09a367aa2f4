// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/calibration_panel.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>
#include <iterator>

#include "explorer/failure_text.h"
#include "explorer/screen_numbers.h"
#include "explorer/tone_label.h"
#include "study/calibration.h"
#include "study/calibration_presets.h"
#include "study/number_texts.h"

namespace caldeor::explorer {

namespace {

// What each parameter means, in the order of the calibration table.
constexpr const char* kMeanings[] = {
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel", "air temperature far above the floor"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "heat-transfer coefficient between floor and air"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "decay height of the first profile term"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel", "amplitude of the first profile term"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "decay height of the second profile term"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "amplitude of the second profile term"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "linear pressure coefficient of the air's refractivity"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "quadratic pressure coefficient of the air's refractivity"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "lowest pressure a computation accepts"),
    QT_TRANSLATE_NOOP("caldeor::explorer::CalibrationPanel",
                      "highest pressure a computation accepts"),
};
static_assert(std::size(kMeanings) == std::size(kCalibrationTable));

}  // namespace

CalibrationPanel::CalibrationPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("calibration"));
  grid_ = new QGridLayout;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const CalibrationEntry& entry = kCalibrationTable[i];
    auto* label = new QLabel(QString::fromLatin1(entry.caption), this);
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("parameter_") + QLatin1String(entry.name));
    texts_.Add([box, i] {
      const CalibrationEntry& shown = kCalibrationTable[i];
      const QString meaning = tr("%1, %2").arg(tr(kMeanings[i]), QString::fromUtf8(shown.unit));
      box->setAccessibleName(tr("%1: %2").arg(QLatin1String(shown.name), meaning));
      box->setToolTip(meaning);
    });
    label->setBuddy(box);
    // Each box has the row under it for its message.
    const int row = 2 * static_cast<int>(i);
    grid_->addWidget(label, row, 0);
    grid_->addWidget(box, row, 1);
    connect(box, &QLineEdit::editingFinished, this, &CalibrationPanel::Apply);
    boxes_[i] = box;
  }
  grid_->setColumnStretch(1, 1);

  auto* restore = new QPushButton(this);
  restore->setObjectName(QStringLiteral("restore_defaults"));

  connect(restore, &QPushButton::clicked, this, [this] {
    const ModelParameters defaults = DefaultParameters();
    ShowParameters(defaults);
    emit ParametersChanged(defaults);
  });
  auto* windowPreset = new QPushButton(this);
  windowPreset->setObjectName(QStringLiteral("preset_window"));

  connect(windowPreset, &QPushButton::clicked, this, [this] {
    const ModelParameters defaults = DefaultParameters();
    ApplyRefractivity(defaults.a, defaults.b);
  });
  auto* dryAir = new QPushButton(this);
  dryAir->setObjectName(QStringLiteral("preset_dry_air"));

  connect(dryAir, &QPushButton::clicked, this, [this] {
    const CalibrationPreset& dry = *FindPreset(kDryAirPreset);
    ApplyRefractivity(dry.parameters.at("a"), dry.parameters.at("b"));
  });
  auto* presets = new QHBoxLayout;
  auto* presetsLabel = new QLabel(this);
  presets->addWidget(presetsLabel);
  presets->addWidget(windowPreset);
  presets->addWidget(dryAir);
  presets->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(restore, 0, Qt::AlignLeft);
  buttons->addLayout(presets);

  message_ = new ToneLabel(Tone::Error, this);
  message_->setObjectName(QStringLiteral("parameter_message"));

  message_->hide();
  mark_ = new QAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), {}, this);
  mark_->setObjectName(QStringLiteral("parameter_rejected"));
  warnings_ = new ToneLabel(Tone::Warning, this);
  warnings_->setObjectName(QStringLiteral("parameter_warnings"));

  warnings_->hide();

  // The buttons and the warnings right under the boxes, where they are seen with them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid_);
  layout->addLayout(buttons);
  layout->addWidget(warnings_);
  layout->addStretch();
  texts_.Add([=, this] {
    if (titled_) setTitle(tr("Calibration"));
    restore->setText(tr("&Restore defaults"));
    restore->setToolTip(tr("All ten parameters as the window starts with them"));
    windowPreset->setText(tr("W&indow defaults"));
    windowPreset->setToolTip(
        tr("a = 0.1321 K/atm and b = 0.03283 K/atm², the window's own refractivity"));
    dryAir->setText(tr("&Dry air"));
    dryAir->setToolTip(
        tr("a = 0.0800 K/atm, b = 0: dry air's refractivity, n − 1 ≈ 2.93·10⁻⁴ at 0 °C and "
           "1 atm, visible light"));
    presetsLabel->setText(tr("a and b:"));
    message_->setAccessibleName(tr("Calibration message"));
    warnings_->setAccessibleName(tr("Calibration warnings"));
  });
}

void CalibrationPanel::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) texts_.Apply();
}

QLineEdit* CalibrationPanel::Box(double ModelParameters::*member) const {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (kCalibrationTable[i].member == member) return boxes_[i];
  }
  return nullptr;
}

void CalibrationPanel::ShowParameters(const ModelParameters& parameters) {
  shown_ = parameters;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    shownTexts_[i] = FullNumber(parameters.*kCalibrationTable[i].member, locale());
    boxes_[i]->setText(shownTexts_[i]);
  }
  ClearRejection();
}

bool CalibrationPanel::ReadParameters(ModelParameters& parameters, QString& message,
                                      QLineEdit** rejected) const {
  const std::string separator = DecimalSeparator(locale());
  ModelParameters read = shown_;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    // A box still showing its value keeps it exactly: 15 digits do not always give it back.
    if (boxes_[i]->text() == shownTexts_[i]) continue;
    try {
      read.*kCalibrationTable[i].member = ReadNumber(boxes_[i]->text().toStdString(), separator);
    } catch (const Failure& failure) {
      message = FailureText(failure.Message());
      if (rejected) *rejected = boxes_[i];
      return false;
    }
  }
  parameters = read;
  return true;
}

void CalibrationPanel::ShowWarnings(const QStringList& warnings) {
  warnings_->setText(warnings.join('\n'));
  warnings_->setVisible(!warnings.isEmpty());
}

void CalibrationPanel::Apply() {
  ModelParameters parameters;
  QString message;
  QLineEdit* rejected = nullptr;
  if (!ReadParameters(parameters, message, &rejected)) {
    ShowRejection(rejected, message);
    return;
  }
  ClearRejection();
  if (std::memcmp(&parameters, &shown_, sizeof parameters) == 0) return;
  emit ParametersChanged(parameters);
}

void CalibrationPanel::ApplyRefractivity(double a, double b) {
  Box(&ModelParameters::a)->setText(FullNumber(a, locale()));
  Box(&ModelParameters::b)->setText(FullNumber(b, locale()));
  Apply();
}

// The box is marked with an icon that holds the message as its tooltip, its text turns the
// error colour, and the message sits on the row right under it.
void CalibrationPanel::ShowRejection(QLineEdit* box, const QString& message) {
  ClearRejection();
  rejected_ = box;
  mark_->setToolTip(message);
  box->addAction(mark_, QLineEdit::TrailingPosition);
  QPalette marked = box->palette();
  marked.setColor(QPalette::Text, ToneColour(Tone::Error, palette()));
  box->setPalette(marked);
  int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
  grid_->getItemPosition(grid_->indexOf(box), &row, &column, &rowSpan, &columnSpan);
  grid_->addWidget(message_, row + 1, column);
  message_->setText(message);
  message_->show();
}

void CalibrationPanel::ClearRejection() {
  if (rejected_) {
    rejected_->removeAction(mark_);
    rejected_->setPalette(QPalette());
    rejected_ = nullptr;
  }
  message_->clear();
  message_->hide();
}

}  // namespace caldeor::explorer
