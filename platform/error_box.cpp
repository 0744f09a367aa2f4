// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error_box.h"

#include <QStringView>

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';
constexpr char16_t kEllipsis = u'\u2026';

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The byte where the character with the given index starts, counting from the front.
size_t ByteOfCharacter(std::string_view text, qsizetype index) {
  size_t byte = 0;
  for (qsizetype seen = 0; byte < text.size(); ++byte) {
    if (!IsContinuationByte(text[byte]) && seen++ == index) return byte;
  }
  return text.size();
}

// The byte where the last `count` characters begin.
size_t ByteOfLastCharacters(std::string_view text, qsizetype count) {
  size_t byte = text.size();
  while (byte > 0 && count > 0) {
    --byte;
    if (!IsContinuationByte(text[byte])) --count;
  }
  return byte;
}

qsizetype CharacterCount(std::string_view text) {
  qsizetype count = 0;
  for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// Characters that reorder the text around them: strong right-to-left letters, Arabic numbers
// and the explicit embeddings, overrides and isolates.
bool NeedsIsolation(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t code = text[i].unicode();
    if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    switch (QChar::direction(code)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirPDF:
      case QChar::DirLRI:
      case QChar::DirRLI:
      case QChar::DirFSI:
      case QChar::DirPDI:
        return true;
      default:
        break;
    }
  }
  return false;
}

// The quoted text wrapped in an isolate that nothing inside can end early or leave open: a
// stray U+2069 inside would close the isolate, so each gets an isolate of its own to close,
// and every isolate the text opens is closed before the sentence goes on.
QString Isolated(const QString& quoted) {
  int strayPops = 0;
  int open = 0;
  for (QChar c : quoted) {
    switch (c.unicode()) {
      case u'\u2066':
      case u'\u2067':
      case u'\u2068':
        ++open;
        break;
      case u'\u2069':
        open > 0 ? --open : ++strayPops;
        break;
      default:
        break;
    }
  }
  QString isolated;
  isolated.reserve(quoted.size() + strayPops + open + 2);
  isolated.append(QString(strayPops + 1, kFirstStrongIsolate));
  isolated.append(quoted);
  isolated.append(QString(open + 1, kPopDirectionalIsolate));
  return isolated;
}

}  // namespace

QString ErrorBoxText(std::string_view message) {
  // Compared as unsigned bytes: any non-ASCII last character sorts above ".".
  const bool addStop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';

  const size_t open = message.find('\'');
  const size_t close = message.rfind('\'');
  const bool quotes = open != std::string_view::npos && close > open;
  const std::string_view before = quotes ? message.substr(0, open + 1) : std::string_view();
  const std::string_view quoted = quotes ? message.substr(open + 1, close - open - 1) : message;
  const std::string_view after = quotes ? message.substr(close) : std::string_view();

  QString shown;
  qsizetype leftOut = 0;
  qsizetype length = 0;
  // Only a text with more bytes than the limit can have more characters than it.
  if (quoted.size() > static_cast<size_t>(kQuoteShownWhole) &&
      (length = CharacterCount(quoted)) > kQuoteShownWhole) {
    const size_t headEnd = ByteOfCharacter(quoted, kQuoteKeptAtEachEnd);
    const size_t tailStart = ByteOfLastCharacters(quoted, kQuoteKeptAtEachEnd);
    leftOut = length - 2 * kQuoteKeptAtEachEnd;
    shown = FromUtf8(quoted.substr(0, headEnd)) + kEllipsis + FromUtf8(quoted.substr(tailStart));
  } else {
    shown = FromUtf8(quoted);
  }
  if (quotes && NeedsIsolation(shown)) shown = Isolated(shown);

  QString text = FromUtf8(before) + shown + FromUtf8(after);
  if (addStop) text += u'.';
  if (leftOut > 0) {
    text += QStringLiteral("\n\nThe text is %1 characters long; %2 of them are left out at \"%3\".")
                .arg(length)
                .arg(leftOut)
                .arg(QChar(kEllipsis));
  }
  return text;
}

QString ApplicationTitle(const QString& executableName) {
  QString name = executableName.mid(executableName.lastIndexOf(u'/') + 1);
#ifdef _WIN32
  name = name.mid(name.lastIndexOf(u'\\') + 1);
  name = name.mid(name.lastIndexOf(u':') + 1);
#endif
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  // The first character stays as it is, even when it takes two UTF-16 units.
  const qsizetype first = !name.isEmpty() && name[0].isHighSurrogate() && name.size() > 1 ? 2 : 1;
  if (name.size() <= first) return name;
  return name.left(first) + name.mid(first).toLower();
}
