// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace caldeor::cli {

// A message as it may be shown on a terminal or in a table: control characters, NUL bytes and
// bytes that are not UTF-8, which a text from a file may carry, written as \xNN as every front
// end writes them (study/shown_text.h), and a message longer than a few lines
// shortened in its middle, so that a huge field it echoes does not flood the terminal.
//   "'1\x1b[2J' is not ..." (with a real ESC) -> "'1\x1b[2J' is not ...";
//   "'AAAA...(1 MB)...AAAA' is ..." -> "'AAAA...[1048321 bytes left out]...AAAA' is ...".
std::string ShownMessage(std::string_view message);

inline constexpr size_t kShownMessageBytes = 400;

}  // namespace caldeor::cli
