// SPDX-License-Identifier: GPL-3.0-or-later
// The plainest Qt Widgets window with as many controls as Caldeor's: two tab pages, five group
// boxes, 27 labels, 18 line edits and three push buttons, placed by hand.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "first_show_report.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(558, 335);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(window.rect());
  QWidget* pages[] = {new QWidget, new QWidget};
  tabs->addTab(pages[0], "Parameters");
  tabs->addTab(pages[1], "control");
  QGroupBox* groups[5];
  for (int g = 0; g < 5; ++g) {
    groups[g] = new QGroupBox(QStringLiteral("Group %1").arg(g), pages[g < 2 ? 0 : 1]);
    groups[g]->setGeometry(0, g % 3 * 100, 550, 100);
  }
  for (int i = 0; i < 27; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1 =").arg(i), groups[i % 5]);
    label->move(10 + i / 5 * 80, 20 + i % 3 * 25);
  }
  for (int i = 0; i < 18; ++i) {
    auto* edit = new QLineEdit(QStringLiteral("0"), groups[i % 5]);
    edit->setGeometry(60 + i / 5 * 80, 20 + i % 3 * 25, 58, 21);
  }
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(QStringLiteral("Button %1").arg(i), groups[i]);
    button->setGeometry(460, 60, 75, 25);
  }
  ReportFirstShowThenQuit(&window);
  window.show();
  return QApplication::exec();
}
