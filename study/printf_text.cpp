// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/printf_text.h"

#include <cstdarg>
#include <cstdio>

namespace caldeor {

std::string PrintfText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // The terminating zero goes to the string's own, which it keeps past its size.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace caldeor
