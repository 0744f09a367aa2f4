// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <optional>
#include <string>
#include <utility>

#include "explorer/retranslation.h"
#include "explorer/unit_spin_box.h"
#include "model/parameters.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace caldeor::explorer {

// The four inputs of a case and the optional wall, as spin boxes whose values are what a Run
// stores. A finished edit (Return, leaving the box, the arrows, the wheel) emits Edited; the
// values the program puts in are shown without a signal, and a box is only rewritten when its
// value differs, so the text being edited and the cursor stay where the user left them.
// The units an angle is typed and shown in (rad, mrad, degrees), as the angle's chooser lists them.
const QList<UnitSpinBox::Unit>& AngleUnits();

class InputsPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit InputsPanel(QWidget* parent = nullptr);

  // The four boxes as the study reads them: the program's number text with ".".
  struct Texts {
    std::string flux, height, pressure, angle;
  };
  Texts CaseTexts() const;
  double Flux() const;
  // The wall's distance (m) when the wall is switched on.
  std::optional<double> WallDistance() const;

  // Every value at once, from a set; the wall is switched on exactly when one is given.
  struct Values {
    double flux = 0, height = 0, pressure = 0, angle = 0;  // W/m^2, m, atm, rad
    std::optional<double> wall;                            // m
  };
  Values CurrentValues() const;
  void ShowValues(const Values& values, const ModelParameters& parameters);
  // The first input whose box cannot hold its value exactly ("wall" for a wall of 1e-320 m,
  // below what the box's decimals reach), or none when ShowValues would show them all as
  // they are.
  std::optional<QString> Unheld(const Values& values, const ModelParameters& parameters) const;
  // The stored values of a case, and its angle in other units beside the angle's box.
  void ShowStored(double JQ, double h, double P, double Teta);
  void ShowFluxAndAngle(double JQ, double Teta);
  // No case: nothing beside the angle.
  void ClearAngleUnits();

  // The pressure box takes every pressure a step beyond the parameters' bounds; the Run's rule
  // then brings it back, so the box shows what the Run stores.
  void FitPressureRange(const ModelParameters& parameters);

  // Fills the labels with the longest texts a case can give, for measuring the panel's width.
  void ShowLongestTexts();

  // The units the angle (rad, mrad, degrees) and the pressure (atm, hPa) are typed and shown
  // in, as the index of each chooser; the boxes' values stay in rad and atm.
  int AngleUnit() const;
  int PressureUnit() const;
  void SetAngleUnit(int index);
  void SetPressureUnit(int index);
  // The captions, tooltips and names in the language now installed.
  void Retranslate();

 signals:
  void Edited();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QDoubleSpinBox* flux_ = nullptr;
  QDoubleSpinBox* height_ = nullptr;
  QDoubleSpinBox* pressure_ = nullptr;
  QDoubleSpinBox* angle_ = nullptr;
  QLabel* angleUnits_ = nullptr;
  QComboBox* angleUnit_ = nullptr;
  QComboBox* pressureUnit_ = nullptr;
  QCheckBox* wallEnabled_ = nullptr;
  QDoubleSpinBox* wall_ = nullptr;
  std::optional<std::pair<double, double>> pressureRange_;  // atm, as last fitted
  Retranslation texts_;
};

}  // namespace caldeor::explorer
