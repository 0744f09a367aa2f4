// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/unit_spin_box.h"

#include <QLocale>
#include <cmath>
#include <utility>

#include "study/input_units.h"

namespace caldeor::explorer {

UnitSpinBox::UnitSpinBox(QList<Unit> units, QWidget* parent)
    : QDoubleSpinBox(parent), units_(std::move(units)) {
  SetUnitIndex(0);
}

void UnitSpinBox::SetUnitIndex(int index) {
  if (index < 0 || index >= units_.size()) return;
  unit_ = index;
  // The suffix is changed without a change of value: the text is written again in the new unit.
  // A degree sign follows its number directly, other units after a space.
  const QString name = units_[unit_].name;
  setSuffix(name.startsWith(QChar(0x00b0)) ? name : QLatin1Char(' ') + name);
}

QString UnitSpinBox::textFromValue(double value) const {
  QLocale plain = locale();
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  const Unit& unit = units_[unit_];
  if (unit.perValue == 1) {
    // The Run's own unit: the shortest digits that give the value back, never in exponent form.
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
  }
  QString text = plain.toString(static_cast<double>(value * unit.perValue), 'f', unit.decimals);
  // Without trailing zeros: "2 mrad", not "2.00 mrad".
  const QString point = plain.decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith(point)) text.chop(point.size());
  }
  return text;
}

bool UnitSpinBox::ReadNumber(QString text, long double* number) const {
  if (!suffix().isEmpty() && text.endsWith(suffix())) text.chop(suffix().size());
  text = text.trimmed();
  // A unit's own name without the space, or the Run's unit typed by habit, reads the same.
  const QString name = units_[unit_].name;
  if (text.endsWith(name)) text = text.chopped(name.size()).trimmed();
  bool ok = false;
  const double read = locale().toDouble(text, &ok);
  if (!ok || !std::isfinite(read)) return false;
  *number = read;
  return true;
}

double UnitSpinBox::valueFromText(const QString& text) const {
  long double number = 0;
  if (!ReadNumber(text, &number)) return value();
  // Converted in extended precision, then rounded once to the Run's double.
  return FromUnit(number, units_[unit_].perValue);
}

QValidator::State UnitSpinBox::validate(QString& text, int& position) const {
  Q_UNUSED(position);
  long double number = 0;
  if (ReadNumber(text, &number)) {
    const double value = FromUnit(number, units_[unit_].perValue);
    return value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                    : QValidator::Intermediate;
  }
  // On the way to a number (empty, a sign, a separator, an exponent's "E"), or nothing a number
  // could become.
  QString rest = text;
  if (!suffix().isEmpty() && rest.endsWith(suffix())) rest.chop(suffix().size());
  for (const QChar c : std::as_const(rest)) {
    if (!c.isDigit() && !c.isSpace() && !QStringLiteral("+-eE").contains(c) &&
        c != locale().decimalPoint().front()) {
      return QValidator::Invalid;
    }
  }
  return QValidator::Intermediate;
}

}  // namespace caldeor::explorer
