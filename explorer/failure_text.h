// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

namespace caldeor::explorer {

// A failure's message as the program shows it: with a full stop added when its last character
// sorts after "." (FailureText("'x' is not a valid floating point value") ends in "."), and
// shortened as ShortenedQuote does.
QString FailureText(std::string_view message);

// A message of the study in the language installed, by the patterns of its English messages;
// the study itself speaks English, as caldeor-cli does, so scripts can match its messages:
//   StudyMessageText("line 4, flux: 'hot' is not a valid floating point value") in German ->
//   "Zeile 4, flux: „hot“ ist keine gültige Gleitkommazahl"
QString StudyMessageText(const QString& message);

// A message whose quoted text (between its first and its last "'") is longer than
// kQuoteShownWhole characters keeps only the first and the last kQuoteKeptAtEachEnd, joined
// by "…", and says on a line of its own how long the text is, as the window's error box does:
// a line of a megabyte pasted into a set does not stall the message box.
QString ShortenedQuote(const QString& message);

inline constexpr qsizetype kQuoteShownWhole = 160;    // characters
inline constexpr qsizetype kQuoteKeptAtEachEnd = 60;  // characters

}  // namespace caldeor::explorer
