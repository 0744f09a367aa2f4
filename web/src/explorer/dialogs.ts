// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the guide and About, modal dialogs opened by their buttons. The
// browser keeps the focus inside an open one and closes it with Escape; the focus then goes back
// to the button that opened it.
import { $ } from "./page.js";

export function WireDialogs(): void {
  for (const [opener, id] of [["open-guide", "guide"], ["open-about", "about"]] as const) {
    const dialog = $<HTMLDialogElement>(id);
    const button = $<HTMLButtonElement>(opener);
    button.addEventListener("click", () => dialog.showModal());
    dialog.addEventListener("close", () => button.focus());
    for (const close of dialog.querySelectorAll<HTMLButtonElement>(".close-dialog")) {
      close.addEventListener("click", () => dialog.close());
    }
  }
}
