// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the pieces every part shares: the readout's
// columns, the boxes and their units, the start's answer, the alert and status lines.
import { kInputNames, kParameterNames } from "./link_state.js";
import type { Box, BoxName, StartAnswer } from "./protocol.js";
import { OnLanguage, Shown, Typed, t } from "./language.js";
import { StudyText } from "./study_text.js";

export const kColumns = [
  "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome", "critical_grid_angle",
  "critical_angle", "margin", "turning_height", "turning_distance", "floor_distance", "wall_height",
] as const;
export const kMaxSetBytes = 1 << 20; // as every program reads a set file

export const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export let start: StartAnswer;
export function SetStart(answer: StartAnswer): void {
  start = answer;
}

export function InputBox(name: string): HTMLInputElement {
  return $(name);
}
function UnitOf(name: string): string {
  const select = document.getElementById(`${name}-unit`) as HTMLSelectElement | null;
  return select === null ? "" : select.value;
}

export function Boxes(): { boxes: Record<BoxName, Box>; parameters: Record<string, Box> } {
  const boxes = {} as Record<BoxName, Box>;
  for (const name of kInputNames) boxes[name] = { text: Typed(InputBox(name).value), unit: UnitOf(name) };
  const parameters: Record<string, Box> = {};
  for (const name of kParameterNames) parameters[name] = { text: Typed(InputBox(name).value), unit: UnitOf(name) };
  return { boxes, parameters };
}

// A box's number as the study wrote it ("0.005"), shown in the language ("0,005").
export function SetBox(name: string, text: string): void {
  InputBox(name).value = Shown(text);
}

// A text the page shows and shows again in a new language: a function of the language's
// messages, or the study's message, translated where it is shown.
export type Text = () => string;
export const StudyMessage = (message: string): Text => () => StudyText(message, t);

let alertText: Text = () => "";
let statusText: Text = () => "";
export function Alert(message: Text): void {
  alertText = message;
  const alert = $("alert");
  alert.textContent = message();
  alert.hidden = alert.textContent === "";
}
export function CurrentAlert(): Text {
  return alertText;
}
export function Status(message: Text): void {
  statusText = message;
  $("status").textContent = message();
}
OnLanguage(() => {
  // A hidden alert stays hidden; a shown one speaks the new language.
  if (!$("alert").hidden) $("alert").textContent = alertText();
  if ($("status").textContent !== "") $("status").textContent = statusText();
});
