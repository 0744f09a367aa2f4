// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the set files, the CSV export and the link.
import { LinkFragment, kInputNames, kParameterNames } from "./link_state.js";
import type { SetAnswer } from "./protocol.js";
import { kColumns, kMaxSetBytes, start, InputBox, Alert, Status } from "./page.js";
import { Ask } from "./channel.js";
import { lastTexts, lastFields, Study, LinkValues } from "./study.js";
import { SetRecordNext } from "./undo.js";

// --- files and links ----------------------------------------------------------------------
export async function TextsOf(values: number[]): Promise<string[]> {
  return Ask<string[]>({ kind: "texts", values });
}

// A set read by the study into the boxes, each in the Run's unit.
export async function ApplySet(set: SetAnswer, record = true): Promise<void> {
  const parameters = set.parameters!;
  const texts = await TextsOf(kParameterNames.map((name) => parameters[name]!));
  kParameterNames.forEach((name, i) => (InputBox(name).value = texts[i]!));
  for (const name of kInputNames) {
    InputBox(name).value = set.inputs?.[name] ?? (name === "wall" ? "" : start.starts[name] ?? "");
    const unit = document.getElementById(`${name}-unit`) as HTMLSelectElement | null;
    if (unit !== null) unit.selectedIndex = 0;
  }
  const T0 = document.getElementById("T0-unit") as HTMLSelectElement;
  T0.selectedIndex = 0;
  SetRecordNext(record);
  Study();
}

// A set's text read by the study; a failure is shown with its line and leaves the boxes.
export async function ReadSetText(text: string, source: string): Promise<boolean> {
  const set = await Ask<SetAnswer>({ kind: "readSet", text });
  if (set.failure !== undefined) {
    Alert(`${source}: ${set.failure.message}`);
    return false;
  }
  Alert("");
  await ApplySet(set);
  return true;
}

export async function OpenFile(file: File): Promise<void> {
  if (file.size > kMaxSetBytes) {
    Alert(`${file.name}: the file is larger than ${kMaxSetBytes} bytes, which no set is`);
    return;
  }
  const text = await file.text();
  if (await ReadSetText(text, file.name)) Status(`Opened ${file.name}`);
}

export function Download(name: string, type: string, text: string | Blob): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

export async function SaveSet(): Promise<void> {
  const parameters: Record<string, number> = {};
  for (const name of kParameterNames) parameters[name] = Number(lastTexts[name]);
  const inputs: Record<string, string> = {};
  for (const name of kInputNames) if (lastTexts[name] !== undefined && lastTexts[name] !== "") inputs[name] = lastTexts[name]!;
  const written = await Ask<{ text?: string; failure?: { message: string } }>({ kind: "writeSet", parameters, inputs });
  if (written.text === undefined) Alert(written.failure?.message ?? "the set could not be written");
  else Download("caldeor-set.txt", "text/plain", written.text);
}

export function ExportCsv(): void {
  if (lastFields === null) {
    Alert("There is no case to export: a box holds a rejected value.");
    return;
  }
  Download("caldeor-case.csv", "text/csv", kColumns.join(",") + "\n" + lastFields.join(",") + "\n");
}

export async function CopyLink(): Promise<void> {
  const link = location.href.split("#")[0] + LinkFragment(LinkValues());
  try {
    await navigator.clipboard.writeText(link);
    Status("The link is copied.");
  } catch {
    Status(`Copy this link: ${link}`);
  }
}
