// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>

#include "explorer/retranslation.h"
#include "model/parameters.h"

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace caldeor::explorer {

// The ten calibration parameters, with the captions of the window's calibration page and
// their units. A finished edit reads all ten as the window's "Change" reads them (the locale's
// separator, every value a number): on success the set is handed on, on the first bad value
// its message is shown and nothing changes. Presets set the refractive index's a and b.
class CalibrationPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit CalibrationPanel(QWidget* parent = nullptr);

  // Shows a set in the boxes, as the program writes numbers; clears any message.
  void ShowParameters(const ModelParameters& parameters);
  // Reads the ten boxes; true and the set when all are numbers, else false, the message and
  // the first box that is not.
  bool ReadParameters(ModelParameters& parameters, QString& message,
                      QLineEdit** rejected = nullptr) const;
  void ShowWarnings(const QStringList& warnings);
  // No title, in any language: a tab that names the panel stands in for it.
  void HideTitle() {
    titled_ = false;
    setTitle({});
  }

  QLineEdit* Box(double ModelParameters::*member) const;

 signals:
  void ParametersChanged(const ModelParameters& parameters);

 private:
  void Apply();
  void ApplyRefractivity(double a, double b);
  void ShowRejection(QLineEdit* box, const QString& message);
  void ClearRejection();

  QGridLayout* grid_ = nullptr;
  QLineEdit* rejected_ = nullptr;
  QAction* mark_ = nullptr;  // the icon in a rejected box, with its message as tooltip

  std::array<QLineEdit*, 10> boxes_{};
  ModelParameters shown_;                 // the set the boxes were last filled from
  std::array<QString, 10> shownTexts_{};  // and the texts they were given
  QLabel* message_;
  QLabel* warnings_;
  Retranslation texts_;
  bool titled_ = true;

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace caldeor::explorer
