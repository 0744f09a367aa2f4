// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

#include "explorer/retranslation.h"
#include "study/view_field.h"
#include "study/view_picture.h"
#include "study/view_ray.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QUndoStack;

namespace caldeor::explorer {

class TransferChart;
class UnitSpinBox;

// "What the eye sees": the picture of a target on the wall as an eye at the beam's height sees
// it through the air, beside the transfer curve (the wall's height against the ray's angle)
// with the vanishing line and the inverted bands. The field and the target are edited here,
// each change one step to undo; the picture follows every change of the case.
class EyeViewDialog : public QDialog {
  Q_OBJECT

 public:
  // The rays of the picture and its columns.
  static constexpr int kRows = 240;
  static constexpr int kColumns = 320;

  struct Settings {
    double from = -0.004;  // rad, the top row
    double to = 0.028;     // rad, the bottom row
    TargetKind kind = TargetKind::Stripes;
    double targetHeight = 2.5;  // m
    double stripe = 0.1;        // m
    bool operator==(const Settings&) const = default;
  };

  explicit EyeViewDialog(QWidget* parent = nullptr);

  // The case's air and wall; without a wall (or without a case) the picture says so.
  void ShowCase(const std::optional<RayAir>& air, std::optional<double> wallDistance);
  // A change as the controls make it: one step to undo.
  void Change(const Settings& settings);
  const Settings& CurrentSettings() const { return settings_; }
  QUndoStack* UndoStack() const { return undo_; }
  // The unit the field's angles are shown in, an index of AngleUnits().
  void SetAngleUnit(int index);
  // A PNG (or other image) as the target; error says why one cannot be taken.
  bool OpenTargetPicture(const QString& path, QString* error);

  const QImage& Picture() const { return picture_; }
  const std::optional<ViewField>& Field() const { return field_; }
  QString Message() const;
  // The wall height against the ray's angle, a plot whose points Tools > Plot data shows too.
  TransferChart* Transfer() const { return transfer_; }
  bool ExportPicture(const QByteArray& path, QString* error) const;
  bool ExportRaysCsv(const QByteArray& path, QString* error) const;

 protected:
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Retranslation texts_;
  friend class EyeViewChange;
  void Apply(const Settings& settings);  // from the undo stack
  void ShowSettings();
  void Redraw();
  void ShowPicture();

  Settings settings_;
  std::optional<RayAir> air_;
  std::optional<double> wall_;
  ViewTarget picturedTarget_;  // the user's picture, when one was opened
  std::optional<ViewField> field_;
  QImage picture_;
  QString message_;

  QUndoStack* undo_;
  UnitSpinBox* from_;
  UnitSpinBox* to_;
  QComboBox* kind_;
  QDoubleSpinBox* targetHeight_;
  QDoubleSpinBox* stripe_;
  QLabel* image_;
  QLabel* summary_;
  TransferChart* transfer_;
  bool showing_ = false;  // the controls are being set from the settings
};

}  // namespace caldeor::explorer
