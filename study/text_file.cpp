// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/text_file.h"

#include <string>

namespace caldeor {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

TextEncodingError Refuse(const std::string& what) {
  return TextEncodingError("the file " + what + "; save it as UTF-8");
}

}  // namespace

size_t CheckFileStart(std::string_view start) {
  const auto nul = [&](size_t i) { return i < start.size() && start[i] == '\0'; };
  // UTF-32's little-endian mark begins with UTF-16's: it is looked for first.
  if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
      start.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
    throw Refuse("is UTF-32 text (it starts with a UTF-32 byte order mark)");
  }
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
    throw Refuse("is UTF-16 text (it starts with a UTF-16 byte order mark)");
  }
  // A first character of ASCII, in four bytes or in two.
  if (start.size() >= 4 && nul(1) && nul(2) && nul(0) != nul(3)) {
    throw Refuse("looks like UTF-32 text (three bytes of four are NUL)");
  }
  if (start.size() >= 2 && nul(0) != nul(1)) {
    throw Refuse("looks like UTF-16 text (every other byte is NUL)");
  }
  return start.starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
}

std::string_view TextOfFile(std::string_view bytes) { return bytes.substr(CheckFileStart(bytes)); }

}  // namespace caldeor
