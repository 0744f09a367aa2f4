// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { BoxLayout, BoxText } from "./error_box.js";

// The full stop goes after a message whose last character sorts after "." (0x2E), by UTF-8
// bytes: every non-ASCII character does.
const kCases: { name: string; message: string; text: string }[] = [
  {
    name: "a letter takes a stop",
    message: "'abc' is not a valid floating point value",
    text: "'abc' is not a valid floating point value.",
  },
  { name: "an arithmetic failure", message: "Floating point overflow", text: "Floating point overflow." },
  { name: "a stop takes no second one", message: "Done.", text: "Done." },
  { name: "a quote (0x27) sorts before the stop", message: "'abc'", text: "'abc'" },
  { name: "a hyphen (0x2D) sorts before it", message: "a -", text: "a -" },
  { name: "a slash (0x2F) sorts after it", message: "a /", text: "a /." },
  { name: "a digit sorts after it", message: "value 5", text: "value 5." },
  { name: "a non-ASCII letter takes one", message: "'é'x é", text: "'é'x é." },
  { name: "a character outside the BMP takes one", message: "x \u{1F600}", text: "x \u{1F600}." },
  { name: "an empty message stays empty", message: "", text: "" },
];

for (const { name, message, text } of kCases) {
  test(`BoxText: ${name}`, () => {
    assert.equal(BoxText(message), text);
  });
}

const kNotANumber = "' is not a valid floating point value.";

test("BoxLayout shows a quote of 160 characters whole", () => {
  const typed = "7".repeat(159) + "x";
  assert.deepEqual(BoxLayout(`'${typed}' is not a valid floating point value`), {
    before: "'", quoted: typed, after: kNotANumber, note: "",
  });
});

test("BoxLayout shortens a longer quote to 60 characters at each end", () => {
  const typed = "7".repeat(1000) + "x";
  const parts = BoxLayout(`'${typed}' is not a valid floating point value`);
  assert.equal(parts.quoted, "7".repeat(60) + "\u2026" + "7".repeat(59) + "x");
  assert.equal(parts.after, kNotANumber);
  assert.equal(parts.note, '\n\nThe text is 1001 characters long; 881 of them are left out at "\u2026".');
});

test("BoxLayout counts characters, not UTF-16 units", () => {
  // 161 characters of two units each: shortened, cut between characters.
  const typed = "\u{1F600}".repeat(161);
  const parts = BoxLayout(`'${typed}'`);
  assert.equal(parts.quoted, "\u{1F600}".repeat(60) + "\u2026" + "\u{1F600}".repeat(60));
  assert.match(parts.note, /The text is 161 characters long; 41 of them/);
});

test("BoxLayout leaves a message without quotes whole", () => {
  assert.deepEqual(BoxLayout("Floating point overflow"), {
    before: "Floating point overflow.", quoted: null, after: "", note: "",
  });
});
