// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include "explorer/retranslation.h"
#include "study/calibration_presets.h"

class QComboBox;
class QLabel;

namespace caldeor::explorer {

class AirHelpersDialog;

// The presets drawn from the physics of air, each with its source shown beside it, and the
// helpers that compute such values for chosen conditions ("Helpers…"): "Apply" hands the values
// on; the window puts them in through the rules of typing.
class PhysicsPresets : public QGroupBox {
  Q_OBJECT

 public:
  explicit PhysicsPresets(QWidget* parent = nullptr);

 signals:
  void PresetChosen(const QString& name);
  void ValuesChosen(const CalibrationPreset& values);

 public:
  AirHelpersDialog* Helpers();
  // A preset or a helper's values by the study's name, in the language shown: "Air sec, 633 nm"
  // for "Dry air, 633 nm"; a name not known here stays as the study wrote it.
  static QString ShownName(const QString& name);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Retranslation texts_;
  void ShowSource();

  QComboBox* presets_;
  QLabel* source_;
  AirHelpersDialog* helpers_ = nullptr;
};

}  // namespace caldeor::explorer
