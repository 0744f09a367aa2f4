// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explorer/themed_chart_view.h"
#include "model/parameters.h"
#include "study/beam_study.h"

class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace caldeor::explorer {

// The air above the floor for the current case: temperature and refractive index against
// height, from the floor to a quarter above the beam, with the beam's height and the turning
// height marked.
class ProfileChart : public ThemedChartView {
  Q_OBJECT

 public:
  explicit ProfileChart(QWidget* parent = nullptr);

  // Throws the model's failures; the plot is then left as it was.
  void ShowProfile(const BeamStudy& study, const ModelParameters& parameters);
  void ShowFailure(const QString& message);
  // Temperatures in °C rather than K, from the next ShowProfile on.
  void SetCelsius(bool celsius);

  static constexpr int kSamples = 100;

 protected:
  void ApplyColours() override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceLabels();
  void ShowTemperatureTitle(int power);

  QValueAxis* height_;
  QValueAxis* temperature_;
  QValueAxis* refractivity_;
  QLineSeries* temperatureLine_;
  QLineSeries* refractivityLine_;
  QLineSeries* beamHeight_;
  QLineSeries* turningHeight_;
  // The two heights are named at their lines, not in the legend, which has room for two names
  // in a plot this narrow.
  QGraphicsSimpleTextItem* beamLabel_;
  QGraphicsSimpleTextItem* turningLabel_;
  bool celsius_ = false;
  bool failed_ = false;  // the title says why there is no profile
  int power_ = 0;        // of ten, of the temperatures' unit
  void Retranslate();
};

}  // namespace caldeor::explorer
