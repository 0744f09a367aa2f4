// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// The text of the error box, from a failure's message in UTF-8 (NUL bytes kept):
// ErrorBoxText("Floating point overflow") -> "Floating point overflow."; a message whose last
// character sorts at or before "." gets no full stop.
//
// Text quoted in the message (between its first and its last "'") is what the user typed:
// - longer than kQuoteShownWhole characters, only its first and last kQuoteKeptAtEachEnd are
//   shown, joined by "…", and a second paragraph says how long it is and how much is left out,
//   so a pasted megabyte does not stall the box;
// - if it holds right-to-left characters or directional controls, it is isolated (U+2068 …
//   U+2069), so it cannot turn the sentence around it.
// Short, plain messages come out exactly as they went in, apart from the full stop.
QString ErrorBoxText(std::string_view message);

inline constexpr qsizetype kQuoteShownWhole = 160;    // characters (code points)
inline constexpr qsizetype kQuoteKeptAtEachEnd = 60;  // characters (code points)

// The application title from the executable's file name: ApplicationTitle("Heat.Tool.EXE") ->
// "Heat". The name is cut at its first "." and every character after the first is lower-cased
// by Unicode's rules ("ПРИВЕТ.exe" -> "Привет").
QString ApplicationTitle(const QString& executableName);
