// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { StateHistory } from "./state_history.js";

// Each row: a sequence of steps on a fresh history ("r:x" records x, "u" undoes, "y" redoes)
// and, after each, what it gave (the state reached, or null for a step that has none; true or
// false for a record), then the undo and redo that remain.
interface Row {
  name: string;
  limit?: number;
  steps: string[];
  gives: (string | boolean | null)[];
  canUndo: boolean;
  canRedo: boolean;
}

const kRows: Row[] = [
  { name: "nothing recorded", steps: ["u", "y"], gives: [null, null], canUndo: false, canRedo: false },
  { name: "the first state alone cannot be undone", steps: ["r:a", "u"], gives: [true, null], canUndo: false, canRedo: false },
  { name: "undo and redo walk the states", steps: ["r:a", "r:b", "r:c", "u", "u", "u", "y", "y", "y"],
    gives: [true, true, true, "b", "a", null, "b", "c", null], canUndo: true, canRedo: false },
  { name: "the same state twice in a row is kept once", steps: ["r:a", "r:a", "r:b", "u", "u"],
    gives: [true, false, true, "a", null], canUndo: false, canRedo: true },
  { name: "a state recorded after an undo drops what was ahead", steps: ["r:a", "r:b", "r:c", "u", "u", "r:d", "y", "u", "u"],
    gives: [true, true, true, "b", "a", true, null, "a", null], canUndo: false, canRedo: true },
  { name: "recording the state undone to is no new branch", steps: ["r:a", "r:b", "u", "r:a", "y"],
    gives: [true, true, "a", false, "b"], canUndo: true, canRedo: false },
  // The limit: of a, b, c, d only the last three are kept, so undo stops at b.
  { name: "beyond the limit the oldest go", limit: 3, steps: ["r:a", "r:b", "r:c", "r:d", "u", "u", "u"],
    gives: [true, true, true, true, "c", "b", null], canUndo: false, canRedo: true },
  { name: "a branch at the limit keeps it", limit: 2, steps: ["r:a", "r:b", "u", "r:c", "r:d", "u", "u"],
    gives: [true, true, "a", true, true, "c", null], canUndo: false, canRedo: true },
];

test("undo and redo move between the states recorded", () => {
  for (const row of kRows) {
    const history = new StateHistory(row.limit);
    const gave = row.steps.map((step) =>
      step.startsWith("r:") ? history.Record(step.slice(2)) : history.Step(step === "u" ? -1 : 1),
    );
    assert.deepEqual(gave, row.gives, row.name);
    assert.equal(history.CanUndo, row.canUndo, `${row.name}: undo`);
    assert.equal(history.CanRedo, row.canRedo, `${row.name}: redo`);
  }
});
