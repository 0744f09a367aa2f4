// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { DecimalSeparator } from "./separator.js";

// Separators as CLDR gives them for each language (Node carries the full ICU data).
const kCases: { name: string; language: string | undefined; separator: string }[] = [
  { name: "German uses a comma", language: "de-DE", separator: "," },
  { name: "American English uses a point", language: "en-US", separator: "." },
  { name: "French uses a comma", language: "fr-FR", separator: "," },
  { name: "Swiss German uses a point", language: "de-CH", separator: "." },
  { name: "a language tag that is not one gives a point", language: "not a tag!", separator: "." },
];

for (const { name, language, separator } of kCases) {
  test(`DecimalSeparator: ${name}`, () => {
    assert.equal(DecimalSeparator(language), separator);
  });
}
