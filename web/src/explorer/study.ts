// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the case: the boxes studied by the worker, one at a time, and the answer shown.
import { LinkFragment, kInputNames, kParameterNames } from "./link_state.js";
import type { CaseAnswer } from "./protocol.js";
import { kColumns, $, InputBox, Boxes, Alert, StudyMessage } from "./page.js";
import { OnLanguage, Shown, Typed, t } from "./language.js";
import { StudyText } from "./study_text.js";
import { Ask } from "./channel.js";
import { Draw } from "./chart_view.js";
import { EyeField, LookAgain } from "./eye.js";
import { recordNext, SetRecordNext, Record } from "./undo.js";
import { AnnounceOutcome, PostponeAnnouncement } from "./announcement.js";
import { Say } from "./descriptions.js";
import { kStateKey, Remember } from "./stored_state.js";

export let lastTexts: Record<string, string> = {}; // each value in the Run's unit, as last studied
export let lastFields: string[] | null = null;

// A case is asked for only when the one before is answered, and then the newest: what was
// typed meanwhile replaces what waited.
let studying = false;
let wanted = false;
export function Study(): void {
  PostponeAnnouncement();
  if (studying) {
    wanted = true;
    return;
  }
  studying = true;
  wanted = false;
  const { boxes, parameters } = Boxes();
  const asked = performance.now();
  const fan = $<HTMLInputElement>("ray-fan").checked ? EyeField() : undefined;
  Ask<CaseAnswer>({ kind: "case", boxes, parameters, fan }).then(
    (answer) => {
      studying = false;
      if (wanted) {
        Study();
        return;
      }
      // The split of a change's time, for the benchmark: the worker's answer, then the page.
      const answered = performance.now();
      Show(answer);
      performance.measure("explorer-study", { start: asked, end: answered });
      performance.measure("explorer-show", { start: answered, end: performance.now() });
    },
    (error: Error) => {
      studying = false;
      Alert(StudyMessage(error.message));
    },
  );
}

// A readout's text on screen: the CLI's, with the language's decimal separator and words.
//   FieldText("height", "0.005") -> "0,005"; FieldText("wall_height", "floor") -> "erreicht zuerst den Boden"
const kFieldWords: Record<string, Record<string, string>> = {
  outcome: { wall: "field.wall", floor: "field.floor" },
  critical_grid_angle: { none: "field.none" },
  wall_height: { floor: "field.floorFirst" },
};
export function FieldText(column: string, text: string): string {
  const word = kFieldWords[column]?.[text];
  return word === undefined ? Shown(text) : t(word);
}

let lastAnswer: CaseAnswer | null = null;

// The boxes' messages and the readouts in the page's language. Each readout's cell keeps the
// CLI's own text in data-value.
function ShowTexts(answer: CaseAnswer): void {
  for (const name of [...kInputNames, ...kParameterNames]) {
    // The study quotes the text it read, with the point: the message quotes what was typed.
    const typed = InputBox(name).value;
    const message = (answer.errors[name] ?? "").replace(`'${Typed(typed)}'`, `'${typed}'`);
    $(`${name}-message`).textContent = StudyText(message, t);
  }
  $("case-message").textContent = StudyText(answer.message ?? "", t);
  kColumns.forEach((column, i) => {
    const cell = document.querySelector<HTMLElement>(`td[data-column="${column}"]`)!;
    const text = answer.fields?.[i] ?? "";
    cell.dataset.value = text;
    cell.textContent = FieldText(column, text);
  });
}
OnLanguage(() => lastAnswer !== null && ShowTexts(lastAnswer));

function Show(answer: CaseAnswer): void {
  for (const name of [...kInputNames, ...kParameterNames]) {
    InputBox(name).setAttribute("aria-invalid", (answer.errors[name] ?? "") === "" ? "false" : "true");
  }
  lastAnswer = answer;
  ShowTexts(answer);
  lastFields = answer.fields;
  if (answer.fields !== null) {
    lastTexts = answer.texts;
    const fragment = LinkFragment(LinkValues());
    history.replaceState(null, "", fragment);
    Remember(kStateKey, fragment);
    if (recordNext) Record();
    SetRecordNext(false);
  }
  if (answer.charts !== null) Draw(answer.charts);
  if (answer.charts !== null) AnnounceOutcome($("beam-description").textContent ?? "");
  else if (answer.message !== null) AnnounceOutcome(Say("noCase", { message: answer.message }));
  if (answer.fields !== null) LookAgain();
  if (document.documentElement.dataset.ready === undefined) performance.mark("explorer-ready");
  document.documentElement.dataset.ready = "";
  document.documentElement.dataset.shown = String(Number(document.documentElement.dataset.shown ?? 0) + 1);
}

export function LinkValues(): Record<string, string> {
  const values: Record<string, string> = {};
  for (const name of kInputNames) if (lastTexts[name] !== undefined) values[name] = lastTexts[name]!;
  for (const name of kParameterNames) values[name] = lastTexts[name]!;
  return values;
}
