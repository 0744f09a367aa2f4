// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/physics_presets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "explorer/air_helpers_dialog.h"
#include "study/calibration_presets.h"

namespace caldeor::explorer {

namespace {

// The study's presets by name; a preset the study adds later is shown by its own name until
// it is translated here.
const char* const kPresetNames[] = {
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Window defaults"),
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Dry air, 633 nm"),
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Laboratory air, 633 nm, 50 % RH"),
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Laser over a hot plate, wall at 10 m"),
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Road in summer sun"),
    // The helpers' values (AirHelpersDialog), named in the steps to undo.
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Refractivity from the physics of air"),
    QT_TRANSLATE_NOOP("caldeor::explorer::PhysicsPresets", "Heat transfer from the physics of air"),
};

}  // namespace

QString PhysicsPresets::ShownName(const QString& name) {
  for (const char* known : kPresetNames) {
    if (name == QLatin1String(known))
      return QCoreApplication::translate("caldeor::explorer::PhysicsPresets", known);
  }
  return name;
}

PhysicsPresets::PhysicsPresets(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("physics_presets"));
  presets_ = new QComboBox(this);
  presets_->setObjectName(QStringLiteral("physics_preset"));
  // As wide as its longest name in the language shown, not in the one it was first shown in.
  presets_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  // Each preset shown by its name in the language, and chosen by the study's own name.
  for (const CalibrationPreset& preset : CalibrationPresets()) {
    presets_->addItem(QString(), QString::fromStdString(preset.name));
  }
  auto* apply = new QPushButton(this);
  apply->setObjectName(QStringLiteral("apply_physics_preset"));

  source_ = new QLabel(this);
  source_->setObjectName(QStringLiteral("physics_preset_source"));
  source_->setWordWrap(true);
  source_->setTextFormat(Qt::PlainText);
  source_->setForegroundRole(QPalette::PlaceholderText);
  // The source is long: the side keeps its width and the text wraps within it.
  source_->setMinimumWidth(1);
  source_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  auto* helpers = new QPushButton(this);
  helpers->setObjectName(QStringLiteral("air_helpers_button"));
  texts_.Add([=, this] {
    setTitle(tr("From the physics of air"));
    presets_->setAccessibleName(tr("Preset from the physics of air"));
    for (int i = 0; i < presets_->count(); ++i) {
      presets_->setItemText(i, ShownName(presets_->itemData(i).toString()));
    }
    apply->setText(tr("Appl&y preset"));
    apply->setToolTip(tr("Its parameters, and a scene's inputs, as if typed"));
    helpers->setText(tr("Helpers…"));
    helpers->setToolTip(
        tr("a from the air's refractivity, T0 and alpha from the "
           "floor's heat transfer, at conditions you choose"));
  });
  connect(helpers, &QPushButton::clicked, this, [this] {
    Helpers()->show();
    Helpers()->raise();
  });
  auto* row = new QHBoxLayout;
  row->addWidget(presets_, 1);
  row->addWidget(apply);
  row->addWidget(helpers);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(source_);
  connect(presets_, &QComboBox::currentIndexChanged, this, &PhysicsPresets::ShowSource);
  connect(apply, &QPushButton::clicked, this,
          [this] { emit PresetChosen(presets_->currentData().toString()); });
  ShowSource();
}

AirHelpersDialog* PhysicsPresets::Helpers() {
  if (helpers_ == nullptr) {
    helpers_ = new AirHelpersDialog(this);
    connect(helpers_, &AirHelpersDialog::Chosen, this, &PhysicsPresets::ValuesChosen);
  }
  return helpers_;
}

void PhysicsPresets::ShowSource() {
  const CalibrationPreset* preset = FindPreset(presets_->currentData().toString().toStdString());
  source_->setText(preset ? QString::fromStdString(preset->source) : QString());
  presets_->setToolTip(source_->text());
}

void PhysicsPresets::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) texts_.Apply();
}

}  // namespace caldeor::explorer
