// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QList>
#include <QMap>
#include <QPair>

#include "explorer/readouts.h"
#include "explorer/retranslation.h"

class QComboBox;
class QLabel;

namespace caldeor::explorer {

// The study's readouts as a grid of caption, value and other units, and under them the
// failure that stopped a case, if any. Each value is a label named "readout_" + its key.
class ReadoutsPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit ReadoutsPanel(QWidget* parent = nullptr);

  // The readouts of a case; every label not among them reads "–". An empty failure hides
  // the failure's line.
  void Show(const QList<Readout>& readouts, const QString& failure);

  // Fills the labels with the longest texts a case can give, for measuring the panel's width.
  void ShowLongestTexts();

  // The unit the temperatures are shown in, from the chooser above the readouts.
  TemperatureUnit Temperatures() const;
  void SetTemperatures(TemperatureUnit unit);
  // No title, in any language: a tab that names the panel stands in for it.
  void HideTitle() {
    titled_ = false;
    setTitle({});
  }

 signals:
  void TemperaturesChanged();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QMap<QString, QPair<QLabel*, QLabel*>> labels_;  // key -> value, other units
  QLabel* failure_ = nullptr;
  QComboBox* temperatures_ = nullptr;
  QMap<QString, QLabel*> captions_;
  Retranslation texts_;
  bool titled_ = true;
  QList<Readout> SampleReadouts() const;
};

}  // namespace caldeor::explorer
