// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A caption that sizes itself to its text. Captions are shown as plain text, never as markup,
// since some of them mirror what the user typed.
class TLabel : public QLabel {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const char* name, int left, int top, const QString& caption = {});

  QString Caption() const { return text(); }
  // A caption the label already shows changes nothing: no new size, no announcement.
  void SetCaption(const QString& caption);

  // The control this label names: assistive technology reads the caption as its name.
  void SetFocusControl(QWidget* control);

  // A label whose changes matter to the user on their own (a result): each new caption is
  // announced to assistive technology, when one is listening, not only shown.
  void SetAnnounceChanges(bool announce) { announce_ = announce; }
  bool AnnouncesChanges() const { return announce_; }

 private:
  bool announce_ = false;
};
