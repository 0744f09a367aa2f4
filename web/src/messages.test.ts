// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { Message } from "./messages.js";

const kCases: { name: string; languages: string[]; lang: string; starts: string }[] = [
  { name: "German", languages: ["de-DE", "en"], lang: "de", starts: "Caldeor kann nicht starten" },
  { name: "Canadian French", languages: ["fr-CA"], lang: "fr", starts: "Caldeor ne peut pas démarrer" },
  { name: "the first known language wins", languages: ["ja-JP", "fr", "de"], lang: "fr", starts: "Caldeor ne peut" },
  { name: "English where none is known", languages: ["ja-JP"], lang: "en", starts: "Caldeor cannot start" },
  { name: "English for no language at all", languages: [], lang: "en", starts: "Caldeor cannot start" },
];

for (const { name, languages, lang, starts } of kCases) {
  test(`Message: ${name}`, () => {
    const message = Message("noWebAssembly", languages);
    assert.equal(message.lang, lang);
    assert.ok(message.text.startsWith(starts), message.text);
  });
}

test("Message puts the browser's reason in its place", () => {
  assert.equal(
    Message("noCoreWasm", ["en-GB"], { reason: "404" }).text,
    "Caldeor cannot start: its core, caldeor-core.wasm, did not load (404). Reload the page to try again.",
  );
});
