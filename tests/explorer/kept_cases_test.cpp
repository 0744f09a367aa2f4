// SPDX-License-Identifier: GPL-3.0-or-later
// Kept cases on Qt's offscreen platform: which case the Comparison tab's Remove takes from the
// column selected, and the names of many kept cases.
#include <QAbstractButton>
#include <QSettings>
#include <QTableView>
#include <QtTest>

#include "explorer/comparison_panel.h"
#include "explorer/pinned_cases.h"
#include "explorer_test_support.h"

using namespace caldeor;
using namespace caldeor::explorer;

class KeptCasesTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartTests(QStringLiteral("Caldeor Explorer kept cases tests")); }
  void init() { OpenWindow(); }
  void cleanup() {
    window_.reset();
    QSettings().clear();
  }

  void removeTakesTheCaseOfTheSelectedColumn_data();
  void removeTakesTheCaseOfTheSelectedColumn();
  void manyKeptCasesAreNamedAsSpreadsheetColumns();
};

void KeptCasesTest::removeTakesTheCaseOfTheSelectedColumn_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QList<double>>("left");  // the fluxes of the cases still kept
  // Columns: this case, then A, A's difference, B, B's difference, C, C's difference.
  QTest::newRow("this case's column removes nothing") << 0 << QList<double>{100, 200, 300};
  QTest::newRow("A") << 1 << QList<double>{200, 300};
  QTest::newRow("A's difference") << 2 << QList<double>{200, 300};
  QTest::newRow("B's difference") << 4 << QList<double>{100, 300};
  QTest::newRow("C") << 5 << QList<double>{100, 200};
  QTest::newRow("C's difference, the last column") << 6 << QList<double>{100, 200};
}

void KeptCasesTest::removeTakesTheCaseOfTheSelectedColumn() {
  QFETCH(int, column);
  QFETCH(QList<double>, left);
  QString error;
  for (const char* flux : {"100", "200", "300"}) {
    Type("flux", flux);
    QVERIFY2(window_->Comparison()->Keep(&error), qPrintable(error));
  }
  auto* table = Find<QTableView>("comparison_table");
  QVERIFY(table);
  QCOMPARE(table->model()->columnCount(), 7);
  table->selectColumn(column);
  QTest::mouseClick(Find<QAbstractButton>("remove_kept"), Qt::LeftButton);
  QList<double> fluxes;
  for (const PinnedCase& kept : window_->Comparison()->Pinned().Cases()) {
    fluxes << kept.study.conditions.JQ;
  }
  QCOMPARE(fluxes, left);
  QCOMPARE(table->model()->columnCount(), 1 + 2 * static_cast<int>(left.size()));
}

void KeptCasesTest::manyKeptCasesAreNamedAsSpreadsheetColumns() {
  // A ... Z, AA ... AZ, BA: the 26th, 27th, 52nd and 53rd names are where a digit carries.
  PinnedCases kept;
  QString error;
  for (int i = 0; i < 53; ++i) {
    QVERIFY2(kept.Add("flux = " + std::to_string(10 * i) + "\nheight = 0.005\n", &error),
             qPrintable(error));
  }
  const struct {
    int index;
    const char* label;
  } names[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}};
  for (const auto& name : names) {
    QCOMPARE(kept.Cases().at(static_cast<size_t>(name.index)).label, QString(name.label));
    QVERIFY(kept.Cases().at(static_cast<size_t>(name.index))
                .caption.startsWith(QString(name.label) + ": " + QString::number(10 * name.index) +
                                    " W/m²"));
  }
}

QTEST_MAIN(KeptCasesTest)
#include "kept_cases_test.moc"
