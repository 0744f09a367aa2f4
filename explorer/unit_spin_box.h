// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QList>

namespace caldeor::explorer {

// A spin box whose value is always in the Run's unit (rad, atm), typed and shown in a unit the
// user chooses: a text in another unit is converted to the Run's unit first, and the Run's rules
// then apply to that value as to any other. With mrad chosen, "2 mrad" gives the value 0.002.
class UnitSpinBox : public QDoubleSpinBox {
  Q_OBJECT

 public:
  struct Unit {
    QString name;          // shown as the suffix and in the chooser: "mrad"
    long double perValue;  // how many of this unit make one of the Run's: 1000 for mrad
    int decimals;          // shown after the point: the Run's step in this unit, no finer
  };
  // The first unit is the Run's own, with perValue 1.
  UnitSpinBox(QList<Unit> units, QWidget* parent = nullptr);

  const QList<Unit>& Units() const { return units_; }
  int UnitIndex() const { return unit_; }
  void SetUnitIndex(int index);

  QString textFromValue(double value) const override;
  double valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& position) const override;

 private:
  // The number in a text, without the suffix; false when there is none.
  bool ReadNumber(QString text, long double* number) const;

  QList<Unit> units_;
  int unit_ = 0;
};

}  // namespace caldeor::explorer
