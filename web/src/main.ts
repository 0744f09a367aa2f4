// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start-up: loads the core, runs FormCreate, wires the buttons, and marks <html>
// with data-ready. A browser without WebAssembly, or a core that does not load, gets a message
// in the page and a window that takes no input.
import { Unit2 } from "./commands.js";
import { LoadCore, type CoreFactory } from "./core.js";
import { ShowErrorBox } from "./error_box.js";
import { Message, type MessageId } from "./messages.js";
import { PageTexts } from "./page_texts.js";
import { DecimalSeparator } from "./separator.js";
import { WireTabs } from "./tabs.js";

declare global {
  // Defined by caldeor-core.js, which the page loads before this script.
  var CaldeorCore: CoreFactory | undefined;
}

function ShowLoadFailure(id: MessageId, values: Record<string, string> = {}): void {
  const element = document.getElementById("load-failure")!;
  const message = Message(id, navigator.languages ?? [navigator.language], values);
  element.lang = message.lang;
  element.textContent = message.text;
  element.hidden = false;
}

async function Start(): Promise<void> {
  const form = document.getElementById("Form2") as HTMLFormElement;
  if (typeof WebAssembly !== "object") {
    ShowLoadFailure("noWebAssembly");
    return;
  }
  if (typeof globalThis.CaldeorCore !== "function") {
    ShowLoadFailure("noCoreScript");
    return;
  }
  let core;
  try {
    core = await LoadCore(globalThis.CaldeorCore, { print: () => {}, printErr: () => {} });
  } catch (error) {
    const reason = error instanceof Error ? error.message : String(error);
    ShowLoadFailure("noCoreWasm", { reason });
    return;
  }

  const dialog = document.getElementById("error-box") as HTMLDialogElement;
  const unit = new Unit2(core, new PageTexts(document), DecimalSeparator(navigator.language), (m) =>
    ShowErrorBox(dialog, m),
  );
  unit.FormCreate();
  const handlers: Record<string, () => void> = {
    BitBtn1: () => unit.BitBtn1Click(),
    BitBtn2: () => unit.BitBtn2Click(),
    BitBtn3: () => unit.BitBtn3Click(),
  };
  // Enter in a box clicks the default button, whose click runs its command. The form itself is
  // never sent: the click cancels the submission it would start, which would cost a hundred
  // times the command.
  for (const [name, handler] of Object.entries(handlers)) {
    document.getElementById(name)!.addEventListener("click", (event) => {
      event.preventDefault();
      handler();
    });
  }
  form.addEventListener("submit", (event) => event.preventDefault());
  // Only a plain Enter clicks a button, as in the window: with Shift, Ctrl, Alt or Meta held it
  // does nothing.
  form.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && (event.shiftKey || event.ctrlKey || event.altKey || event.metaKey)) {
      event.preventDefault();
    }
  });
  WireTabs(document.querySelector<HTMLElement>('#pagec [role="tablist"]')!);
  form.inert = false;
  document.documentElement.dataset.ready = "";
  performance.mark("caldeor-ready");
}

void Start();
