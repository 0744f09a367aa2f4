// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <utility>

class QUndoStack;

namespace caldeor::explorer {

// A step to undo that keeps how its name is said rather than the words it was said in, so that
// Edit > Undo names it in the language shown now, whichever it was recorded in:
//   new SetStep(..., [file] { return ExplorerWindow::tr("Open %1").arg(file); });
//   ... German chosen, RetranslateSteps(stack): undoText() "bent.caldeor öffnen".
class TranslatedStep : public QUndoCommand {
 public:
  using Name = std::function<QString()>;
  explicit TranslatedStep(Name name) : name_(std::move(name)) { setText(name_()); }
  void Retranslate() { setText(name_()); }

 private:
  Name name_;
};

// Every step of the stack named again in the language now installed. The stack says nothing of
// it: the caller shows its undoText() and redoText() again.
void RetranslateSteps(QUndoStack* stack);

}  // namespace caldeor::explorer
