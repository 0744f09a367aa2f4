// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the live region that tells a screen reader the case's new outcome
// ("Beam: bent back to the wall; turning point 4.36 mm at 0.64 m; critical angle 5.67 mrad")
// once a change has settled: not at every keystroke of a number being typed, not again when a
// change leaves the outcome's text as it was, and not for the case the page starts with.
import { $ } from "./page.js";

const kSettleMs = 500; // a pause in typing or in the chart's arrow keys
let timer: ReturnType<typeof setTimeout> | undefined;
let said: string | null = null;
let waiting: string | null = null;

function Wait(): void {
  clearTimeout(timer);
  timer = setTimeout(() => {
    const text = waiting;
    waiting = null;
    if (text === null || text === said) return;
    said = text;
    $("announcement").textContent = text;
  }, kSettleMs);
}

// The outcome of the case just shown.
export function AnnounceOutcome(text: string): void {
  if (said === null) {
    said = text;
    return;
  }
  waiting = text;
  Wait();
}

// A new case asked for: what waits to be said waits for its answer too.
export function PostponeAnnouncement(): void {
  if (waiting !== null) Wait();
}
