// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/failure_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QStringView>

namespace caldeor::explorer {

namespace {

// The index `count` characters (code points) from the front, or from the back for a negative
// count, so a cut never falls inside a surrogate pair.
qsizetype CharacterIndex(QStringView text, qsizetype count) {
  if (count >= 0) {
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count) i += text[i].isHighSurrogate() ? 2 : 1;
    return std::min(i, text.size());
  }
  qsizetype i = text.size();
  for (; i > 0 && count < 0; ++count) i -= text[i - 1].isLowSurrogate() && i > 1 ? 2 : 1;
  return i;
}

qsizetype CharacterCount(QStringView text) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) count += text[i].isLowSurrogate() ? 0 : 1;
  return count;
}

}  // namespace

QString ShortenedQuote(const QString& message) {
  const qsizetype first = message.indexOf('\'');
  const qsizetype last = message.lastIndexOf('\'');
  if (first < 0 || last <= first) return message;
  const QStringView quoted = QStringView(message).mid(first + 1, last - first - 1);
  const qsizetype length = CharacterCount(quoted);
  if (length <= kQuoteShownWhole) return message;
  const qsizetype head = CharacterIndex(quoted, kQuoteKeptAtEachEnd);
  const qsizetype tail = CharacterIndex(quoted, -kQuoteKeptAtEachEnd);
  QString shortened = message.left(first + 1);
  shortened += quoted.left(head);
  shortened += QChar(0x2026);
  shortened += quoted.mid(tail);
  shortened += QStringView(message).mid(last);
  return shortened +
         QCoreApplication::translate("StudyMessages",
                                     "\n(The quoted text holds %1 characters; %2 are left out.)")
             .arg(length)
             .arg(length - 2 * kQuoteKeptAtEachEnd);
}

namespace {

// The study's messages the explorer shows, each as a pattern of the English message and the
// text it becomes in the language installed; a pattern's groups are its %1, %2, ... A group
// named in `nested` holds a message of its own, translated in turn ("line 4, flux: 'hot' is
// not a valid floating point value"). A message no pattern matches is shown as it is.
struct StudyMessage {
  const char* pattern;
  const char* text;
  int nested = 0;  // the group that is itself a message, or 0
};

const StudyMessage kStudyMessages[] = {
    {R"(line (\d+), ([^:' ]+): (.*))", QT_TRANSLATE_NOOP("StudyMessages", "line %1, %2: %3"), 3},
    {R"(line (\d+): (.*))", QT_TRANSLATE_NOOP("StudyMessages", "line %1: %2"), 2},

    {R"(([A-Za-z][A-Za-z0-9_]*): (.*))", QT_TRANSLATE_NOOP("StudyMessages", "%1: %2"), 2},
    {R"('(.*)' is not a valid floating point value)",
     QT_TRANSLATE_NOOP("StudyMessages", "'%1' is not a valid floating point value")},
    {R"('(.*)' is a range; one case takes one value)",
     QT_TRANSLATE_NOOP("StudyMessages", "'%1' is a range; one case takes one value")},
    {R"('(.*)' is not a range START:STOP:STEP of three numbers)",
     QT_TRANSLATE_NOOP("StudyMessages", "'%1' is not a range START:STOP:STEP of three numbers")},
    {R"(expected name = value, found '(.*)')",
     QT_TRANSLATE_NOOP("StudyMessages", "expected name = value, found '%1'")},
    {R"(no name before '=')", QT_TRANSLATE_NOOP("StudyMessages", "no name before '='")},
    {R"(unknown name '(.*)')", QT_TRANSLATE_NOOP("StudyMessages", "unknown name '%1'")},
    {R"('(.*)' is already set on line (\d+))",
     QT_TRANSLATE_NOOP("StudyMessages", "'%1' is already set on line %2")},
    {R"(Floating point overflow)", QT_TRANSLATE_NOOP("StudyMessages", "Floating point overflow")},
    {R"(Floating point division by zero)",
     QT_TRANSLATE_NOOP("StudyMessages", "Floating point division by zero")},
    {R"(Invalid floating point operation)",
     QT_TRANSLATE_NOOP("StudyMessages", "Invalid floating point operation")},
    {R"('(.*)' has more digits than its box can hold)",
     QT_TRANSLATE_NOOP("StudyMessages", "'%1' has more digits than its box can hold")},
    {R"(the wall distance must be 0 m or more)",
     QT_TRANSLATE_NOOP("StudyMessages", "the wall distance must be 0 m or more")},
};

// The template with each %N replaced by the N-th part, in one pass: a part's own "%2" stays.
QString Substituted(const QString& text, const QStringList& parts) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1].isDigit()) {
      const int n = text[i + 1].digitValue();
      if (n >= 1 && n <= parts.size()) {
        result += parts[n - 1];
        ++i;
        continue;
      }
    }
    result += text[i];
  }
  return result;
}

QString Translated(const QString& message, int depth) {
  // A message ends in at most a full stop the explorer added, which the pattern leaves out.
  const bool stop = message.endsWith('.');
  const QString bare = stop ? message.chopped(1) : message;
  for (const StudyMessage& known : kStudyMessages) {
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QString::fromLatin1(known.pattern)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(bare);
    if (!match.hasMatch()) continue;
    QStringList parts;
    for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
      const QString part = match.captured(group);
      // Nested messages go a few levels deep at most: "line 4, flux: ...".
      parts << (group == known.nested && depth < 4 ? Translated(part, depth + 1) : part);
    }
    const QString text =
        Substituted(QCoreApplication::translate("StudyMessages", known.text), parts);
    return stop ? text + '.' : text;
  }
  return message;
}

}  // namespace

QString StudyMessageText(const QString& message) { return Translated(message, 0); }

QString FailureText(std::string_view message) {
  QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += '.';
  return ShortenedQuote(StudyMessageText(text));
}

}  // namespace caldeor::explorer
