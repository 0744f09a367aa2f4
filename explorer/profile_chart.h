// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

#include "model/parameters.h"
#include "study/beam_study.h"

class QLineSeries;
class QValueAxis;

// The air above the floor for the current case: temperature and refractive index against
// height, from the floor to a quarter above the beam, with the beam's height and the turning
// height marked.
class ProfileChart : public QChartView {
  Q_OBJECT

 public:
  explicit ProfileChart(QWidget* parent = nullptr);

  // Throws the model's failures; the plot is then left as it was.
  void ShowProfile(const BeamStudy& study, const ModelParameters& parameters);
  void ShowFailure(const QString& message);

  static constexpr int kSamples = 100;

 private:
  QValueAxis* height_;
  QValueAxis* temperature_;
  QValueAxis* refractivity_;
  QLineSeries* temperatureLine_;
  QLineSeries* refractivityLine_;
  QLineSeries* beamHeight_;
  QLineSeries* turningHeight_;
};
