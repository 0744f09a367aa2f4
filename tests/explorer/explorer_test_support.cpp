// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "explorer/language.h"

using namespace caldeor;
using namespace caldeor::explorer;

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &before_);
  rlimit limit = before_;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }

UnexpectedBoxCloser::UnexpectedBoxCloser() {
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, [this] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
        if (answer_ != QMessageBox::NoButton && box->button(answer_)) {
          answered_ << box->text();
          box->button(answer_)->click();
          answer_ = QMessageBox::NoButton;
          continue;
        }
        seen_ << box->text();
        box->done(0);
      }
    }
  });
  timer_.start();
}

void ExplorerFixture::StartTests(const QString& applicationName) {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setOrganizationName(QStringLiteral("Caldeor"));
  QApplication::setApplicationName(
      QStringLiteral("%1 %2").arg(applicationName).arg(QCoreApplication::applicationPid()));
  QVERIFY(files_.isValid());
}

void ExplorerFixture::OpenWindow() {
  QSettings().clear();
  QLocale::setDefault(QLocale::c());
  // The layout tests run again in German and French (CALDEOR_TEST_LANGUAGE=de or fr).
  const QByteArray language = qgetenv("CALDEOR_TEST_LANGUAGE");
  if (language == "de") ApplyLanguage(Language::German);
  if (language == "fr") ApplyLanguage(Language::French);
  window_ = std::make_unique<ExplorerWindow>();
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ExplorerFixture::CloseWindowExpectingNoBoxes() {
  window_.reset();
  QVERIFY2(boxes_->seen_.isEmpty(), qPrintable(boxes_->seen_.join(" | ")));
  boxes_.reset();
}

void ExplorerFixture::Type(const QString& name, const QString& text) {
  auto* box = Find<QDoubleSpinBox>(name);
  QVERIFY(box);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

void ExplorerFixture::TypeParameter(const char* name, const QString& text) {
  auto* box = Find<QLineEdit>(QStringLiteral("parameter_") + name);
  QVERIFY(box);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

void ExplorerFixture::CloseWindowInEnglish() {
  window_.reset();
  caldeor::explorer::ApplyLanguage(caldeor::explorer::Language::English);
  QLocale::setDefault(QLocale::c());
  QSettings().clear();
}

void ExplorerFixture::ChooseLanguage(const char* code) {
  QAction* action = window_->findChild<QAction*>(QStringLiteral("language_") + code);
  QVERIFY(action);
  action->trigger();
  // The change reaches the windows as a posted event.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

QString ExplorerFixture::Readout(const QString& key) const {
  const auto* label = window_->findChild<QLabel*>(QStringLiteral("readout_") + key);
  return label ? label->text() : QStringLiteral("<no readout %1>").arg(key);
}
