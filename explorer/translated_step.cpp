// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/translated_step.h"

#include <QUndoStack>

namespace caldeor::explorer {

void RetranslateSteps(QUndoStack* stack) {
  for (int i = 0; i < stack->count(); ++i) {
    // The stack hands out its steps read-only, but each was made here, writable, by a push.
    if (auto* step = dynamic_cast<const TranslatedStep*>(stack->command(i))) {
      const_cast<TranslatedStep*>(step)->Retranslate();
    }
  }
}

}  // namespace caldeor::explorer
