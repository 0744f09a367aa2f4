// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the fit of a measurement file.
import { kParameterNames } from "./link_state.js";
import type { FitAnswer } from "./protocol.js";
import { $, InputBox, Boxes } from "./page.js";
import { Channel } from "./channel.js";
import { Study } from "./study.js";
import { SetRecordNext } from "./undo.js";
import { TextsOf } from "./files.js";

// --- the fit ------------------------------------------------------------------------------
// A measurement file fitted from the boxes' parameters, in a worker of its own (a fit takes
// seconds); the result as caldeor-cli fit --format json has it.
let fitChannel: Channel | null = null;
let lastFit: FitAnswer | null = null;

export async function FitFile(file: File): Promise<void> {
  const message = $("fit-message");
  message.textContent = "";
  if (file.size > 16 << 20) {
    message.textContent = `${file.name}: the file is larger than ${16 << 20} bytes, which no measurement file is`;
    return;
  }
  const text = await file.text();
  const { boxes, parameters } = Boxes();
  $("fit-summary").textContent = `Fitting ${file.name}…`;
  $<HTMLButtonElement>("fit-use").disabled = true;
  fitChannel ??= new Channel();
  const answer = await fitChannel.Ask<FitAnswer>({
    kind: "fit",
    text,
    boxes,
    parameters,
    free: InputBox("fit-free").value,
    maxIterations: Math.trunc(Number(InputBox("fit-iterations").value)) || 100,
  });
  lastFit = answer;
  document.documentElement.dataset.fitted = String(Number(document.documentElement.dataset.fitted ?? 0) + 1);
  const table = $<HTMLTableElement>("fit-parameters");
  table.replaceChildren(table.caption ?? "");
  if (answer.failure !== undefined) {
    message.textContent = `${file.name}: ${answer.failure.message}`;
    $("fit-summary").textContent = "";
    return;
  }
  $("fit-summary").textContent =
    `${answer.status}: ${answer.reason}, ${answer.iterations} iterations; chi² ${answer.chi2} with ` +
    `${answer.degrees_of_freedom} degrees of freedom` +
    (answer.undetermined!.length > 0 ? `; ${answer.undetermined!.join("; ")}` : "") + ".";
  const head = table.createTHead().insertRow();
  for (const text of ["name", "start", "fitted", "standard error"]) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = text;
    head.append(th);
  }
  const body = table.createTBody();
  for (const p of answer.parameters!) {
    const row = body.insertRow();
    row.dataset.parameter = p.name;
    for (const value of [p.name, p.start, p.value, p.error]) row.insertCell().textContent = value === null ? "" : String(value);
  }
  $<HTMLButtonElement>("fit-use").disabled = answer.set === null || answer.set === undefined;
}

export async function UseFit(): Promise<void> {
  if (lastFit?.set === undefined || lastFit.set === null) return;
  const texts = await TextsOf(kParameterNames.map((name) => lastFit!.set![name]!));
  kParameterNames.forEach((name, i) => (InputBox(name).value = texts[i]!));
  $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  SetRecordNext(true);
  Study();
}
