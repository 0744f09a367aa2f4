// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/air_helpers_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "study/celsius.h"

namespace caldeor::explorer {

namespace {

QDoubleSpinBox* Box(QWidget* parent, const char* name, double low, double high, int decimals,
                    double value, const QString& suffix) {
  auto* box = new QDoubleSpinBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setRange(low, high);
  box->setDecimals(decimals);
  box->setValue(value);
  box->setSuffix(suffix);
  box->setAccessibleName(QLatin1String(name));
  box->setKeyboardTracking(false);
  return box;
}

QLabel* SourceLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setMinimumWidth(420);
  return label;
}

// A source's text, every line of it: a form gives a wrapped label the height of one line,
// whatever its text needs, so it asks for what its text needs at its narrowest.
void ShowSource(QLabel* label, const QString& text) {
  label->setText(text);
  label->setMinimumHeight(label->heightForWidth(label->minimumWidth()));
}

// The caption a form made for a field.
QLabel* Caption(QFormLayout* form, QWidget* field) {
  return static_cast<QLabel*>(form->labelForField(field));
}

}  // namespace

AirHelpersDialog::AirHelpersDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("air_helpers"));
  auto* optics = new QGroupBox(this);
  auto* opticsForm = new QFormLayout(optics);
  equation_ = new QComboBox(optics);
  equation_->setObjectName(QStringLiteral("refractivity_equation"));
  equation_->addItems({QStringLiteral("Ciddor"), QString()});
  wavelength_ = Box(optics, "wavelength", 300, 1700, 2, 633, QStringLiteral(" nm"));
  temperature_ = Box(optics, "air_temperature", -40, 100, 2, 20, QStringLiteral(" °C"));
  pressure_ = Box(optics, "air_pressure", 10000, 140000, 0, 101325, QStringLiteral(" Pa"));
  humidity_ = Box(optics, "relative_humidity", 0, 100, 1, 50, QStringLiteral(" %"));
  byDewPoint_ = new QCheckBox(optics);
  byDewPoint_->setObjectName(QStringLiteral("by_dew_point"));
  dewPoint_ = Box(optics, "dew_point", -40, 100, 2, 10, QStringLiteral(" °C"));

  dewPoint_->setEnabled(false);
  co2_ = Box(optics, "co2", 0, 2000, 0, 450, QStringLiteral(" µmol/mol"));
  opticsForm->addRow(new QLabel(optics), equation_);
  opticsForm->addRow(new QLabel(optics), wavelength_);
  opticsForm->addRow(new QLabel(optics), temperature_);
  opticsForm->addRow(new QLabel(optics), pressure_);
  opticsForm->addRow(new QLabel(optics), humidity_);
  opticsForm->addRow(byDewPoint_, dewPoint_);
  opticsForm->addRow(QStringLiteral("CO₂"), co2_);
  refractivity_ = SourceLabel(optics, "refractivity_source");
  opticsForm->addRow(refractivity_);
  applyRefractivity_ = new QPushButton(optics);
  applyRefractivity_->setObjectName(QStringLiteral("apply_refractivity"));
  opticsForm->addRow(applyRefractivity_);

  auto* heat = new QGroupBox(this);
  auto* heatForm = new QFormLayout(heat);
  length_ = Box(heat, "floor_length", 0.001, 10000, 3, 0.3, QStringLiteral(" m"));
  width_ = Box(heat, "floor_width", 0.001, 10000, 3, 0.2, QStringLiteral(" m"));
  emissivity_ = Box(heat, "emissivity", 0, 1, 2, 0.9, {});
  air_ = Box(heat, "far_air", -70, 120, 2, 20, QStringLiteral(" °C"));
  floorPressure_ = Box(heat, "floor_pressure", 10000, 200000, 0, 101325, QStringLiteral(" Pa"));
  flux_ = Box(heat, "heat_flux", 0.01, 100000, 2, 500, QStringLiteral(" W/m²"));
  heatForm->addRow(new QLabel(heat), length_);
  heatForm->addRow(new QLabel(heat), width_);
  heatForm->addRow(new QLabel(heat), emissivity_);
  heatForm->addRow(new QLabel(heat), air_);
  heatForm->addRow(new QLabel(heat), floorPressure_);
  heatForm->addRow(new QLabel(heat), flux_);
  heat_ = SourceLabel(heat, "heat_transfer_source");
  heatForm->addRow(heat_);
  applyHeat_ = new QPushButton(heat);
  applyHeat_->setObjectName(QStringLiteral("apply_heat_transfer"));
  heatForm->addRow(applyHeat_);

  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The two helpers side by side: one above the other, with their sources, is taller than a
  // small screen at 1.5 and 2 times.
  auto* helpers = new QHBoxLayout;
  helpers->addWidget(optics, 1, Qt::AlignTop);
  helpers->addWidget(heat, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(helpers);
  layout->addStretch();
  layout->addWidget(close);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  texts_.Add([=, this] {
    setWindowTitle(tr("Calibrations from the physics of air"));
    optics->setTitle(tr("Refractivity: a, with b = 0"));
    equation_->setAccessibleName(tr("Equation"));
    equation_->setItemText(1, tr("Modified Edlén"));
    byDewPoint_->setText(tr("By dew or frost point"));
    // Below 0 °C the vapour saturates over ice: the temperature is a frost point.
    const QString saturation =
        tr("Where the vapour saturates: over water from 0 °C (the dew point), over ice below "
           "(the frost point)");
    byDewPoint_->setToolTip(saturation);
    dewPoint_->setToolTip(saturation);
    applyRefractivity_->setText(tr("Apply a and b"));
    heat->setTitle(tr("Heat transfer: T0 and alpha"));
    applyHeat_->setText(tr("Apply T0 and alpha"));
    Caption(opticsForm, equation_)->setText(tr("Equation"));
    Caption(opticsForm, wavelength_)->setText(tr("Vacuum wavelength"));
    Caption(opticsForm, temperature_)->setText(tr("Air temperature"));
    Caption(opticsForm, pressure_)->setText(tr("Pressure"));
    Caption(opticsForm, humidity_)->setText(tr("Relative humidity"));
    Caption(heatForm, length_)->setText(tr("Floor length"));
    Caption(heatForm, width_)->setText(tr("Floor width"));
    Caption(heatForm, emissivity_)->setText(tr("Emissivity"));
    Caption(heatForm, air_)->setText(tr("Far air and surroundings"));
    Caption(heatForm, floorPressure_)->setText(tr("Pressure"));
    Caption(heatForm, flux_)->setText(tr("Heat flux of interest"));
  });

  for (QDoubleSpinBox* box : {wavelength_, temperature_, pressure_, humidity_, dewPoint_, co2_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &AirHelpersDialog::ShowRefractivity);
  }
  connect(equation_, &QComboBox::currentIndexChanged, this, &AirHelpersDialog::ShowRefractivity);
  connect(byDewPoint_, &QCheckBox::toggled, this, [this](bool on) {
    dewPoint_->setEnabled(on);
    humidity_->setEnabled(!on);
    ShowRefractivity();
  });
  for (QDoubleSpinBox* box : {length_, width_, emissivity_, air_, floorPressure_, flux_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &AirHelpersDialog::ShowHeatTransfer);
  }
  connect(applyRefractivity_, &QPushButton::clicked, this, [this] {
    if (auto values = Refractivity()) emit Chosen(*values);
  });
  connect(applyHeat_, &QPushButton::clicked, this, [this] {
    if (auto values = HeatTransfer()) emit Chosen(*values);
  });
  ShowRefractivity();
  ShowHeatTransfer();
}

std::optional<CalibrationPreset> AirHelpersDialog::Refractivity() {
  AirConditions air;
  air.wavelength = wavelength_->value();
  air.temperature = temperature_->value();
  air.pressure = pressure_->value();
  air.humidity = humidity_->value() / 100;
  if (byDewPoint_->isChecked()) {
    (dewPoint_->value() < 0 ? air.frostPoint : air.dewPoint) = dewPoint_->value();
  }
  air.co2 = co2_->value();
  try {
    const RefractivityCalibration r = CalibrateRefractivity(
        air, equation_->currentIndex() == 0 ? RefractivityEquation::Ciddor
                                            : RefractivityEquation::ModifiedEdlen);
    ShowSource(refractivity_, QString::fromStdString(r.source));
    applyRefractivity_->setEnabled(true);
    return CalibrationPreset{
        "Refractivity from the physics of air", r.source, {{"a", r.a}, {"b", 0}}, {}};
  } catch (const std::invalid_argument& error) {
    ShowSource(refractivity_, QString::fromUtf8(error.what()));
    applyRefractivity_->setEnabled(false);
    return std::nullopt;
  }
}

std::optional<CalibrationPreset> AirHelpersDialog::HeatTransfer() {
  FloorHeating floor;
  floor.length = length_->value();
  floor.width = width_->value();
  floor.emissivity = emissivity_->value();
  floor.airTemperature = KelvinFromCelsius(air_->value());
  floor.pressure = floorPressure_->value();
  floor.flux = flux_->value();
  try {
    const HeatTransferCalibration r = CalibrateHeatTransfer(floor);
    const std::string source = HeatTransferSource(floor, r);
    ShowSource(heat_, QString::fromStdString(source));
    applyHeat_->setEnabled(true);
    return CalibrationPreset{"Heat transfer from the physics of air",
                             source,
                             {{"T0", floor.airTemperature}, {"alpha", r.alpha}},
                             {}};
  } catch (const std::invalid_argument& error) {
    ShowSource(heat_, QString::fromUtf8(error.what()));
    applyHeat_->setEnabled(false);
    return std::nullopt;
  }
}

void AirHelpersDialog::ShowRefractivity() { Refractivity(); }
void AirHelpersDialog::ShowHeatTransfer() { HeatTransfer(); }

// The dialog's texts; the sources it shows are the study's and stay as it wrote them.
void AirHelpersDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) texts_.Apply();
}

}  // namespace caldeor::explorer
