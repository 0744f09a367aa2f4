// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_show_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

constexpr int kIdleMilliseconds = 200;

long PeakResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

class FirstExpose : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_) {
      seen_ = true;
      // Queued, so it runs once the expose has been painted.
      QTimer::singleShot(0, [] {
        std::puts("shown");
        std::fflush(stdout);
        QTimer::singleShot(kIdleMilliseconds, [] {
          std::printf("peak-rss %ld\n", PeakResidentKilobytes());
          std::fflush(stdout);
          QCoreApplication::quit();
        });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ReportFirstShowThenQuit(QWidget* window) {
  window->winId();  // makes the native window, so its expose can be watched
  window->windowHandle()->installEventFilter(new FirstExpose(window));
}
