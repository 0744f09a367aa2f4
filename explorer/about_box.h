// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace caldeor::explorer {

// Help > About: the program's version, its licence and the Qt it runs on.
QString AboutText();
void ShowAbout(QWidget* parent);

}  // namespace caldeor::explorer
