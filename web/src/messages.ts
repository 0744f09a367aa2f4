// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own messages, whole sentences in each language, for the browser's languages in
// their order of preference; the window's captions are the window's and stay as they are.
//   Message("noWebAssembly", ["de-DE"]) -> {lang: "de", text: "Caldeor kann nicht starten: ..."}

export type MessageId = "noWebAssembly" | "noCoreScript" | "noCoreWasm";

// {reason} stands for the browser's own words on what failed.
const kCatalog: Record<string, Record<MessageId, string>> = {
  en: {
    noWebAssembly: "Caldeor cannot start: this browser does not run WebAssembly.",
    noCoreScript: "Caldeor cannot start: its core, caldeor-core.js, did not load. Reload the page to try again.",
    noCoreWasm: "Caldeor cannot start: its core, caldeor-core.wasm, did not load ({reason}). Reload the page to try again.",
  },
  de: {
    noWebAssembly: "Caldeor kann nicht starten: Dieser Browser führt kein WebAssembly aus.",
    noCoreScript: "Caldeor kann nicht starten: Sein Kern, caldeor-core.js, wurde nicht geladen. Laden Sie die Seite neu, um es noch einmal zu versuchen.",
    noCoreWasm: "Caldeor kann nicht starten: Sein Kern, caldeor-core.wasm, wurde nicht geladen ({reason}). Laden Sie die Seite neu, um es noch einmal zu versuchen.",
  },
  fr: {
    noWebAssembly: "Caldeor ne peut pas démarrer : ce navigateur n’exécute pas WebAssembly.",
    noCoreScript: "Caldeor ne peut pas démarrer : son cœur, caldeor-core.js, ne s’est pas chargé. Rechargez la page pour réessayer.",
    noCoreWasm: "Caldeor ne peut pas démarrer : son cœur, caldeor-core.wasm, ne s’est pas chargé ({reason}). Rechargez la page pour réessayer.",
  },
};

export function Message(
  id: MessageId,
  languages: readonly string[],
  values: Record<string, string> = {},
): { lang: string; text: string } {
  const lang =
    languages.map((tag) => tag.toLowerCase().split("-")[0]!).find((base) => base in kCatalog) ??
    "en";
  const text = kCatalog[lang]![id].replace(/\{(\w+)\}/g, (whole, name: string) => values[name] ?? whole);
  return { lang, text };
}
