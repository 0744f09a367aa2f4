// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: undo and redo of the boxes' states.
import { LinkFragment, SetTextOfFragment } from "./link_state.js";
import type { SetAnswer } from "./protocol.js";
import { $ } from "./page.js";
import { Ask } from "./channel.js";
import { LinkValues } from "./study.js";
import { ApplySet } from "./files.js";

// --- undo and redo ------------------------------------------------------------------------
// The states the boxes were left in (a box's value entered, a set opened, a preset, a flux
// chosen on the chart), as links; undo and redo restore them through the link's reading.
const states: string[] = [];
let stateIndex = -1;
export let recordNext = true;

export function SetRecordNext(value: boolean): void {
  recordNext = value;
}

export function Record(): void {
  const fragment = LinkFragment(LinkValues());
  if (states[stateIndex] === fragment) return;
  states.splice(stateIndex + 1);
  states.push(fragment);
  stateIndex = states.length - 1;
  UpdateUndo();
}

function UpdateUndo(): void {
  $<HTMLButtonElement>("undo").disabled = stateIndex <= 0;
  $<HTMLButtonElement>("redo").disabled = stateIndex >= states.length - 1;
}

export async function Restore(step: number): Promise<void> {
  const index = stateIndex + step;
  if (index < 0 || index >= states.length) return;
  stateIndex = index;
  UpdateUndo();
  const reading = SetTextOfFragment(states[index]!);
  if ("text" in reading) {
    const set = await Ask<SetAnswer>({ kind: "readSet", text: reading.text });
    if (set.failure === undefined) await ApplySet(set, false);
  }
}
