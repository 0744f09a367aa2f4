// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the kept cases and their differences from the current one.
import type { Box, BoxName, CaseAnswer, CaseCharts, SetAnswer } from "./protocol.js";
import { LinkFragment, kInputNames, kParameterNames } from "./link_state.js";
import { kColumns, $, Alert, start } from "./page.js";
import { lastFields, LinkValues, FieldText } from "./study.js";
import { lastCharts, Draw } from "./chart_view.js";
import { Ask } from "./channel.js";
import { KeptText, kKeptKey, Remember, type ReadCase } from "./stored_state.js";
import { OnLanguage, Shown, t } from "./language.js";
import { kReadoutUnits } from "./descriptions.js";

// --- kept cases ---------------------------------------------------------------------------
// Up to five cases kept beside the current one: drawn in every chart, and compared column by
// column with the current case.
interface KeptCase {
  label: string; // as the browser remembers it; the page shows its own, in its language
  link: string; // its state as a link's fragment, as the browser remembers it
  fields: string[];
  charts: CaseCharts;
}
const kMaxKept = 5;
// Each kept case's dashes in the charts, beside its hue (kept-N in the style sheet).
export const kKeptDashes = ["2 3", "7 3", "9 3 2 3", "1 4", "12 4"];
export let kept: KeptCase[] = [];

export function KeepCase(): void {
  if (lastFields === null || lastCharts === null) {
    Alert(() => t("kept.nothing"));
    return;
  }
  if (kept.length === kMaxKept) kept.shift();
  const [flux, height, pressure, angle] = lastFields;
  kept.push({
    label: `${kept.length + 1}: JQ ${flux}, h ${height}, P ${pressure}, Teta ${angle}`,
    link: LinkFragment(LinkValues()),
    fields: lastFields,
    charts: lastCharts,
  });
  Renumber();
  RememberKept();
  Draw(lastCharts);
}

function Renumber(): void {
  kept.forEach((k, i) => (k.label = `${i + 1}` + k.label.slice(Math.max(0, k.label.indexOf(":")))));
}
function RememberKept(): void {
  Remember(kKeptKey, KeptText(kept));
}

// The kept cases the browser remembered, each read as a link is and studied; one the study
// refuses is left out, with its reason in the list returned.
export async function RestoreKept(cases: readonly ReadCase[]): Promise<string[]> {
  const refused: string[] = [];
  for (const [i, stored] of cases.entries()) {
    const set = await Ask<SetAnswer>({ kind: "readSet", text: stored.text });
    if (set.failure !== undefined || set.parameters === undefined) {
      refused.push(`kept case ${i + 1}: ${set.failure?.message ?? "it cannot be read"}`);
      continue;
    }
    // The values in the Run's units, each the first of its menu.
    const unit = (name: string) => (document.getElementById(`${name}-unit`) as HTMLSelectElement | null)?.options[0]?.value ?? "";
    const texts = await Ask<string[]>({ kind: "texts", values: kParameterNames.map((name) => set.parameters![name]!) });
    const boxes = {} as Record<BoxName, Box>;
    for (const name of kInputNames) boxes[name] = { text: set.inputs?.[name] ?? (name === "wall" ? "" : start.starts[name] ?? ""), unit: unit(name) };
    const parameters: Record<string, Box> = {};
    kParameterNames.forEach((name, p) => (parameters[name] = { text: texts[p]!, unit: unit(name) }));
    const answer = await Ask<CaseAnswer>({ kind: "case", boxes, parameters });
    if (answer.fields === null || answer.charts === null) {
      refused.push(`kept case ${i + 1}: ${answer.message ?? Object.values(answer.errors).find((m) => m) ?? "it cannot be studied"}`);
      continue;
    }
    kept.push({ label: stored.label, link: stored.link, fields: answer.fields, charts: answer.charts });
  }
  Renumber();
  RememberKept();
  if (lastCharts !== null) Draw(lastCharts);
  else ShowDifferences();
  return refused;
}

OnLanguage(ShowDifferences);

export function ClearKept(): void {
  kept = [];
  RememberKept();
  if (lastCharts !== null) Draw(lastCharts);
  else ShowDifferences();
}

// Each column of the current case and of each kept one, and the kept one's difference from the
// current case where both are numbers.
export function ShowDifferences(): void {
  const section = $("kept");
  section.hidden = kept.length === 0;
  const table = $<HTMLTableElement>("differences");
  table.replaceChildren(table.caption ?? "");
  if (kept.length === 0) return;
  const head = table.createTHead().insertRow();
  const headCell = (text: string) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    head.append(th);
  };
  headCell(t("kept.column"));
  headCell(t("kept.now"));
  kept.forEach((_, i) => {
    headCell(t("kept.case", { number: i + 1 }));
    headCell(t("kept.difference", { number: i + 1 }));
  });
  const body = table.createTBody();
  kColumns.forEach((column, c) => {
    const row = body.insertRow();
    row.dataset.column = column;
    const th = document.createElement("th");
    th.scope = "row";
    const unit = kReadoutUnits[column] ?? "";
    th.textContent = t(`readout.${column}`) + (unit === "" ? "" : ` (${unit})`);
    row.append(th);
    // Each cell shows its text in the language and keeps the CLI's in data-value.
    const cell = (text: string, shown = Shown(text)) => {
      const td = row.insertCell();
      td.dataset.value = text;
      td.textContent = shown;
    };
    const now = lastFields?.[c] ?? "";
    cell(now, FieldText(column, now));
    for (const k of kept) {
      const then = k.fields[c] ?? "";
      cell(then, FieldText(column, then));
      const a = Number(then), b = Number(now);
      if (then !== "" && now !== "" && Number.isFinite(a) && Number.isFinite(b)) cell(String(a - b));
      else cell(then === now ? "" : "≠");
    }
  });
  $("kept-count").textContent = t("kept.about", { count: kept.length });
  const list = $("kept-list");
  list.replaceChildren(...kept.map((k, i) => {
    const item = document.createElement("li");
    item.className = `kept-${i}`;
    const [flux, height, pressure, angle] = k.fields.map(Shown);
    const label = t("kept.label", { number: i + 1, flux: flux!, height: height!, pressure: pressure!, angle: angle! });
    // A sample of its line, as the charts draw it.
    const sample = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    sample.setAttribute("viewBox", "0 0 32 10");
    sample.setAttribute("aria-hidden", "true");
    const line = document.createElementNS("http://www.w3.org/2000/svg", "path");
    line.setAttribute("class", `line kept kept-${i}`);
    line.setAttribute("d", "M0,5L32,5");
    line.setAttribute("stroke-dasharray", kKeptDashes[i]!);
    sample.append(line);
    item.append(sample, label);
    return item;
  }));
}
