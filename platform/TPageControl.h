#pragma once

#include <QTabWidget>
#include <QWidget>

#include "platform/alignment.h"

class TPageControl;

// One page of a page control; its tab can be hidden while the page stays part of the window.
class TTabSheet : public QWidget {
  Q_OBJECT

 public:
  TTabSheet(TPageControl* pageControl, const char* name, const QString& caption);

  void SetTabVisible(bool visible);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  TPageControl* pageControl_;
};

// Pages behind tabs. A page whose tab is hidden is shown only by SetActivePage: no key, click
// or wheel on the tabs reaches it.
class TPageControl : public QTabWidget {
  Q_OBJECT

 public:
  TPageControl(QWidget* parent, const char* name, int tabOrder, TAlign align);

  void SetActivePage(TTabSheet* page);

 private:
  void KeepToVisibleTabs(int index);

  int shown_ = -1;  // the page last shown on purpose
  bool choosing_ = false;
};
