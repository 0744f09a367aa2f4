#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches for modal message boxes while a test runs: each one is recorded and closed with its
// first button, so no test ever hangs on a box nobody answers.
class ModalBoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
  };

  ModalBoxWatcher();

  // The boxes seen since the last call.
  QList<Box> Take();

 private:
  void Check();

  QTimer timer_;
  QList<Box> boxes_;
};
