// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

// Watches for message boxes while a test runs: each one is recorded and closed with its first
// button as soon as it is shown, so no test ever hangs on a box nobody answers.
class ModalBoxWatcher : public QObject {
  Q_OBJECT

 public:
  struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
  };

  ModalBoxWatcher();
  ~ModalBoxWatcher() override;

  // The boxes seen since the last call.
  QList<Box> Take();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(QMessageBox* box);

  QList<Box> boxes_;
};
