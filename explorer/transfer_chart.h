// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explorer/themed_chart_view.h"
#include "study/view_field.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace caldeor::explorer {

// The transfer curve of the eye's view: the height where each ray meets the wall (m) against
// its angle (mrad), the inverted bands drawn over it, and the vanishing line.
class TransferChart : public ThemedChartView {
  Q_OBJECT

 public:
  explicit TransferChart(QWidget* parent = nullptr);

  void ShowField(const ViewField& field);
  void ShowFailure(const QString& message);

 protected:
  void ApplyColours() override;
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  bool failed_ = false;  // the title says why there are no rays
  QValueAxis* angle_;
  QValueAxis* height_;
  QLineSeries* curve_;
  QScatterSeries* inverted_;
  QLineSeries* vanishing_;
};

}  // namespace caldeor::explorer
