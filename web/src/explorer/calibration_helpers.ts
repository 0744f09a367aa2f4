// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the calibration's helpers.
import type { Box, HelperAnswer, Vapour } from "./protocol.js";
import { $, InputBox, SetBox } from "./page.js";
import { OnLanguage, Typed, t } from "./language.js";
import { StudyText } from "./study_text.js";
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
  humidity: { label: "air.humidity", unit: "%" },
  "dew-point": { label: "air.dewPoint", unit: "°C" },
  "frost-point": { label: "air.frostPoint", unit: "°C" },
};

export function ShowVapour(): void {
  const box = kVapourBoxes[$<HTMLSelectElement>("air-vapour").value as Vapour];
  $("air-humidity-label").dataset.i18n = box.label;
  $("air-humidity-label").textContent = t(box.label);
  $("air-humidity-unit").textContent = box.unit;
}

const results: Record<string, () => string> = {};
OnLanguage(() => {
  for (const [helper, text] of Object.entries(results)) $(`${helper}-result`).textContent = text();
});

export async function ApplyHelper(helper: "air" | "floor"): Promise<void> {
  const boxes: Record<string, Box> = {};
  for (const name of kHelperBoxes[helper]) boxes[name === "humidity" ? "vapour" : name] = { text: Typed(InputBox(`${helper}-${name}`).value), unit: "" };
  const equation = $<HTMLSelectElement>("air-equation").value;
  const vapour = $<HTMLSelectElement>("air-vapour").value as Vapour;
  const answer = await Ask<HelperAnswer>({ kind: "helper", helper, boxes, equation, vapour });
  const result = $(`${helper}-result`);
  if (answer.failure !== undefined) {
    const message = answer.failure.message;
    results[helper] = () => StudyText(message, t);
    result.textContent = results[helper]();
    result.classList.add("message");
    return;
  }
  result.classList.remove("message");
  const set: Record<string, number> = helper === "air" ? { a: answer.a!, b: 0 } : { T0: answer.T0!, alpha: answer.alpha! };
  const names = Object.keys(set);
  const texts = await TextsOf(names.map((name) => set[name]!));
  names.forEach((name, i) => SetBox(name, texts[i]!));
  if (helper === "floor") $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  // How the value was computed stays in the study's words, as caldeor-cli prints it.
  results[helper] = () =>
    helper === "air"
      ? t("air.result", { refractivity: answer.refractivity!, a: answer.a!, source: answer.source ?? "" })
      : t("floor.result", { Ts: answer.Ts!, T0: answer.T0!, alpha: answer.alpha!, source: answer.source ?? "" });
  result.textContent = results[helper]();
  SetRecordNext(true);
  Study();
}
