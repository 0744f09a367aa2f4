// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's message catalogs: a message by its key, with {name} placeholders, and plural
// forms chosen by Intl.PluralRules from the `count` placeholder.
//   Format(de, en, "de", "fit.iterationCount", {count: 2}) -> "2 Iterationen"
// A number given as a number is shown in the language's decimal separator; a number given as
// text stays as written, unless the caller passes it through ShownNumber.
export type Message = string | Partial<Record<Intl.LDMLPluralRule, string>>;
export type Catalog = Record<string, Message>;
export type Params = Record<string, string | number>;

export const kLanguages = ["en", "de", "fr"] as const;
export type Language = (typeof kLanguages)[number];

// A number's text as the CLI and the files write it: "-1.25E-5", "500", ".5".
const kNumberText = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?$/;

export function DecimalSeparator(language: Language): string {
  return language === "en" ? "." : ",";
}

// "0.005" -> "0,005" in German and French; a text that is no number is left as it is.
export function ShownNumber(text: string, language: Language): string {
  return kNumberText.test(text) ? text.replace(".", DecimalSeparator(language)) : text;
}

// A typed text as the study reads it: the language's decimal comma becomes a point.
export function TypedNumber(text: string, language: Language): string {
  return language === "en" ? text : text.replaceAll(",", ".");
}

// The first of the browser's languages (navigator.languages) the explorer speaks, else English.
export function LanguageOf(languages: readonly string[]): Language {
  for (const tag of languages) {
    const primary = tag.toLowerCase().split(/[-_]/)[0];
    const found = kLanguages.find((l) => l === primary);
    if (found !== undefined) return found;
  }
  return "en";
}

// The placeholders a message uses, in every plural form, sorted: ["count", "name"].
export function Placeholders(message: Message): string[] {
  const forms = typeof message === "string" ? [message] : Object.values(message);
  const names = new Set<string>();
  for (const form of forms) for (const match of (form ?? "").matchAll(/\{(\w+)\}/g)) names.add(match[1]!);
  return [...names].sort();
}

const pluralRules = new Map<Language, Intl.PluralRules>();
function PluralCategory(language: Language, count: number): Intl.LDMLPluralRule {
  let rules = pluralRules.get(language);
  if (rules === undefined) pluralRules.set(language, (rules = new Intl.PluralRules(language)));
  return rules.select(count);
}

// The message of `key` in `catalog`, else in `fallback`, else the key itself, filled in.
export function Format(catalog: Catalog, fallback: Catalog, language: Language, key: string, params: Params = {}): string {
  const message = catalog[key] ?? fallback[key];
  if (message === undefined) return key;
  let form: string;
  if (typeof message === "string") {
    form = message;
  } else {
    const count = Number(params.count ?? 0);
    form = message[PluralCategory(language, count)] ?? message.other ?? "";
  }
  // One pass: a value's own "{x}" stays as it is.
  return form.replace(/\{(\w+)\}/g, (whole, name: string) => {
    const value = params[name];
    if (value === undefined) return whole;
    return typeof value === "number" ? ShownNumber(String(value), language) : value;
  });
}
