// SPDX-License-Identifier: GPL-3.0-or-later
// The states undo and redo move between, without the page: a state recorded after an undo
// drops the ones that were ahead of it, the same state twice in a row is kept once, and beyond
// the limit the oldest go.
//   h.Record("a"); h.Record("b"); h.Step(-1) -> "a"; h.Step(1) -> "b"; h.Step(1) -> null

export class StateHistory {
  private readonly states: string[] = [];
  private index = -1;

  constructor(private readonly limit = 200) {}

  // A state entered; false when it is the one already current.
  Record(state: string): boolean {
    if (this.states[this.index] === state) return false;
    this.states.splice(this.index + 1);
    this.states.push(state);
    if (this.states.length > this.limit) this.states.splice(0, this.states.length - this.limit);
    this.index = this.states.length - 1;
    return true;
  }

  // The state step places back (-1) or forward (1), now current; null where there is none.
  Step(step: number): string | null {
    const index = this.index + step;
    if (index < 0 || index >= this.states.length) return null;
    this.index = index;
    return this.states[index]!;
  }

  get CanUndo(): boolean {
    return this.index > 0;
  }
  get CanRedo(): boolean {
    return this.index < this.states.length - 1;
  }
}
