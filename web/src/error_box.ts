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

// The title the window's rule gives the file it runs from: caldeor.html -> "caldeor" (cut at
// the first ".", every character after the first in lower case).
export const kApplicationTitle = "caldeor";

// Shows the box over the window. The text quoted in a message is what the user typed; it is
// isolated, so right-to-left letters in it cannot turn the sentence around it.
export function ShowErrorBox(dialog: HTMLDialogElement, message: string): void {
  const title = dialog.querySelector(".title")!;
  const text = dialog.querySelector(".text")!;
  title.textContent = kApplicationTitle;
  const full = BoxText(message);
  const open = full.indexOf("'");
  const close = full.lastIndexOf("'");
  text.replaceChildren();
  if (open >= 0 && close > open) {
    const quoted = document.createElement("bdi");
    quoted.textContent = full.slice(open + 1, close);
    text.append(full.slice(0, open + 1), quoted, full.slice(close));
  } else {
    text.textContent = full;
  }
  if (dialog.open) dialog.close();
  dialog.showModal();
  dialog.querySelector<HTMLButtonElement>("button.ok")?.focus();
}
