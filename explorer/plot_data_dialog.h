// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QTabWidget;
class QTableView;

namespace caldeor::explorer {

class ThemedChartView;

// The plots' points as tables, one tab a plot, for reading them without sight or copying
// them: each table under the plot's description of what it shows, both following every
// change of the case.
class PlotDataDialog : public QDialog {
  Q_OBJECT

 public:
  PlotDataDialog(const QList<ThemedChartView*>& plots, QWidget* parent = nullptr);
  // One more plot's tab, after the others: what the eye sees adds its transfer curve.
  void AddPlot(ThemedChartView* plot);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Retranslate();
  void ShowNames(int i);

  QList<ThemedChartView*> plots_;
  QTabWidget* tabs_ = nullptr;
  QList<QLabel*> descriptions_;
  QList<QTableView*> tables_;
};

}  // namespace caldeor::explorer
