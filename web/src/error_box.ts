// SPDX-License-Identifier: GPL-3.0-or-later
// The error box: a modal alert with the application's title, the failure's message and one OK
// button, as the window's message box.

// The box's text: the message, with a full stop added when its last character sorts after "."
// (compared by its UTF-8 bytes, so every non-ASCII character sorts after it):
//   BoxText("Floating point overflow") -> "Floating point overflow.";  BoxText("a.") -> "a.".
export function BoxText(message: string): string {
  // Every UTF-16 unit above U+007F, a surrogate's too, ends a character whose last UTF-8 byte
  // is above ".".
  return message.length > 0 && message.charCodeAt(message.length - 1) > 0x2e
    ? message + "."
    : message;
}

// Quoted text (between a message's first and last "'") is what the user typed. Longer than
// kQuoteShownWhole characters (code points), the box shows only its first and last
// kQuoteKeptAtEachEnd joined by "…", and a note on how much is left out, as the window's box.
export const kQuoteShownWhole = 160;
export const kQuoteKeptAtEachEnd = 60;

export interface BoxParts {
  before: string; // up to and with the first quote; the whole text when nothing is quoted
  quoted: string | null; // the quoted text as shown, or null
  after: string; // from the last quote on, with the full stop
  note: string; // "" or the paragraph on the characters left out
}

//   BoxLayout("'abc' is not a valid floating point value") ->
//   {before: "'", quoted: "abc", after: "' is not a valid floating point value.", note: ""}
export function BoxLayout(message: string): BoxParts {
  const full = BoxText(message);
  const open = full.indexOf("'");
  const close = full.lastIndexOf("'");
  if (open < 0 || close <= open) return { before: full, quoted: null, after: "", note: "" };
  const characters = Array.from(full.slice(open + 1, close));
  let quoted = characters.join("");
  let note = "";
  if (characters.length > kQuoteShownWhole) {
    const leftOut = characters.length - 2 * kQuoteKeptAtEachEnd;
    quoted =
      characters.slice(0, kQuoteKeptAtEachEnd).join("") +
      "\u2026" +
      characters.slice(characters.length - kQuoteKeptAtEachEnd).join("");
    note = `\n\nThe text is ${characters.length} characters long; ${leftOut} of them are left out at "\u2026".`;
  }
  return { before: full.slice(0, open + 1), quoted, after: full.slice(close), note };
}

// The title the window's rule gives the file it runs from: caldeor.html -> "caldeor" (cut at
// the first ".", every character after the first in lower case).
export const kApplicationTitle = "caldeor";

// Shows the box over the window. The quoted text is isolated (<bdi>), so right-to-left
// letters in it cannot turn the sentence around it.
export function ShowErrorBox(dialog: HTMLDialogElement, message: string): void {
  const title = dialog.querySelector(".title")!;
  const text = dialog.querySelector(".text")!;
  title.textContent = kApplicationTitle;
  const parts = BoxLayout(message);
  text.replaceChildren(parts.before);
  if (parts.quoted !== null) {
    const quoted = document.createElement("bdi");
    quoted.textContent = parts.quoted;
    text.append(quoted, parts.after + parts.note);
  }
  if (dialog.open) dialog.close();
  dialog.showModal();
  dialog.querySelector<HTMLButtonElement>("button.ok")?.focus();
}
