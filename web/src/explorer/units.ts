// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the units' menus, the calibration's boxes and the
// presets.
import { kInputNames, kParameterNames } from "./link_state.js";
import { $, start, SetBox } from "./page.js";
import { OnLanguage, t } from "./language.js";
import { Ask } from "./channel.js";
import { lastTexts, Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf } from "./files.js";

// --- units --------------------------------------------------------------------------------
async function ChangeUnit(name: string, select: HTMLSelectElement): Promise<void> {
  const value = Number(lastTexts[name]);
  if (lastTexts[name] !== undefined && Number.isFinite(value)) {
    const shown = await Ask<number | null>({ kind: "inUnit", value, unit: select.value });
    if (shown !== null) SetBox(name, String(shown));
  }
  Study();
}

export function FillUnits(name: string, quantity: string): void {
  const select = $<HTMLSelectElement>(`${name}-unit`);
  for (const unit of start.units.filter((u) => u.quantity === quantity)) select.add(new Option(unit.name, unit.name));
  select.addEventListener("change", () => void ChangeUnit(name, select));
}

export function BuildParameters(): void {
  const holder = $("parameters");
  for (const name of kParameterNames) {
    const row = document.createElement("div");
    row.className = "row";
    const label = document.createElement("label");
    label.htmlFor = name;
    label.textContent = name;
    label.title = t(`parameter.${name}`);
    label.dataset.i18nTitle = `parameter.${name}`;
    const box = document.createElement("input");
    box.id = name;
    box.inputMode = "decimal";
    box.autocomplete = "off";
    box.spellcheck = false;
    box.setAttribute("aria-describedby", `${name}-message`);
    const message = document.createElement("span");
    message.className = "message";
    message.id = `${name}-message`;
    row.append(label, box);
    if (name === "T0") {
      const unit = document.createElement("select");
      unit.id = "T0-unit";
      unit.dataset.i18nAriaLabel = "calibration.T0Unit";
      unit.setAttribute("aria-label", t("calibration.T0Unit"));
      row.append(unit);
    }
    row.append(message);
    holder.append(row);
  }
  FillUnits("T0", "temperature");
  const presets = $<HTMLSelectElement>("preset");
  // The presets by their names in the language; the study still knows them by its own.
  const PresetName = (name: string) => (t(`preset.${name}`) === `preset.${name}` ? name : t(`preset.${name}`));
  start.presets.forEach((preset, i) => presets.add(new Option(PresetName(preset.name), String(i))));
  OnLanguage(() => start.presets.forEach((preset, i) => (presets.options[i + 1]!.text = PresetName(preset.name))));
  presets.addEventListener("change", async () => {
    const preset = start.presets[Number(presets.value)];
    $("preset-source").textContent = preset === undefined ? "" : preset.source;
    if (preset === undefined) return;
    const values = kParameterNames.map((name) => preset.parameters[name as keyof typeof preset.parameters] ?? start.parameters[name]!);
    const texts = await TextsOf(values);
    kParameterNames.forEach((name, i) => SetBox(name, texts[i]!));
    $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
    for (const [name, text] of Object.entries(preset.inputs)) {
      if ((kInputNames as readonly string[]).includes(name)) SetBox(name, text);
    }
    SetRecordNext(true);
    Study();
  });
}
