// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/text_reading.h"

#include "commands/box_reading.h"

double ReadText(std::string_view text) { return ReadBox(OneTextBox(text), "", "."); }
