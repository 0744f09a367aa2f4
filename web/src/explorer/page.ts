// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the pieces every part shares: the readout's
// columns, the boxes and their units, the start's answer, the alert and status lines.
import { kInputNames, kParameterNames } from "./link_state.js";
import type { Box, BoxName, StartAnswer } from "./protocol.js";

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
  for (const name of kInputNames) boxes[name] = { text: InputBox(name).value, unit: UnitOf(name) };
  const parameters: Record<string, Box> = {};
  for (const name of kParameterNames) parameters[name] = { text: InputBox(name).value, unit: UnitOf(name) };
  return { boxes, parameters };
}

export function Alert(message: string): void {
  const alert = $("alert");
  alert.textContent = message;
  alert.hidden = message === "";
}
export function Status(message: string): void {
  $("status").textContent = message;
}
