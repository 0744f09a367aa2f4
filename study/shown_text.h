// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace caldeor {

// A text from a file as a message shows it: control bytes (NUL among them) and bytes that are
// not part of UTF-8 written as \xNN, so that every front end shows the whole message, on one
// line, as valid UTF-8 (a C string, a Python str and a QString alike).
//   ShownText("5\0" "0") -> "5\\x000";  ShownText("temp\xE9rature") -> "temp\\xe9rature";
//   ShownText("µm") -> "µm".
std::string ShownText(std::string_view text);

}  // namespace caldeor
