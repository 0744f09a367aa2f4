// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QColor>

// A chart view whose chart follows the application's palette: Qt Charts' dark theme when the
// window is dark, the light theme otherwise. A theme resets the colours of every series, so each
// chart gives its own for either kind of palette in ApplyColours, which runs after every change
// of theme.
class ThemedChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ThemedChartView(QWidget* parent = nullptr);

  bool IsDark() const { return dark_; }

 protected:
  // Call once the chart's series and axes are in place.
  void FollowPalette();
  virtual void ApplyColours() = 0;
  // One of a pair, for the current kind of palette: Pick(0xe09a00, 0xffc233).
  QColor Pick(QRgb light, QRgb dark) const { return QColor::fromRgb(dark_ ? dark : light); }

  void changeEvent(QEvent* event) override;

 private:
  bool dark_ = false;
  bool themed_ = false;
};
