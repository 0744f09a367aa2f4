// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the fit of a measurement file.
import { kParameterNames } from "./link_state.js";
import type { FitAnswer } from "./protocol.js";
import { $, InputBox, SetBox, Boxes } from "./page.js";
import { Channel } from "./channel.js";
import { Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf } from "./files.js";
import { OnLanguage, Shown, Typed, t } from "./language.js";
import { StudyText } from "./study_text.js";

// --- the fit ------------------------------------------------------------------------------
// A measurement file fitted from the boxes' parameters, in a worker of its own (a fit takes
// seconds); the result as caldeor-cli fit --format json has it.
let fitChannel: Channel | null = null;
let lastFit: FitAnswer | null = null;
// The fit's lines, shown again in a new language.
let messageText = () => "";
let summaryText = () => "";
function ShowTexts(): void {
  $("fit-message").textContent = messageText();
  $("fit-summary").textContent = summaryText();
  for (const [i, key] of ["fit.name", "fit.start", "fit.fitted", "fit.error"].entries()) {
    const head = document.querySelectorAll("#fit-parameters thead th")[i];
    if (head !== undefined) head.textContent = t(key);
  }
}
OnLanguage(() => {
  ShowTexts();
  if (lastFit?.parameters !== undefined) FillParameters(lastFit.parameters);
});

function FillParameters(parameters: NonNullable<FitAnswer["parameters"]>): void {
  const body = $<HTMLTableElement>("fit-parameters").tBodies[0];
  if (body === undefined) return;
  body.replaceChildren();
  for (const p of parameters) {
    const row = body.insertRow();
    row.dataset.parameter = p.name;
    row.insertCell().textContent = p.name;
    for (const value of [p.start, p.value, p.error]) {
      const cell = row.insertCell();
      cell.dataset.value = value === null ? "" : String(value);
      cell.textContent = Shown(cell.dataset.value);
    }
  }
}

export async function FitFile(file: File): Promise<void> {
  messageText = () => "";
  ShowTexts();
  if (file.size > 16 << 20) {
    messageText = () => t("fit.tooLarge", { file: file.name, bytes: 16 << 20 });
    ShowTexts();
    return;
  }
  const text = await file.text();
  const { boxes, parameters } = Boxes();
  summaryText = () => t("fit.fitting", { file: file.name });
  ShowTexts();
  $<HTMLButtonElement>("fit-use").disabled = true;
  fitChannel ??= new Channel();
  const answer = await fitChannel.Ask<FitAnswer>({
    kind: "fit",
    text,
    boxes,
    parameters,
    free: InputBox("fit-free").value,
    maxIterations: Math.trunc(Number(Typed(InputBox("fit-iterations").value))) || 100,
  });
  lastFit = answer;
  document.documentElement.dataset.fitted = String(Number(document.documentElement.dataset.fitted ?? 0) + 1);
  const table = $<HTMLTableElement>("fit-parameters");
  table.replaceChildren(table.caption ?? "");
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
      status: StudyText(answer.status!, t),
      reason: StudyText(answer.reason!, t),
      iterations: t("fit.iterationCount", { count: answer.iterations! }),
      chi2: answer.chi2!,
      dof: t("fit.dofCount", { count: answer.degrees_of_freedom! }),
      undetermined: undetermined.length > 0 ? t("fit.undetermined", { list: undetermined.join("; ") }) : "",
    });
  };
  const head = table.createTHead().insertRow();
  for (let i = 0; i < 4; ++i) {
    const th = document.createElement("th");
    th.scope = "col";
    head.append(th);
  }
  table.createTBody();
  FillParameters(answer.parameters!);
  ShowTexts();
  $<HTMLButtonElement>("fit-use").disabled = answer.set === null || answer.set === undefined;
}

export async function UseFit(): Promise<void> {
  if (lastFit?.set === undefined || lastFit.set === null) return;
  const texts = await TextsOf(kParameterNames.map((name) => lastFit!.set![name]!));
  kParameterNames.forEach((name, i) => SetBox(name, texts[i]!));
  $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  SetRecordNext(true);
  Study();
}
