// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string_view>

namespace caldeor {

// How every program reads a text file it is given (a parameter file, measurements, the cases
// of --input): as UTF-8, with or without a byte order mark, which is no part of the text.
// UTF-16 and UTF-32, known by their byte order marks or by the NUL bytes of a first character
// without one, are refused as what they are. Other bytes are the text's own; where a message
// quotes them, control bytes and bytes that are not UTF-8 are written as \xNN
// (study/shown_text.h).
//   TextOfFile("\xEF\xBB\xBF" "a = 1\n") -> "a = 1\n";
//   TextOfFile("\xFF\xFE" "a\0") -> TextEncodingError "the file is UTF-16 text (it starts with
//   a UTF-16 byte order mark); save it as UTF-8".

// The file's first line cannot be read as UTF-8 text: what() says what the file is.
class TextEncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's bytes as text: without its UTF-8 byte order mark.
std::string_view TextOfFile(std::string_view bytes);

// The length of the UTF-8 byte order mark the bytes start with (3), else 0, after refusing
// what is not UTF-8 by its first bytes: for a reader that sees the start of a file first.
size_t CheckFileStart(std::string_view start);

}  // namespace caldeor
