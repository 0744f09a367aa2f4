// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the observer's view, in a worker of its own: the target (stripes,
// a checkerboard or a PNG of one's own), the field and the picture's size, the transfer curve,
// and the picture and its rays as files.
import { DrawChart } from "./charts.js";
import type { Box, EyeAnswer, EyeTarget } from "./protocol.js";
import { $, InputBox, Boxes, Alert, start } from "./page.js";
import { Ask, Channel } from "./channel.js";
import { kMm, FillTable } from "./chart_view.js";
import { Download } from "./files.js";
import { StateHistory } from "./state_history.js";
import { EyeDescription } from "./descriptions.js";

// --- the observer's view -----------------------------------------------------------------
// Asked for only while its section is open, after the case, one at a time, the newest only.
let eyeChannel: Channel | null = null;
let looking = false;
let lookWanted = false;
export let lastEye: EyeAnswer | null = null;

function EyeChannel(): Channel {
  eyeChannel ??= new Channel();
  return eyeChannel;
}

// The field as the fan on the beam chart draws it too, in the unit chosen beside it.
export function EyeField(): { from: Box; to: Box } {
  const unit = $<HTMLSelectElement>("eye-unit").value;
  return { from: { text: InputBox("eye-from").value, unit }, to: { text: InputBox("eye-to").value, unit } };
}

// The field's unit menu: the angle's units, mrad first chosen; a change shows the field's
// angles in the new unit.
export function FillEyeUnits(changed: () => void): void {
  const select = $<HTMLSelectElement>("eye-unit");
  for (const unit of start.units.filter((u) => u.quantity === "angle")) select.add(new Option(unit.name, unit.name));
  select.value = select.dataset.shown = "mrad";
  select.addEventListener("change", async () => {
    // The unit the boxes' numbers are in: the one shown before, not the one chosen.
    const was = select.dataset.shown!;
    const unit = (select.dataset.shown = select.value);
    $("eye-to-unit").textContent = unit;
    for (const id of ["eye-from", "eye-to"]) {
      const value = await Ask<number | null>({ kind: "inRunUnit", box: { text: InputBox(id).value, unit: was } });
      if (value === null) continue;
      const shown = await Ask<number | null>({ kind: "inUnit", value, unit });
      if (shown !== null) InputBox(id).value = String(shown);
    }
    RecordEyeSettings();
    changed();
  });
}

export function LookAgain(): void {
  if (!$<HTMLDetailsElement>("eye-details").open) return;
  if (looking) {
    lookWanted = true;
    return;
  }
  looking = true;
  lookWanted = false;
  const { boxes, parameters } = Boxes();
  const box = (id: string): Box => ({ text: InputBox(id).value, unit: "" });
  EyeChannel().Ask<EyeAnswer>({
    kind: "eye", boxes, parameters, ...EyeField(), columns: box("eye-columns"), rows: box("eye-rows"),
    target: $<HTMLSelectElement>("eye-target").value as EyeTarget, targetHeight: box("eye-target-height"), stripe: box("eye-stripe"),
  }).then(
    (answer) => {
      looking = false;
      if (lookWanted) LookAgain();
      else ShowEye(answer);
    },
    (error: Error) => {
      looking = false;
      ShowEye({ message: error.message });
    },
  );
}

function ShowEye(answer: EyeAnswer): void {
  lastEye = answer;
  const canvas = $<HTMLCanvasElement>("eye-picture");
  const context = canvas.getContext("2d")!;
  const chart = $<HTMLElement>("eye-chart") as unknown as SVGSVGElement;
  if (answer.message !== undefined || answer.rgb === undefined) {
    $("eye-summary").textContent = answer.message ?? "";
    context.clearRect(0, 0, canvas.width, canvas.height);
    chart.replaceChildren();
  } else {
    const image = context.createImageData(answer.width!, answer.height!);
    for (let i = 0, j = 0; i < answer.rgb.length; i += 3, j += 4) {
      image.data[j] = answer.rgb[i]!;
      image.data[j + 1] = answer.rgb[i + 1]!;
      image.data[j + 2] = answer.rgb[i + 2]!;
      image.data[j + 3] = 255;
    }
    canvas.width = answer.width!;
    canvas.height = answer.height!;
    context.putImageData(image, 0, 0);
    const parts = [
      answer.vanishingLine === null ? "No ray meets the floor." : `Vanishing line: ${answer.vanishingLine} rad (the rays from it down meet the floor).`,
      answer.lowestHeight === null ? "" : `Lowest wall height seen: ${answer.lowestHeight} m.`,
      `Inverted bands: ${answer.bands}.`,
    ];
    $("eye-summary").textContent = parts.filter((p) => p !== "").join(" ");
    DrawChart(chart, {
      lines: [{ x: kMm(answer.angle!), y: kMm(answer.wallHeight!) }],
      // The dashed vanishing line: from it down, the rays meet the floor.
      verticals: answer.vanishingLine === null ? [] : [{ x: Number(answer.vanishingLine) * 1000, label: "vanishing line" }],
      xTitle: "ray's angle below the horizontal (mrad)",
      yTitle: "height on the wall (mm)",
      xFromZero: false,
    });
  }
  $("eye-chart-description").textContent = EyeDescription(answer);
  const table = document.querySelector<HTMLDetailsElement>('details[data-table="eye"]')!;
  if (table.open) FillTable(table);
  const shown = Number(document.documentElement.dataset.eyeShown ?? 0) + 1;
  document.documentElement.dataset.eyeShown = String(shown);
}

// --- the view's own undo ------------------------------------------------------------------
// As the desktop's view, the field and the target have an undo history of their own (the link
// and the page's history hold the case only): Undo and Redo in the view, or Ctrl+Z and Ctrl+Y
// within it outside the boxes, return to each setting entered.
const kSettingControls = ["eye-from", "eye-to", "eye-unit", "eye-target", "eye-target-height", "eye-stripe", "eye-columns", "eye-rows"];
const settings = new StateHistory();
let redrawn: () => void = () => {};

function Settings(): string {
  return JSON.stringify(kSettingControls.map((id) => $<HTMLInputElement | HTMLSelectElement>(id).value));
}

// A setting entered (a box left or Enter, a menu chosen, a picture opened).
export function RecordEyeSettings(): void {
  if (settings.Record(Settings())) ShowEyeUndo();
}

function ShowEyeUndo(): void {
  $<HTMLButtonElement>("eye-undo").disabled = !settings.CanUndo;
  $<HTMLButtonElement>("eye-redo").disabled = !settings.CanRedo;
}

export function RestoreEyeSettings(step: number): void {
  const state = settings.Step(step);
  if (state === null) return;
  ShowEyeUndo();
  const values = JSON.parse(state) as string[];
  kSettingControls.forEach((id, i) => ($<HTMLInputElement | HTMLSelectElement>(id).value = values[i]!));
  const unit = $<HTMLSelectElement>("eye-unit");
  $("eye-to-unit").textContent = unit.dataset.shown = unit.value;
  redrawn();
}

// The history starts from the view's first settings; changed() redraws what they show.
export function WireEyeUndo(changed: () => void): void {
  redrawn = changed;
  settings.Record(Settings());
  ShowEyeUndo();
  // The unit's menu records once its boxes are converted.
  for (const id of kSettingControls) if (id !== "eye-unit") $(id).addEventListener("change", () => RecordEyeSettings());
  $("eye-undo").addEventListener("click", () => RestoreEyeSettings(-1));
  $("eye-redo").addEventListener("click", () => RestoreEyeSettings(1));
}

// A PNG of one's own, from the picker or dropped on the view, taken by the view's worker; the
// target becomes the picture.
export async function OpenEyePicture(file: File): Promise<void> {
  const taken = await EyeChannel().Ask<{ columns?: number; rows?: number; message?: string }>({ kind: "eyePicture", file, name: file.name });
  if (taken.message !== undefined) {
    Alert(taken.message);
    return;
  }
  Alert("");
  $("eye-picture-name").textContent = `${file.name}: ${taken.columns} x ${taken.rows} pixels`;
  $<HTMLSelectElement>("eye-target").value = "picture";
  RecordEyeSettings();
  LookAgain();
}

export function ExportEyePicture(): void {
  if (lastEye?.rgb === undefined) {
    Alert(`There is no picture to export: ${lastEye?.message ?? "open the observer's view"}`);
    return;
  }
  // The canvas holds the picture's pixels as they are, opaque, so its PNG is the picture's.
  $<HTMLCanvasElement>("eye-picture").toBlob((blob) => {
    if (blob !== null) Download("view.png", "image/png", blob);
  }, "image/png");
}

export function ExportEyeRays(): void {
  if (lastEye?.csv === undefined) {
    Alert(`There are no rays to export: ${lastEye?.message ?? "open the observer's view"}`);
    return;
  }
  Download("rays.csv", "text/csv", lastEye.csv);
}
