// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "explorer/themed_chart_view.h"
#include "study/beam_study.h"

class QAreaSeries;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace caldeor::explorer {

// Where the beam flips: the critical angle against the flux at one height and pressure. Above
// the curve the beam reaches the floor, below it is bent back to the wall; the current case is
// a point. A click inside the plot picks a flux and an angle.
class MapChart : public ThemedChartView {
  Q_OBJECT

 public:
  explicit MapChart(QWidget* parent = nullptr);

  // The curve, from conditions at increasing fluxes.
  void ShowCurve(const std::vector<BeamConditions>& curve);
  void ShowFailure(const QString& message);
  // Moves the point only; the curve stays.
  void ShowCase(double JQ, double Teta);

  // Items drawn from pixmaps of their own (on), or each time as lines and text (off), which a
  // picture in SVG needs.
  void SetCaching(bool on);

  // Where a flux (W/m^2) and an angle (rad) are drawn, in the view's coordinates.
  QPoint PositionOf(double JQ, double Teta) const;

 signals:
  void Picked(double JQ, double Teta);

 protected:
  void ApplyColours() override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The arrow keys move the point as a click would: left and right by 10 W/m^2, up and down
  // by 0.1 mrad (with Shift, ten times as far).
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitAngleAxis();
  void Retranslate();
  void Describe();
  bool failed_ = false;  // the title says why there is no curve
  void CacheItems();
  void UncacheItems();
  void CacheMarkers();
  void PlaceLabels();

  QValueAxis* flux_;
  QValueAxis* angle_;
  QLineSeries* curve_;
  QLineSeries* top_;
  QLineSeries* zero_;
  QAreaSeries* floorRegion_;
  QAreaSeries* wallRegion_;
  QScatterSeries* case_;
  QGraphicsSimpleTextItem* floorLabel_;
  QGraphicsSimpleTextItem* wallLabel_;
  double curveMax_ = 0;    // mrad
  double caseAngle_ = 0;   // mrad
  double caseFlux_ = 0;    // W/m^2
  bool caching_ = true;    // off while a picture in SVG is made
  bool cached_ = true;     // off from a new curve until the point moves alone
  bool newCurve_ = false;  // the curve changed, and the point has yet to be shown with it
};

}  // namespace caldeor::explorer
