// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: its language. It follows the browser's languages at the start; the
// Language menu (System, English, Deutsch, Français) changes it at once and is remembered in
// localStorage. The page's fixed texts carry their message's key (data-i18n for the text,
// data-i18n-aria-label, data-i18n-title, data-i18n-placeholder); the parts that compose texts listen to the change.
//   t("fit.iterationCount", {count: 1}) -> "1 iteration"
import en from "./messages/en.json" with { type: "json" };
import de from "./messages/de.json" with { type: "json" };
import fr from "./messages/fr.json" with { type: "json" };
import { type Catalog, type Language, type Params, Format, LanguageOf, ShownNumber, TypedNumber, kLanguages } from "./catalog.js";

export const kCatalogs: Record<Language, Catalog> = { en, de, fr };
const kStoredKey = "caldeor-explorer-language";

export let language: Language = "en";
const listeners: (() => void)[] = [];

export function t(key: string, params: Params = {}): string {
  return Format(kCatalogs[language], kCatalogs.en, language, key, params);
}
// A number's text from the study, as it is shown: "0,005" in German and French.
export function Shown(text: string): string {
  return ShownNumber(text, language);
}
// A box's text as the study reads it.
export function Typed(text: string): string {
  return TypedNumber(text, language);
}

export function OnLanguage(listener: () => void): void {
  listeners.push(listener);
}

function Stored(): string {
  try {
    return localStorage.getItem(kStoredKey) ?? "system";
  } catch {
    return "system";
  }
}

function Chosen(choice: string): Language {
  return (kLanguages as readonly string[]).includes(choice) ? (choice as Language) : LanguageOf(navigator.languages ?? [navigator.language]);
}

function TranslatePage(): void {
  document.documentElement.lang = language;
  document.title = t("page.title");
  for (const element of document.querySelectorAll<HTMLElement>("[data-i18n]")) element.textContent = t(element.dataset.i18n!);
  for (const element of document.querySelectorAll<HTMLElement>("[data-i18n-aria-label]")) {
    element.setAttribute("aria-label", t(element.dataset.i18nAriaLabel!));
  }
  for (const element of document.querySelectorAll<HTMLElement>("[data-i18n-title]")) element.title = t(element.dataset.i18nTitle!);
  for (const element of document.querySelectorAll<HTMLInputElement>("[data-i18n-placeholder]")) {
    element.placeholder = t(element.dataset.i18nPlaceholder!);
  }
}

// The language t() speaks, without the page: for a test under Node.js.
export function UseLanguage(chosen: Language): void {
  language = chosen;
}

export function SetLanguage(choice: string): void {
  const before = language;
  UseLanguage(Chosen(choice));
  // What the boxes hold keeps its value: "0.005" becomes "0,005", and back.
  for (const box of document.querySelectorAll<HTMLInputElement>('input[inputmode="decimal"]')) {
    const text = TypedNumber(box.value, before);
    if (text !== box.value || ShownNumber(text, language) !== text) box.value = ShownNumber(text, language);
  }
  TranslatePage();
  for (const listener of listeners) listener();
}

// The language at the start, and the menu that changes it.
export function StartLanguage(): void {
  const select = document.getElementById("language") as HTMLSelectElement;
  const stored = Stored();
  select.value = stored === "system" || (kLanguages as readonly string[]).includes(stored) ? stored : "system";
  SetLanguage(select.value);
  select.addEventListener("change", () => {
    try {
      localStorage.setItem(kStoredKey, select.value);
    } catch {
      // A browser that keeps nothing still changes the language for this visit.
    }
    SetLanguage(select.value);
  });
  // The browser's own languages may change while the page is open.
  window.addEventListener("languagechange", () => select.value === "system" && SetLanguage("system"));
}
