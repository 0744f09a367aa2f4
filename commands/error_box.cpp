#include "commands/error_box.h"

std::string ErrorBoxText(std::string_view message) {
  // Compared as unsigned bytes, so a message ending in a non-ASCII character gets its stop too.
  const bool addStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
  std::string text;
  text.reserve(message.size() + 1);
  text.append(message);
  if (addStop) text.push_back('.');
  return text;
}

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ApplicationTitle(std::string_view executablePath) {
#ifdef _WIN32
  const size_t slash = executablePath.find_last_of("\\/:");
#else
  const size_t slash = executablePath.find_last_of('/');
#endif
  std::string_view name =
      slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
  name = name.substr(0, name.find('.'));

  std::string title(name);
  // The first character stays as it is, however many bytes it takes.
  size_t i = title.empty() ? 0 : 1;
  while (i < title.size() && IsContinuationByte(title[i])) ++i;
  for (; i < title.size(); ++i) {
    if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
  }
  return title;
}
