// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the calibration's helpers.
import type { Box, HelperAnswer, Vapour } from "./protocol.js";
import { $, InputBox } from "./page.js";
import { Ask } from "./channel.js";
import { Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf } from "./files.js";

// --- the calibration's helpers ----------------------------------------------------------
// The air's refractivity gives a (and b = 0), the floor's heat transfer T0 and alpha, as
// caldeor-cli calibrate computes them; the values go into the calibration's boxes.
const kHelperBoxes = {
  air: ["wavelength", "temperature", "pressure", "humidity", "co2"],
  floor: ["length", "width", "emissivity", "temperature", "pressure", "flux"],
} as const;

// The air's vapour box says what the select beside it chose: the humidity, or the dew or
// frost point instead, as caldeor-cli calibrate refractivity takes one of them.
const kVapourBoxes: Record<Vapour, { label: string; unit: string }> = {
  humidity: { label: "Relative humidity", unit: "%" },
  "dew-point": { label: "Dew point", unit: "°C" },
  "frost-point": { label: "Frost point", unit: "°C" },
};

export function ShowVapour(): void {
  const box = kVapourBoxes[$<HTMLSelectElement>("air-vapour").value as Vapour];
  $("air-humidity-label").textContent = box.label;
  $("air-humidity-unit").textContent = box.unit;
}

export async function ApplyHelper(helper: "air" | "floor"): Promise<void> {
  const boxes: Record<string, Box> = {};
  for (const name of kHelperBoxes[helper]) boxes[name === "humidity" ? "vapour" : name] = { text: InputBox(`${helper}-${name}`).value, unit: "" };
  const equation = $<HTMLSelectElement>("air-equation").value;
  const vapour = $<HTMLSelectElement>("air-vapour").value as Vapour;
  const answer = await Ask<HelperAnswer>({ kind: "helper", helper, boxes, equation, vapour });
  const result = $(`${helper}-result`);
  if (answer.failure !== undefined) {
    result.textContent = answer.failure.message;
    result.classList.add("message");
    return;
  }
  result.classList.remove("message");
  const set: Record<string, number> = helper === "air" ? { a: answer.a!, b: 0 } : { T0: answer.T0!, alpha: answer.alpha! };
  const names = Object.keys(set);
  const texts = await TextsOf(names.map((name) => set[name]!));
  names.forEach((name, i) => (InputBox(name).value = texts[i]!));
  if (helper === "floor") $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  result.textContent =
    helper === "air"
      ? `n − 1 = ${answer.refractivity}: a = ${answer.a} K/atm, b = 0. ${answer.source}`
      : `Ts = ${answer.Ts} K: T0 = ${answer.T0} K, alpha = ${answer.alpha} W/(m² K). ${answer.source}`;
  SetRecordNext(true);
  Study();
}
