// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { BoxText } from "./error_box.js";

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
