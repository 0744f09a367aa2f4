// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the fit of a measurement file.
import { kParameterNames } from "./link_state.js";
import type { FitAnswer } from "./protocol.js";
import { $, InputBox, SetBox, Boxes } from "./page.js";
import { Channel } from "./channel.js";
import { Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf, OpenFile } from "./files.js";
import { Ask } from "./channel.js";
import { JsonNumberText } from "./json_number.js";
import { OnLanguage, Shown, Typed, t } from "./language.js";
import { StudyText } from "./study_text.js";

// --- the fit ------------------------------------------------------------------------------
// Each number in caldeor-cli fit --format json's text for it; a value the fit does not give, empty.
function FitNumber(value: number | null | undefined): string {
  return value === null || value === undefined ? "" : JsonNumberText(value);
}

// A table's head (its messages' keys) and rows of texts; each row's first cell a row header
// where rowHeaders is set, and its data-key from keys. A cell shows its number in the page's
// language and keeps the JSON's text in data-value.
function FillTable(table: HTMLTableElement, head: string[], rows: string[][], keys?: string[], rowHeaders = false): void {
  const headRow = table.createTHead().insertRow();
  for (const key of head) {
    const th = document.createElement("th");
    th.scope = "col";
    if (key !== "") th.dataset.i18n = key;
    th.textContent = key === "" ? "" : t(key);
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
        const cell = row.insertCell();
        cell.dataset.value = text;
        cell.textContent = Shown(text);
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
// The fit's lines, and its tables' numbers, shown again in a new language.
let messageText = () => "";
let summaryText = () => "";
function ShowTexts(): void {
  $("fit-message").textContent = messageText();
  $("fit-summary").textContent = summaryText();
}
OnLanguage(() => {
  ShowTexts();
  for (const th of document.querySelectorAll<HTMLElement>("#fit th[data-i18n]")) th.textContent = t(th.dataset.i18n!);
  for (const td of document.querySelectorAll<HTMLElement>("#fit td[data-value]")) td.textContent = Shown(td.dataset.value!);
});

// The fit's worker started, and its core loading, before a file comes: when the fit's section
// opens or a file is dragged over the page, so that the first fit does not wait for them.
export function WarmFit(): Channel {
  return (fitChannel ??= new Channel());
}

export async function FitFile(file: File): Promise<void> {
  messageText = () => "";
  if ($("fit-message").textContent !== "") $("fit-message").textContent = "";
  if (file.size > 16 << 20) {
    messageText = () => t("fit.tooLarge", { file: file.name, bytes: 16 << 20 });
    ShowTexts();
    return;
  }
  const text = await file.text();
  const { boxes, parameters } = Boxes();
  $<HTMLButtonElement>("fit-use").disabled = true;
  // Said only of a fit that takes a while: a frame drawn for the words alone would hold up the
  // page's handling of a quick fit's answer by a whole layout and paint of the page.
  const fitting = setTimeout(() => {
    summaryText = () => t("fit.fitting", { file: file.name });
    $("fit-summary").textContent = summaryText();
  }, kFittingSaid);
  const answer = await WarmFit().Ask<FitAnswer>({
    kind: "fit",
    text,
    boxes,
    parameters,
    free: InputBox("fit-free").value,
    maxIterations: Math.trunc(Number(Typed(InputBox("fit-iterations").value))) || 100,
  });
  clearTimeout(fitting);
  lastFit = answer;
  document.documentElement.dataset.fitted = String(Number(document.documentElement.dataset.fitted ?? 0) + 1);
  const tables = ["fit-parameters", "fit-correlation", "fit-residuals"].map((id) => $<HTMLTableElement>(id));
  for (const table of tables) table.replaceChildren(table.caption ?? "");
  $("fit-correlation-region").hidden = true;
  $("fit-residuals-region").hidden = true;
  if (answer.failure !== undefined) {
    const failure = answer.failure.message;
    messageText = () => t("fit.failed", { file: file.name, message: StudyText(failure, t) });
    summaryText = () => "";
    ShowTexts();
    return;
  }
  summaryText = () => {
    const undetermined = answer.undetermined!.map((statement) => StudyText(statement, t));
    return t("fit.summary", {
      reason: StudyText(answer.reason!, t),
      iterations: t("fit.iterationCount", { count: answer.iterations! }),
      chi2: Shown(FitNumber(answer.chi2!)),
      dof: t("fit.dofCount", { count: answer.degrees_of_freedom! }),
      undetermined: undetermined.length > 0 ? t("fit.undetermined", { list: undetermined.join("; ") }) : "",
    });
  };
  ShowTexts();
  const [parameterTable, correlationTable, residualTable] = tables as [HTMLTableElement, HTMLTableElement, HTMLTableElement];
  FillTable(parameterTable, ["fit.name", "fit.start", "fit.fitted", "fit.error", "fit.unit"],
    answer.parameters!.map((p) => [p.name, FitNumber(p.start), FitNumber(p.value), FitNumber(p.error), p.unit]),
    answer.parameters!.map((p) => p.name));
  if (answer.correlation !== null && answer.correlation !== undefined) {
    const names = answer.parameters!.map((p) => p.name);
    FillTable(correlationTable, ["", ...names],
      answer.correlation.map((row, a) => [names[a]!, ...names.map((_, b) => FitNumber(row[b]!))]), names, true);
    $("fit-correlation-region").hidden = false;
  }
  FillTable(residualTable, ["fit.line", "fit.flux", "fit.height", "fit.pressure", "fit.angle", "fit.quantity", "fit.measured", "fit.model", "fit.sigma", "fit.residual"],
    answer.residuals!.map((r) => [String(r.line), FitNumber(r.flux), FitNumber(r.height), FitNumber(r.pressure), FitNumber(r.angle),
      r.quantity, FitNumber(r.measured), FitNumber(r.model), FitNumber(r.sigma), FitNumber(r.residual)]));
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
  kParameterNames.forEach((name, i) => SetBox(name, texts[i]!));
  $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  SetRecordNext(true);
  Study();
}
