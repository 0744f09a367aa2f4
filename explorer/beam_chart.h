// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "explorer/themed_chart_view.h"
#include "study/beam_study.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace caldeor::explorer {

// The side view of the beam from its source: height in mm against distance in m, with the
// floor, the turning point, the wall when one is set, and dashed the straight line the beam
// would follow in uniform air.
class BeamChart : public ThemedChartView {
  Q_OBJECT

 public:
  explicit BeamChart(QWidget* parent = nullptr);

  void ShowBeam(const BeamStudy& study, const std::vector<PathPoint>& path,
                std::optional<double> wallDistance);
  // The eye's rays over the beam, each a list of (m, m) points, coloured by what it meets; an
  // empty list takes them away. The axes grow to hold them.
  struct FanRay {
    std::vector<PathPoint> path;
    bool meetsFloor = false;
  };
  void ShowRayFan(const std::vector<FanRay>& rays);

  // Empties the plot and says why in its title.
  void ShowFailure(const QString& message);

 protected:
  void ApplyColours() override;
  void changeEvent(QEvent* event) override;

 private:
  void Retranslate();
  bool shown_ = false;  // the title says how the case ends
  QValueAxis* distance_;
  QValueAxis* height_;
  QLineSeries* beam_;
  QLineSeries* straight_;
  QLineSeries* floor_;
  QLineSeries* wall_;
  QScatterSeries* turning_;
  std::vector<QLineSeries*> fan_;
  std::vector<bool> fanMeetsFloor_;
};

}  // namespace caldeor::explorer
