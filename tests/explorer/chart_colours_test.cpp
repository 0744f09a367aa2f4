// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' colours against WCAG 2.1 AA, in a light and a dark palette: every line and mark
// 3:1 against what it is drawn on (1.4.11, non-text contrast), every text 4.5:1 (1.4.3), and
// the curves named in a legend told apart without colour, by their dashes or widths (1.4.1).
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSettings>
#include <QtTest>
#include <cmath>

#include "explorer_test_support.h"

namespace {

// WCAG 2.1's relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour with its alpha as it shows over an opaque background.
QColor Over(const QColor& top, const QColor& bottom) {
  const double a = top.alphaF();
  return QColor::fromRgbF(static_cast<float>(a * top.redF() + (1 - a) * bottom.redF()),
                          static_cast<float>(a * top.greenF() + (1 - a) * bottom.greenF()),
                          static_cast<float>(a * top.blueF() + (1 - a) * bottom.blueF()));
}

QPalette DarkPalette() {
  QPalette dark = QApplication::palette();
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  dark.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
  dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
  return dark;
}

// The chart's background; a theme's gradient counts by its lightest colour, where a line is
// least seen on a light theme (the themes' gradients here run over close greys).
QColor Background(const QChart* chart) {
  const QBrush brush = chart->backgroundBrush();
  if (brush.gradient() == nullptr) return brush.color();
  QColor lightest = Qt::black;
  for (const QGradientStop& stop : brush.gradient()->stops()) {
    if (Luminance(stop.second) > Luminance(lightest)) lightest = stop.second;
  }
  return lightest;
}

bool InLegend(QChart* chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart->legend()->markers(series)) {
    if (marker->isVisible()) return true;
  }
  return false;
}

}  // namespace

class ChartColoursTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    StartTests(QStringLiteral("Caldeor Explorer colour tests"));
    light_ = QApplication::palette();
  }
  void init();
  void cleanup() {
    window_.reset();
    QApplication::setPalette(light_);
    QSettings().clear();
  }

  void linesAndMarksStandOutFromTheirBackground_data();
  void linesAndMarksStandOutFromTheirBackground();
  void textsAreReadable_data();
  void textsAreReadable();
  void curvesDifferWithoutColour_data() { Palettes(); }
  void curvesDifferWithoutColour();

 private:
  void Palettes();
  QList<QChart*> Charts() const;
  QPalette light_;
};

void ChartColoursTest::Palettes() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light") << false;
  QTest::newRow("dark") << true;
}

void ChartColoursTest::init() {
  OpenWindow();
  // A case with every item drawn: bent back, a wall, a turning point.
  Type("flux", "500");
  Type("height", "0.005");
  Type("angle", "0.002");
  Find<QAbstractButton>("wall_enabled")->click();
  QCoreApplication::processEvents();
}

QList<QChart*> ChartColoursTest::Charts() const {
  QList<QChart*> charts;
  for (const char* name : {"beam_plot", "profile_plot", "map_plot"}) {
    charts << Find<QChartView>(name)->chart();
  }
  return charts;
}

void ChartColoursTest::linesAndMarksStandOutFromTheirBackground_data() { Palettes(); }

void ChartColoursTest::linesAndMarksStandOutFromTheirBackground() {
  QFETCH(bool, dark);
  if (dark) QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  QStringList faint;
  const auto check = [&faint](const QString& what, const QColor& colour, const QColor& behind) {
    const double ratio = Contrast(colour, behind);
    if (ratio < 3.0) {
      faint << QStringLiteral("%1 %2 on %3: %4").arg(what, colour.name(), behind.name()).arg(ratio);
    }
  };
  for (QChart* chart : Charts()) {
    const QColor background = Background(chart);
    QColor floorFill, wallFill;
    for (QAbstractSeries* series : chart->series()) {
      const QString what = chart->title() + " / " + series->name();
      if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        // The regions are told by their names inside them; their edge is the curve.
        (area->upperSeries()->count() == 2 ? floorFill : wallFill) =
            Over(area->color(), background);
        continue;
      }
      if (auto* marks = qobject_cast<QScatterSeries*>(series)) {
        check(what, marks->color(), background);
      } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
        check(what, line->pen().color(), background);
      }
    }
    for (QAbstractSeries* series : chart->series()) {
      auto* area = qobject_cast<QAreaSeries*>(series);
      if (area == nullptr || area->borderColor().alpha() == 0) continue;
      // The curve between the two regions, against either.
      check(chart->title() + " / curve", area->borderColor(), floorFill);
      check(chart->title() + " / curve", area->borderColor(), wallFill);
    }
    // The case on the map sits on either region.
    for (QAbstractSeries* series : chart->series()) {
      auto* marks = qobject_cast<QScatterSeries*>(series);
      if (marks == nullptr || !floorFill.isValid()) continue;
      check(chart->title() + " / case on the floor's region", marks->color(), floorFill);
      check(chart->title() + " / case on the wall's region", marks->color(), wallFill);
    }
  }
  QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

void ChartColoursTest::textsAreReadable_data() { Palettes(); }

void ChartColoursTest::textsAreReadable() {
  QFETCH(bool, dark);
  if (dark) QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  QStringList faint;
  const auto check = [&faint](const QString& what, const QColor& colour, const QColor& behind) {
    const double ratio = Contrast(colour, behind);
    if (ratio < 4.5) {
      faint << QStringLiteral("%1 %2 on %3: %4").arg(what, colour.name(), behind.name()).arg(ratio);
    }
  };
  for (QChart* chart : Charts()) {
    const QColor background = Background(chart);
    check(chart->title(), chart->titleBrush().color(), background);
    check(chart->title() + " / legend", chart->legend()->labelColor(), background);
    for (QAbstractAxis* axis : chart->axes()) {
      check(axis->titleText(), axis->titleBrush().color(), background);
      check(axis->titleText() + " / labels", axis->labelsBrush().color(), background);
    }
    QColor floorFill, wallFill;
    for (QAbstractSeries* series : chart->series()) {
      if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        (area->upperSeries()->count() == 2 ? floorFill : wallFill) =
            Over(area->color(), background);
      }
    }
    // The names drawn inside a plot: the map's over its regions, the profile's over the plot.
    for (QGraphicsItem* item : chart->childItems()) {
      auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
      if (text == nullptr) continue;
      QColor behind = background;
      if (text->text() == QStringLiteral("reaches the floor")) behind = floorFill;
      if (text->text() == QStringLiteral("bent back to the wall")) behind = wallFill;
      check(chart->title() + " / " + text->text(), text->brush().color(), behind);
    }
  }
  // The window's own messages in their tones.
  TypeParameter("hAa", "-1");
  auto* warnings = Find<QLabel>("parameter_warnings");
  check("warnings", warnings->palette().color(QPalette::WindowText),
        warnings->palette().color(QPalette::Window));
  QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

// Two curves of one legend are told apart by their dashes, or by widths at least twice apart.
void ChartColoursTest::curvesDifferWithoutColour() {
  QFETCH(bool, dark);
  if (dark) QApplication::setPalette(DarkPalette());
  QCoreApplication::processEvents();
  QStringList alike;
  for (QChart* chart : Charts()) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : chart->series()) {
      auto* line = qobject_cast<QLineSeries*>(series);
      if (line && InLegend(chart, line)) lines << line;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
      for (qsizetype j = i + 1; j < lines.size(); ++j) {
        const QPen a = lines[i]->pen(), b = lines[j]->pen();
        const double wider = std::max(a.widthF(), b.widthF());
        const double narrower = std::min(a.widthF(), b.widthF());
        if (a.style() == b.style() && wider < 2 * narrower) {
          alike << lines[i]->name() + " / " + lines[j]->name();
        }
      }
    }
  }
  QVERIFY2(alike.isEmpty(), qPrintable(alike.join("; ")));
}

QTEST_MAIN(ChartColoursTest)
#include "chart_colours_test.moc"
