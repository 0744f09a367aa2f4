// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: undo and redo of the boxes' states.
import { LinkFragment, SetTextOfFragment } from "./link_state.js";
import type { SetAnswer } from "./protocol.js";
import { $ } from "./page.js";
import { Ask } from "./channel.js";
import { LinkValues } from "./study.js";
import { ApplySet } from "./files.js";
import { StateHistory } from "./state_history.js";

// --- undo and redo ------------------------------------------------------------------------
// The states the boxes were left in (a box's value entered, a set opened, a preset, a flux
// chosen on the chart), as links; undo and redo restore them through the link's reading.
const history = new StateHistory();
export let recordNext = true;

export function SetRecordNext(value: boolean): void {
  recordNext = value;
}

export function Record(): void {
  if (history.Record(LinkFragment(LinkValues()))) UpdateUndo();
}

function UpdateUndo(): void {
  $<HTMLButtonElement>("undo").disabled = !history.CanUndo;
  $<HTMLButtonElement>("redo").disabled = !history.CanRedo;
}

export async function Restore(step: number): Promise<void> {
  const state = history.Step(step);
  if (state === null) return;
  UpdateUndo();
  const reading = SetTextOfFragment(state);
  if ("text" in reading) {
    const set = await Ask<SetAnswer>({ kind: "readSet", text: reading.text });
    if (set.failure === undefined) await ApplySet(set, false);
  }
}
