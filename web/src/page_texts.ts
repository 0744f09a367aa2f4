// SPDX-License-Identifier: GPL-3.0-or-later
// The commands' view of the page: the text of an edit box or the caption of a label, by the
// control's name, as the window's FormTextBoxes gives them.
import type { Texts } from "./core.js";

export class PageTexts {
  constructor(private readonly document: Document) {}

  private Control(name: string): HTMLElement {
    const control = this.document.getElementById(name);
    if (control === null) throw new Error(`the page has no control ${name}`);
    return control;
  }

  Text(name: string): string {
    const control = this.Control(name);
    return control instanceof HTMLInputElement ? control.value : (control.textContent ?? "");
  }

  SetText(name: string, text: string): void {
    const control = this.Control(name);
    if (control instanceof HTMLInputElement) {
      // Only a new text moves the caret to its end, as the window's boxes do.
      if (control.value !== text) control.value = text;
    } else if (control.textContent !== text) {
      control.textContent = text;
    }
  }

  Texts(names: readonly string[]): Texts {
    const texts: Texts = {};
    for (const name of names) texts[name] = this.Text(name);
    return texts;
  }

  // Writes the texts in the order the command wrote them.
  SetTexts(texts: Texts): void {
    for (const [name, text] of Object.entries(texts)) this.SetText(name, text);
  }
}
