// SPDX-License-Identifier: GPL-3.0-or-later
#include "explorer/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace caldeor::explorer {

namespace {

const QString kSettingsKey = QStringLiteral("language");

// The explorer's own translations are carried in its resources; Qt's, where Debian ships them
// (qt6-translations-l10n), in Qt's translations folder.
std::unique_ptr<QTranslator>& OwnTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

QLocale LanguageLocale(Language language) {
  switch (language) {
    case Language::System:
      return QLocale::system();
    case Language::English:
      return QLocale(QLocale::English, QLocale::UnitedStates);
    case Language::German:
      return QLocale(QLocale::German, QLocale::Germany);
    case Language::French:
      return QLocale(QLocale::French, QLocale::France);
  }
  return QLocale::c();
}

QString LanguageCode(Language language) {
  switch (language) {
    case Language::System:
      return QStringLiteral("system");
    case Language::English:
      return QStringLiteral("en");
    case Language::German:
      return QStringLiteral("de");
    case Language::French:
      return QStringLiteral("fr");
  }
  return QStringLiteral("system");
}

bool ApplyLanguage(Language language) {
  const QLocale locale = LanguageLocale(language);
  QLocale::setDefault(locale);
  for (auto* translator : {&OwnTranslator(), &QtTranslator()}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  // Removing and installing a translator tells every window; a change between two languages
  // without translators (C and English) is told here, since its numbers change all the same.
  const auto tellWindows = [] {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
  };
  // English is the source language: nothing to install.
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
    tellWindows();
    return true;
  }
  bool complete = true;
  auto own = std::make_unique<QTranslator>();
  if (own->load(locale, QStringLiteral("caldeor-explorer"), QStringLiteral("_"),
                QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(own.get());
    OwnTranslator() = std::move(own);
  } else {
    // A language the explorer has no translation for stays English (the system's, say Dutch).
    complete = language == Language::System;
  }
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    QtTranslator() = std::move(qt);
  }
  if (!OwnTranslator() && !QtTranslator()) tellWindows();
  return complete;
}

Language SavedLanguage() {
  const QString code = QSettings().value(kSettingsKey).toString();
  for (Language language : {Language::English, Language::German, Language::French}) {
    if (code == LanguageCode(language)) return language;
  }
  return Language::System;
}

void SaveLanguage(Language language) { QSettings().setValue(kSettingsKey, LanguageCode(language)); }

}  // namespace caldeor::explorer
