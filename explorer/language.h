// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace caldeor::explorer {

// The languages the explorer speaks. System follows the desktop's locale, English where the
// explorer has no translation for it:
//   ApplyLanguage(Language::German) -> the German texts, Qt's own German buttons, and numbers
//   with a decimal comma on screen.
enum class Language { System, English, German, French };

// The locale a language shows numbers with.
QLocale LanguageLocale(Language language);
// Installs the translations of the explorer and of Qt's own dialogs for the language, in place
// of any installed before, and makes its locale the default. Every widget then gets a
// QEvent::LanguageChange; returns false when a translation the language needs is missing.
bool ApplyLanguage(Language language);
// The language chosen in the settings, System when none is; its key is "language".
Language SavedLanguage();
void SaveLanguage(Language language);
// The settings' name of a language: "system", "en", "de", "fr".
QString LanguageCode(Language language);

}  // namespace caldeor::explorer
