// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the kept cases and their differences from the current one.
import type { CaseCharts } from "./protocol.js";
import { kColumns, $, Alert } from "./page.js";
import { lastFields, FieldText } from "./study.js";
import { lastCharts, Draw } from "./chart_view.js";
import { OnLanguage, Shown, t } from "./language.js";
import { kReadoutUnits } from "./descriptions.js";

// --- kept cases ---------------------------------------------------------------------------
// Up to five cases kept beside the current one: drawn in every chart, and compared column by
// column with the current case.
interface KeptCase {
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
  kept.push({ fields: lastFields, charts: lastCharts });
  Draw(lastCharts);
}

OnLanguage(ShowDifferences);

export function ClearKept(): void {
  kept = [];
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
