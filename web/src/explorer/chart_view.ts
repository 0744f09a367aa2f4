// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the charts of the case and their tables, and the
// flux chosen on the curve.
import { DrawChart, type Frame } from "./charts.js";
import type { CaseCharts, FanRay } from "./protocol.js";
import { $, InputBox } from "./page.js";
import { Study, lastFields } from "./study.js";
import { lastEye } from "./eye.js";
import { kept, kKeptDashes, ShowDifferences } from "./kept.js";
import { BeamDescription, CurveDescription, ProfileDescription } from "./descriptions.js";
import { SetRecordNext } from "./undo.js";

// --- the charts ---------------------------------------------------------------------------
export let lastCharts: CaseCharts | null = null;
export let curveFrame: Frame | null = null;
let describedFields: readonly string[] = [];
export const kMm = (values: ArrayLike<number>) => Float64Array.from(values, (v) => v * 1000);

export function Draw(charts: CaseCharts): void {
  lastCharts = charts;
  const v = charts.values;
  const keptLines = (pick: (c: CaseCharts) => { x: ArrayLike<number>; y: ArrayLike<number> }) =>
    kept.map((k, i) => ({ ...pick(k.charts), className: `line kept kept-${i}`, dash: kKeptDashes[i] }));
  DrawChart($<HTMLElement>("beam-chart") as unknown as SVGSVGElement, {
    lines: [
      ...keptLines((c) => ({ x: c.path.x, y: kMm(c.path.z) })),
      // The eye's fan: what each ray meets in its colour, and dashed to the floor.
      ...(charts.fan ?? []).map((ray) => ({ x: ray.x, y: kMm(ray.z), className: `fan fan-${ray.meets}`,
        dash: ray.meets === "floor" ? "6 3" : undefined, data: FanData(ray) })),
      { x: charts.path.x, y: kMm(charts.path.z) },
    ],
    verticals: v.wall === null ? [] : [{ x: v.wall, label: "wall" }],
    xTitle: "distance from the source (m)",
    yTitle: "height (mm)",
  });
  DrawChart($<HTMLElement>("profile-chart") as unknown as SVGSVGElement, {
    lines: [...keptLines((c) => ({ x: c.profile.T, y: kMm(c.profile.z) })), { x: charts.profile.T, y: kMm(charts.profile.z) }],
    horizontals: [{ y: v.h * 1000, label: "beam height" }],
    xTitle: "air temperature (K)",
    xFromZero: false,
    yTitle: "height (mm)",
  });
  const curve = $<HTMLElement>("curve-chart") as unknown as SVGSVGElement;
  curveFrame = DrawChart(curve, {
    lines: [...keptLines((c) => ({ x: c.curve.flux, y: kMm(c.curve.critical) })), { x: charts.curve.flux, y: kMm(charts.curve.critical) }],
    horizontals: [{ y: v.Teta * 1000, label: "the case's angle" }],
    points: [{ x: v.JQ, y: v.criticalAngle * 1000, label: `flux ${v.JQ} W/m², critical angle ${v.criticalAngle} rad` }],
    xTitle: "heat flux (W/m²)",
    yTitle: "critical angle (mrad)",
  });
  curve.setAttribute("aria-valuenow", String(v.JQ));
  curve.setAttribute("aria-valuetext", `flux ${v.JQ} W/m²`);
  // What each chart shows now, in words: its aria-describedby. The charts are redrawn for the
  // kept cases while a box holds a rejected value too; they still show the last case's fields.
  if (lastFields !== null) describedFields = lastFields;
  const fields = describedFields;
  $("beam-description").textContent = BeamDescription(fields, charts);
  $("profile-description").textContent = ProfileDescription(fields, charts);
  $("curve-description").textContent = CurveDescription(charts);
  for (const details of document.querySelectorAll<HTMLDetailsElement>("details[data-table]")) {
    if (details.open) FillTable(details);
  }
  ShowDifferences();
}

// A fan ray's path says what it meets and where it ends (x and z in m), for the tests.
function FanData(ray: FanRay): Record<string, string> {
  const last = ray.x.length - 1;
  return { meets: ray.meets, angle: String(ray.angle), end: `${ray.x[last]} ${ray.z[last]}` };
}

export function FillTable(details: HTMLDetailsElement): void {
  if (lastCharts === null) return;
  const c = lastCharts;
  const fan = c.fan ?? [];
  const tables: Record<string, [string[], ArrayLike<number | string>[]]> = {
    beam: [["x (m)", "z (m)"], [c.path.x, c.path.z]],
    fan: [
      ["ray's angle (rad)", "meets", "end's distance (m)", "end's height (m)"],
      [fan.map((r) => r.angle), fan.map((r) => r.meets), fan.map((r) => r.x[r.x.length - 1]!), fan.map((r) => r.z[r.z.length - 1]!)],
    ],
    profile: [["z (m)", "T (K)", "n"], [c.profile.z, c.profile.T, c.profile.n]],
    curve: [["flux (W/m²)", "critical angle (rad)"], [c.curve.flux, c.curve.critical]],
    eye: [["ray's angle (rad)", "height on the wall (m)"], [lastEye?.angle ?? [], lastEye?.wallHeight ?? []]],
  };
  const [heads, columns] = tables[details.dataset.table!]!;
  const table = document.createElement("table");
  table.createCaption().textContent = details.querySelector("summary")!.textContent ?? "";
  table.caption!.className = "visually-hidden";
  const head = table.createTHead().insertRow();
  for (const text of heads) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    head.append(th);
  }
  const body = table.createTBody();
  for (let i = 0; i < columns[0]!.length; ++i) {
    const row = body.insertRow();
    for (const column of columns) row.insertCell().textContent = Number.isNaN(column[i]) ? "" : String(column[i]);
  }
  if (columns[0]!.length === 0 && details.dataset.table === "fan") {
    const cell = body.insertRow().insertCell();
    cell.colSpan = heads.length;
    cell.textContent = "The fan is not shown.";
  }
  details.querySelector("div")!.replaceChildren(table);
}

export function SetFlux(flux: number): void {
  const clamped = Math.min(1000, Math.max(0, flux));
  InputBox("flux").value = String(Math.round(clamped * 10) / 10);
  SetRecordNext(true);
  Study();
}
