// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/themed_chart_view.h"

#include <QEvent>

#include "explorer/tone_label.h"

// The view owns the chart it is built with; one set later would leave a default chart behind.
ThemedChartView::ThemedChartView(QWidget* parent) : QChartView(new QChart, parent) {
  // A change of the plot moves items all over it (curves, grid lines, ticks, labels). Painted
  // in the many small rectangles they leave, every smoothed line went through Qt's slow path
  // for a clip of many pieces; one rectangle around them all is painted faster, though it
  // covers more.
  setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
}

void ThemedChartView::FollowPalette() {
  const bool dark = IsDarkPalette(palette());
  if (themed_ && dark == dark_) return;
  themed_ = true;
  dark_ = dark;
  chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  // The theme's own background, but the window's edge around it: no white frame in a dark
  // window, no black one in a light window.
  setBackgroundBrush(palette().window());
  ApplyColours();
}

void ThemedChartView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  if (themed_ && event->type() == QEvent::PaletteChange) FollowPalette();
}
