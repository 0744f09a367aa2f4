// SPDX-License-Identifier: GPL-3.0-or-later
// What the explorer's window tests share: a window of their own with settings kept apart from
// the user's, a watch on message boxes nobody expected, and typing as a user types.
#pragma once

#include <sys/resource.h>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "explorer/explorer_window.h"

// Closes any message box a test did not expect and makes the test fail, so nothing hangs. A
// box the test expects is answered with the button it names.
class UnexpectedBoxCloser : public QObject {
 public:
  UnexpectedBoxCloser();
  void Answer(QMessageBox::StandardButton answer) { answer_ = answer; }
  QStringList seen_;
  QStringList answered_;

 private:
  QTimer timer_;
  QMessageBox::StandardButton answer_ = QMessageBox::NoButton;
};

// A limit on the size of any file this process writes, as a full disk would stop it, for the
// scope it lives in. The window keeps SIGXFSZ from ending the process, so writes beyond it fail
// with EFBIG; should the signal be raised all the same, it ends the test.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// The window under test and its surroundings; a test class takes it beside QObject and calls
// these from its own initTestCase, init and cleanup.
class ExplorerFixture {
 protected:
  // Settings go to a test location of this process's own, so the user's state stays untouched
  // and several runs may go at once.
  void StartTests(const QString& applicationName);
  // Emptied settings, the C locale and a new window, shown.
  void OpenWindow();
  // Closes the window and fails the test if a message box came up that it did not expect.
  void CloseWindowExpectingNoBoxes();

  template <class Control>
  Control* Find(const QString& name) const {
    Control* control = window_->findChild<Control*>(name);
    if (control == nullptr) qWarning("no control %s", qPrintable(name));
    return control;
  }
  // Replaces a number box's text as typed, ended with Return.
  void Type(const QString& box, const QString& text);
  // Replaces a parameter's text as typed, ended with Return, on whichever tab is shown.
  void TypeParameter(const char* name, const QString& text);
  QString Readout(const QString& key) const;
  // Closes the window and goes back to English, the C locale and emptied settings, so that a
  // test of another language leaves nothing to the next.
  void CloseWindowInEnglish();
  // Chooses a language in Settings ▸ Language by its code ("de", "system"), as a user does.
  void ChooseLanguage(const char* code);

  QTemporaryDir files_;
  std::unique_ptr<caldeor::explorer::ExplorerWindow> window_;
  std::unique_ptr<UnexpectedBoxCloser> boxes_;
};
