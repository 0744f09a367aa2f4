// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/inputs_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "explorer/screen_numbers.h"
#include "explorer/unit_spin_box.h"
#include "study/calibration.h"
#include "study/input_units.h"
#include "study/parameter_file.h"
#include "study/run_rules.h"
#include "study/text_reading.h"

namespace caldeor::explorer {

namespace {

constexpr double kStartWall = 10;       // m, offered when the wall is first switched on
constexpr double kPressureStep = 0.01;  // atm

// A box's value as the study reads it: a text that reads back as the same double.
std::string BoxText(const QDoubleSpinBox* box) { return RoundTripText(box->value()); }

// The decimals of the shortest digits that read back as x: 0.005 -> 3, 1500 -> 0, 1e-300 -> 300.
// None for infinities and NaN.
std::optional<int> ShortestDecimals(double x) {
  std::array<char, 32> text{};
  const auto [end, error] =
      std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::scientific);
  if (error != std::errc()) return std::nullopt;
  // "-d.ddde-XX": the digits after the point less the exponent.
  const std::string_view digits(text.data(), static_cast<std::size_t>(end - text.data()));
  const std::size_t e = digits.find('e');
  if (e == std::string_view::npos) return std::nullopt;
  const std::size_t point = digits.find('.');
  const int fraction =
      point == std::string_view::npos || point > e ? 0 : static_cast<int>(e - point - 1);
  std::string_view power = digits.substr(e + 1);
  const bool negative = !power.empty() && power.front() == '-';
  if (!power.empty() && (power.front() == '-' || power.front() == '+')) power.remove_prefix(1);
  int exponent = 0;
  if (std::from_chars(power.data(), power.data() + power.size(), exponent).ec != std::errc()) {
    return std::nullopt;
  }
  return std::max(0, fraction - (negative ? -exponent : exponent));
}

void SetBoxValue(QDoubleSpinBox* box, double value) {
  if (box->value() == value) return;
  const QSignalBlocker blocker(box);
  box->setValue(value);
}

// A spin box that writes its value without trailing zeros, as the window writes numbers:
// "500 W/m²" and "0.002 rad" rather than "500.000000 W/m²" and "0.00200 rad".
class TrimmedSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

  QString textFromValue(double value) const override {
    QLocale plain = locale();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest digits that give the value back, never in exponent form ("0.00001").
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
  }
};

QDoubleSpinBox* SetUpSpinBox(QDoubleSpinBox* box, const QString& name,
                             const QString& accessibleName, double low, double high, int decimals,
                             double step, const QString& suffix) {
  box->setObjectName(name);
  box->setAccessibleName(accessibleName);
  box->setDecimals(decimals);
  box->setRange(low, high);
  box->setSingleStep(step);
  if (!suffix.isEmpty()) box->setSuffix(suffix);
  box->setAlignment(Qt::AlignRight);
  box->setStepType(QAbstractSpinBox::DefaultStepType);
  // A value counts once it is entered (Return, leaving the box, the arrows, the wheel), not at
  // every key: "0.0" on the way to "0.005" is no height to compute.
  box->setKeyboardTracking(false);
  return box;
}

QDoubleSpinBox* NewSpinBox(QWidget* parent, const QString& name, const QString& accessibleName,
                           double low, double high, int decimals, double step,
                           const QString& suffix) {
  return SetUpSpinBox(new TrimmedSpinBox(parent), name, accessibleName, low, high, decimals, step,
                      suffix);
}

// The units the angle and the pressure can be typed in, the Run's first (study/input_units.h).
template <size_t N>
QList<UnitSpinBox::Unit> SpinBoxUnits(const InputUnit (&units)[N]) {
  QList<UnitSpinBox::Unit> list;
  for (const InputUnit& unit : units) {
    list.append({QString::fromUtf8(unit.symbol.data(), static_cast<qsizetype>(unit.symbol.size())),
                 unit.perValue, unit.decimals});
  }
  return list;
}
const QList<UnitSpinBox::Unit> kAngleSpinUnits = SpinBoxUnits(kAngleUnits);
// The explorer offers atm and hPa.
const QList<UnitSpinBox::Unit> kPressureSpinUnits = SpinBoxUnits(kPressureUnits).mid(0, 2);

// A chooser of a box's unit, beside it.
QComboBox* NewUnitChooser(UnitSpinBox* box, const QString& name, const QString& accessibleName) {
  auto* chooser = new QComboBox(box->parentWidget());
  chooser->setObjectName(name);
  chooser->setAccessibleName(accessibleName);
  for (const UnitSpinBox::Unit& unit : box->Units()) chooser->addItem(unit.name);
  QObject::connect(chooser, &QComboBox::currentIndexChanged, box, &UnitSpinBox::SetUnitIndex);
  return chooser;
}

// The pressure box's range: a step beyond the parameters' bounds on either side.
std::pair<double, double> PressureRange(const ModelParameters& parameters) {
  const double low = std::min(parameters.Pmin, parameters.Pmax) - kPressureStep;
  const double high = std::max(parameters.Pmin, parameters.Pmax) + kPressureStep;
  return {std::max(low, 0.0), std::max(high, 0.0)};
}

QString AngleUnitsText(double Teta, const QLocale& locale) {
  return QCoreApplication::translate("caldeor::explorer::InputsPanel", "= %1 mrad = %2°")
      .arg(ShortNumber(Teta * 1000.0, locale),
           ShortNumber(static_cast<double>(Teta * 180.0L / kPi), locale));
}

}  // namespace

const QList<UnitSpinBox::Unit>& AngleUnits() { return kAngleSpinUnits; }

InputsPanel::InputsPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("inputs"));
  auto* form = new QFormLayout(this);
  // The Run does not quantise the flux: the box keeps every digit a set file holds, with as
  // many decimals as a spin box allows.
  constexpr int kEveryDecimal = DBL_MAX_10_EXP + DBL_DIG;
  flux_ = NewSpinBox(this, QStringLiteral("flux"), {}, 0, kFluxMax, kEveryDecimal, 10,
                     QStringLiteral(" W/m²"));
  height_ = NewSpinBox(this, QStringLiteral("height"), {}, kHeightMin, kHeightMax, 3, 0.001,
                       QStringLiteral(" m"));
  pressure_ = SetUpSpinBox(new UnitSpinBox(kPressureSpinUnits, this), QStringLiteral("pressure"),
                           {}, 0, 0, 2, kPressureStep, {});
  FitPressureRange(DefaultParameters());
  angle_ = SetUpSpinBox(new UnitSpinBox(kAngleSpinUnits, this), QStringLiteral("angle"), {}, 0,
                        kAngleMax, 5, 0.00001, {});
  flux_->setValue(kStartFlux.value);
  height_->setValue(kStartHeight.value);
  pressure_->setValue(kStartPressure.value);
  angle_->setValue(kStartAngle.value);

  angleUnits_ = new QLabel(this);
  angleUnits_->setObjectName(QStringLiteral("angle_units"));

  angleUnit_ = NewUnitChooser(static_cast<UnitSpinBox*>(angle_), QStringLiteral("angle_unit"), {});
  pressureUnit_ =
      NewUnitChooser(static_cast<UnitSpinBox*>(pressure_), QStringLiteral("pressure_unit"), {});
  auto* angleRow = new QHBoxLayout;
  angleRow->addWidget(angle_, 1);
  angleRow->addWidget(angleUnit_);
  angleRow->addWidget(angleUnits_, 1);
  auto* pressureRow = new QHBoxLayout;
  pressureRow->addWidget(pressure_, 1);
  pressureRow->addWidget(pressureUnit_);

  wallEnabled_ = new QCheckBox(this);
  wallEnabled_->setObjectName(QStringLiteral("wall_enabled"));

  // Any distance the wall's rule takes, with every digit a set gives it.
  wall_ = NewSpinBox(this, QStringLiteral("wall"), {}, 0, DBL_MAX, kEveryDecimal, 0.1,
                     QStringLiteral(" m"));
  wall_->setValue(kStartWall);
  wall_->setEnabled(false);
  texts_.Add([this] {
    setTitle(tr("Inputs"));
    flux_->setAccessibleName(tr("Heat flux JQ, W/m²"));
    height_->setAccessibleName(tr("Beam height h, m"));
    pressure_->setAccessibleName(tr("Pressure P"));
    angle_->setAccessibleName(tr("Beam angle Teta"));
    flux_->setToolTip(tr("0 … 1000 W/m², into the floor"));
    height_->setToolTip(tr("0.001 … 2 m above the floor, to the millimetre"));
    pressure_->setToolTip(tr("Pmin … Pmax, to 0.01 atm"));
    angle_->setToolTip(tr("0 … 0.05 rad below the horizontal, to 1E-5 rad"));
    angleUnits_->setAccessibleName(tr("Beam angle in mrad and degrees"));
    // A chooser is named by its choice on Linux's accessibility bus: the description says
    // what it chooses.
    angleUnit_->setAccessibleName(tr("Unit of the beam angle"));
    angleUnit_->setAccessibleDescription(tr("Unit of the beam angle"));
    pressureUnit_->setAccessibleName(tr("Unit of the pressure"));
    pressureUnit_->setAccessibleDescription(tr("Unit of the pressure"));
    wallEnabled_->setText(tr("&Wall at"));
    wallEnabled_->setAccessibleName(tr("Wall set"));
    wall_->setAccessibleName(tr("Wall distance, m"));
    wall_->setToolTip(tr("Distance from the beam's source to the wall"));
  });
  auto addRow = [&](const char* caption, QWidget* box, QLayout* row = nullptr) {
    auto* label = new QLabel(this);
    texts_.Add([=] { label->setText(tr(caption)); });
    label->setBuddy(box);
    if (row) {
      form->addRow(label, row);
    } else {
      form->addRow(label, box);
    }
  };
  addRow(QT_TR_NOOP("Heat flu&x JQ"), flux_);
  addRow(QT_TR_NOOP("Hei&ght h"), height_);
  addRow(QT_TR_NOOP("&Pressure P"), pressure_, pressureRow);
  addRow(QT_TR_NOOP("&Angle Teta"), angle_, angleRow);
  form->addRow(wallEnabled_, wall_);

  for (QDoubleSpinBox* box : {flux_, height_, pressure_, angle_, wall_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, &InputsPanel::Edited);
  }
  connect(wallEnabled_, &QCheckBox::toggled, this, [this](bool on) {
    wall_->setEnabled(on);
    emit Edited();
  });
}

InputsPanel::Texts InputsPanel::CaseTexts() const {
  return {BoxText(flux_), BoxText(height_), BoxText(pressure_), BoxText(angle_)};
}

double InputsPanel::Flux() const { return flux_->value(); }

std::optional<double> InputsPanel::WallDistance() const {
  if (!wallEnabled_->isChecked()) return std::nullopt;
  return wall_->value();
}

InputsPanel::Values InputsPanel::CurrentValues() const {
  return {flux_->value(), height_->value(), pressure_->value(), angle_->value(), WallDistance()};
}

void InputsPanel::ShowValues(const Values& values, const ModelParameters& parameters) {
  SetBoxValue(flux_, values.flux);
  SetBoxValue(height_, values.height);
  {
    const QSignalBlocker blocker(wallEnabled_);
    wallEnabled_->setChecked(values.wall.has_value());
    wall_->setEnabled(values.wall.has_value());
  }
  if (values.wall) SetBoxValue(wall_, *values.wall);
  SetBoxValue(angle_, values.angle);
  // The pressure's range follows the parameters before the pressure goes in.
  FitPressureRange(parameters);
  SetBoxValue(pressure_, values.pressure);
}

std::optional<QString> InputsPanel::Unheld(const Values& values,
                                           const ModelParameters& parameters) const {
  // What a box of the same range and decimals would hold, given the value as the real one
  // would be: the value rounded to the box's decimals as it shows it, then kept within its
  // range, whose ends are rounded the same way. Asking a box itself would lay out a text of
  // hundreds of digits for every value, most of the time a set takes to be read.
  const auto holds = [](const QDoubleSpinBox* box, double low, double high, double value) {
    const auto shown = [decimals = box->decimals()](double x) {
      // A value whose shortest digits end within the decimals is shown as it is: the nearest
      // text of that many decimals is no farther from it than those digits, which read back
      // as the value. Only the others are written out to all the box's decimals (323 for the
      // flux, most of an opened set's reading).
      const std::optional<int> needed = ShortestDecimals(x);
      if (needed && *needed <= decimals) return x;
      return QString::number(x, 'f', decimals).toDouble();
    };
    const double minimum = shown(low);
    const double maximum = std::max(minimum, shown(high));
    return std::clamp(shown(value), minimum, maximum) == value;
  };
  const auto [pressureLow, pressureHigh] = PressureRange(parameters);
  const struct {
    const char* name;
    const QDoubleSpinBox* box;
    double low, high, value;
  } inputs[] = {
      {"flux", flux_, flux_->minimum(), flux_->maximum(), values.flux},
      {"height", height_, height_->minimum(), height_->maximum(), values.height},
      {"pressure", pressure_, pressureLow, pressureHigh, values.pressure},
      {"angle", angle_, angle_->minimum(), angle_->maximum(), values.angle},
      {"wall", wall_, wall_->minimum(), wall_->maximum(), values.wall.value_or(kStartWall)},
  };
  for (const auto& input : inputs) {
    if (!holds(input.box, input.low, input.high, input.value)) {
      return QString::fromLatin1(input.name);
    }
  }
  return std::nullopt;
}

void InputsPanel::ShowStored(double JQ, double h, double P, double Teta) {
  SetBoxValue(flux_, JQ);
  SetBoxValue(height_, h);
  SetBoxValue(pressure_, P);
  SetBoxValue(angle_, Teta);
  angleUnits_->setText(AngleUnitsText(Teta, locale()));
}

void InputsPanel::ShowFluxAndAngle(double JQ, double Teta) {
  SetBoxValue(flux_, JQ);
  SetBoxValue(angle_, Teta);
}

void InputsPanel::ClearAngleUnits() { angleUnits_->clear(); }

void InputsPanel::FitPressureRange(const ModelParameters& parameters) {
  const std::pair<double, double> range = PressureRange(parameters);
  // A range set again redraws the box and the panel around it, though nothing changed.
  if (range == pressureRange_) return;
  pressureRange_ = range;
  const QSignalBlocker blocker(pressure_);
  pressure_->setRange(range.first, range.second);
}

void InputsPanel::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) Retranslate();
}

void InputsPanel::Retranslate() { texts_.Apply(); }

void InputsPanel::ShowLongestTexts() { angleUnits_->setText(AngleUnitsText(kAngleMax, locale())); }

int InputsPanel::AngleUnit() const { return angleUnit_->currentIndex(); }
int InputsPanel::PressureUnit() const { return pressureUnit_->currentIndex(); }
void InputsPanel::SetAngleUnit(int index) { angleUnit_->setCurrentIndex(index); }
void InputsPanel::SetPressureUnit(int index) { pressureUnit_->setCurrentIndex(index); }

}  // namespace caldeor::explorer
