// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "explorer/translated_step.h"

class QUndoStack;

namespace caldeor::explorer {

// Undo and redo for every change of the set, whatever made it (a box, a parameter, a preset,
// the map, a file): each step holds the set's text before and after, in the parameter file
// format, and undoing puts the text before back through the window's own reading of a set.
//
// The window calls Record after each change it has computed; Record compares with the text it
// knows and makes a step only when the set really changed, named after what changed:
// "Change flux", "Change a and b", "Open bent.caldeor". A step keeps how its name is said, and
// Retranslate says it again in the language chosen since.
class SetHistory : public QObject {
  Q_OBJECT

 public:
  using Apply = std::function<void(const std::string& text)>;
  SetHistory(Apply apply, QObject* parent = nullptr);

  QUndoStack* Stack() const { return stack_; }

  // The set as it is now, without a step: at start.
  void Reset(const std::string& text);
  // A step from the last text to this one, when they differ; name empty: named after the
  // values that changed.
  void Record(const std::string& text, TranslatedStep::Name name = {});
  // Every step named again in the language now installed; the stack's undoText() then says it.
  void Retranslate();
  // The set as it was when the stack was last clean, what a discarded change goes back to.
  const std::string& CleanText() const { return cleanText_; }
  void MarkClean();

  // "Change flux" for one value, "Change a and b" for two, "Change the set" for more.
  static QString ChangeName(const std::string& before, const std::string& after);
  static QString ChangeName(const QStringList& changed);

 private:
  friend class SetStep;
  void Restore(const std::string& text);

  Apply apply_;
  QUndoStack* stack_;
  std::string text_;
  std::string cleanText_;
  bool restoring_ = false;
};

}  // namespace caldeor::explorer
