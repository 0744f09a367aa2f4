// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the fit of a measurement file.
import { kParameterNames } from "./link_state.js";
import type { FitAnswer } from "./protocol.js";
import { $, InputBox, Boxes } from "./page.js";
import { Channel } from "./channel.js";
import { Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf, OpenFile } from "./files.js";
import { Ask } from "./channel.js";
import { JsonNumberText } from "./json_number.js";

// --- the fit ------------------------------------------------------------------------------
// Each number in caldeor-cli fit --format json's text for it; a value the fit does not give, empty.
function Shown(value: number | null | undefined): string {
  return value === null || value === undefined ? "" : JsonNumberText(value);
}

// A table's head and rows of texts; each row's first cell a row header where rowHeaders is set,
// and its data-key from keys.
function FillTable(table: HTMLTableElement, head: string[], rows: string[][], keys?: string[], rowHeaders = false): void {
  const headRow = table.createTHead().insertRow();
  for (const text of head) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    headRow.append(th);
  }
  const body = table.createTBody();
  rows.forEach((cells, i) => {
    const row = body.insertRow();
    if (keys !== undefined) row.dataset.key = keys[i]!;
    cells.forEach((text, c) => {
      if (rowHeaders && c === 0) {
        const th = document.createElement("th");
        th.scope = "row";
        th.textContent = text;
        row.append(th);
      } else {
        row.insertCell().textContent = text;
      }
    });
  });
}

// A measurement file fitted from the boxes' parameters, in a worker of its own (a fit takes
// seconds); the result as caldeor-cli fit --format json has it.
let fitChannel: Channel | null = null;
// After how long a fit is said to be under way, ms.
const kFittingSaid = 200;
let lastFit: FitAnswer | null = null;

// The fit's worker started, and its core loading, before a file comes: when the fit's section
// opens or a file is dragged over the page, so that the first fit does not wait for them.
export function WarmFit(): Channel {
  return (fitChannel ??= new Channel());
}

export async function FitFile(file: File): Promise<void> {
  const message = $("fit-message");
  if (message.textContent !== "") message.textContent = "";
  if (file.size > 16 << 20) {
    message.textContent = `${file.name}: the file is larger than ${16 << 20} bytes, which no measurement file is`;
    return;
  }
  const text = await file.text();
  const { boxes, parameters } = Boxes();
  $<HTMLButtonElement>("fit-use").disabled = true;
  // Said only of a fit that takes a while: a frame drawn for the words alone would hold up the
  // page's handling of a quick fit's answer by a whole layout and paint of the page.
  const fitting = setTimeout(() => ($("fit-summary").textContent = `Fitting ${file.name}…`), kFittingSaid);
  const answer = await WarmFit().Ask<FitAnswer>({
    kind: "fit",
    text,
    boxes,
    parameters,
    free: InputBox("fit-free").value,
    maxIterations: Math.trunc(Number(InputBox("fit-iterations").value)) || 100,
  });
  clearTimeout(fitting);
  lastFit = answer;
  document.documentElement.dataset.fitted = String(Number(document.documentElement.dataset.fitted ?? 0) + 1);
  const tables = ["fit-parameters", "fit-correlation", "fit-residuals"].map((id) => $<HTMLTableElement>(id));
  for (const table of tables) table.replaceChildren(table.caption ?? "");
  $("fit-correlation-region").hidden = true;
  $("fit-residuals-region").hidden = true;
  if (answer.failure !== undefined) {
    message.textContent = `${file.name}: ${answer.failure.message}`;
    $("fit-summary").textContent = "";
    return;
  }
  $("fit-summary").textContent =
    `${answer.reason}, ${answer.iterations} iterations; chi² ${Shown(answer.chi2!)} with ` +
    `${answer.degrees_of_freedom} degrees of freedom` +
    (answer.undetermined!.length > 0 ? `; ${answer.undetermined!.join("; ")}` : "") + ".";
  const [parameterTable, correlationTable, residualTable] = tables as [HTMLTableElement, HTMLTableElement, HTMLTableElement];
  FillTable(parameterTable, ["name", "start", "fitted", "standard error", "unit"],
    answer.parameters!.map((p) => [p.name, Shown(p.start), Shown(p.value), Shown(p.error), p.unit]),
    answer.parameters!.map((p) => p.name));
  if (answer.correlation !== null && answer.correlation !== undefined) {
    const names = answer.parameters!.map((p) => p.name);
    FillTable(correlationTable, ["", ...names],
      answer.correlation.map((row, a) => [names[a]!, ...names.map((_, b) => Shown(row[b]!))]), names, true);
    $("fit-correlation-region").hidden = false;
  }
  FillTable(residualTable, ["line", "flux", "height", "pressure", "angle", "quantity", "measured", "model", "sigma", "residual"],
    answer.residuals!.map((r) => [String(r.line), Shown(r.flux), Shown(r.height), Shown(r.pressure), Shown(r.angle),
      r.quantity, Shown(r.measured), Shown(r.model), Shown(r.sigma), Shown(r.residual)]));
  $("fit-residuals-region").hidden = answer.residuals!.length === 0;
  $<HTMLButtonElement>("fit-use").disabled = answer.set === null || answer.set === undefined;
}

// A file dropped on the page: one whose header names a measured quantity is fitted, as the
// study tells them apart; anything else is read as a set.
export async function OpenDropped(file: File): Promise<void> {
  // The first line decides, and a measurement file's header is short.
  const kind = await Ask<string>({ kind: "fileKind", text: await file.slice(0, 4096).text() });
  if (kind !== "measurements") return OpenFile(file);
  $<HTMLDetailsElement>("fit-details").open = true;
  return FitFile(file);
}

export async function UseFit(): Promise<void> {
  if (lastFit?.set === undefined || lastFit.set === null) return;
  const texts = await TextsOf(kParameterNames.map((name) => lastFit!.set![name]!));
  kParameterNames.forEach((name, i) => (InputBox(name).value = texts[i]!));
  $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  SetRecordNext(true);
  Study();
}
