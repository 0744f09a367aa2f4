// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// A failure's message as the program shows it: with a full stop added when its last character
// sorts after "." (FailureText("'x' is not a valid floating point value") ends in ".").
QString FailureText(std::string_view message);
