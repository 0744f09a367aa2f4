// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "explorer/retranslation.h"
#include "study/calibration_presets.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace caldeor::explorer {

// The calibrations from the physics of air, for the calibration panel: a (with b = 0) from the
// Ciddor or the modified Edlen equation at chosen conditions, and T0 and alpha from a heated
// floor's heat transfer at a chosen flux, each shown with its source before it is applied.
class AirHelpersDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AirHelpersDialog(QWidget* parent = nullptr);

  // What each helper gives for the values in its boxes, with its source; none, with the
  // reason in the dialog, for values outside the helper's range.
  std::optional<CalibrationPreset> Refractivity();
  std::optional<CalibrationPreset> HeatTransfer();

 signals:
  void Chosen(const CalibrationPreset& values);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Retranslation texts_;
  void ShowRefractivity();
  void ShowHeatTransfer();

  QComboBox* equation_;
  QDoubleSpinBox *wavelength_, *temperature_, *pressure_, *humidity_, *dewPoint_, *co2_;
  QCheckBox* byDewPoint_;
  QLabel* refractivity_;
  QPushButton* applyRefractivity_;
  QDoubleSpinBox *length_, *width_, *emissivity_, *air_, *floorPressure_, *flux_;
  QLabel* heat_;
  QPushButton* applyHeat_;
};

}  // namespace caldeor::explorer
