// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the boxes, the readouts in caldeor-cli's columns, the charts, the
// link, the files and the theme. Every number comes from the worker (worker.ts), which runs the
// study in WebAssembly; the page only shows texts and draws. <html> carries data-ready once the
// first case is shown. This file wires the parts, each a module beside it, at the start.
import { XAt } from "./charts.js";
import { SetTextOfFragment } from "./link_state.js";
import type { SetAnswer, StartAnswer } from "./protocol.js";
import { kColumns, $, start, SetStart, InputBox, Alert, CurrentAlert, Status, StudyMessage } from "./page.js";
import { OnLanguage, StartLanguage, t } from "./language.js";
import { worker, Ask } from "./channel.js";
import { Study, lastFields } from "./study.js";
import { lastCharts, curveFrame, FillTable, SetFlux } from "./chart_view.js";
import { LookAgain, OpenEyePicture, ExportEyePicture, ExportEyeRays, FillEyeUnits, WireEyeUndo, RestoreEyeSettings } from "./eye.js";
import { FitFile, OpenDropped, UseFit, WarmFit } from "./fit.js";
import { ApplyHelper, ShowVapour } from "./calibration_helpers.js";
import { KeepCase, ClearKept, RestoreKept } from "./kept.js";
import { Forget, kKeptKey, kStateKey, ReadKept, Recall, ReadoutsText } from "./stored_state.js";
import { SetRecordNext, Restore } from "./undo.js";
import { ExportChart } from "./chart_export.js";
import { ApplySet, ReadSetText, OpenFile, SaveSet, ExportCsv, CopyLink } from "./files.js";
import { FillUnits, BuildParameters } from "./units.js";
import { WireTheme } from "./theme.js";
import { kReadoutUnits } from "./descriptions.js";
import { WireDialogs } from "./dialogs.js";

// --- start --------------------------------------------------------------------------------
async function Begin(): Promise<void> {
  const licence = $("about-licence");
  OnLanguage(() => (licence.textContent = t("about.licence", { version: licence.dataset.version ?? "" })));
  StartLanguage();
  WireTheme();
  WireDialogs();
  SetStart(await Ask<StartAnswer>({ kind: "start" }));
  const rows = $("readout-rows");
  for (const column of kColumns) {
    const row = document.createElement("tr");
    const head = document.createElement("th");
    head.scope = "row";
    head.dataset.i18n = `readout.${column}`;
    head.textContent = t(head.dataset.i18n);
    const cell = document.createElement("td");
    cell.dataset.column = column;
    // Read after the value, as "flux, 500, W/m²".
    const unit = document.createElement("td");
    unit.textContent = kReadoutUnits[column] ?? "";
    row.append(head, cell, unit);
    rows.append(row);
  }
  // The unit beside a box is read with it, as its description before any message.
  for (const unit of document.querySelectorAll<HTMLElement>(".row > .unit")) {
    const box = unit.parentElement!.querySelector("input");
    if (box === null || unit.textContent === "") continue;
    if (unit.id === "") unit.id = `${box.id}-unit-text`;
    box.setAttribute("aria-describedby", [unit.id, box.getAttribute("aria-describedby") ?? ""].join(" ").trim());
  }
  FillUnits("angle", "angle");
  FillUnits("pressure", "pressure");
  BuildParameters();
  for (const box of document.querySelectorAll<HTMLInputElement>("form input")) {
    box.addEventListener("input", Study);
    // A value entered (Enter, or leaving the box) is a state undo can return to.
    box.addEventListener("change", () => {
      SetRecordNext(true);
      Study();
    });
  }
  $("keep").addEventListener("click", KeepCase);
  $("air-apply").addEventListener("click", () => void ApplyHelper("air"));
  $("floor-apply").addEventListener("click", () => void ApplyHelper("floor"));
  $("air-vapour").addEventListener("change", ShowVapour);
  const fitPicker = $<HTMLInputElement>("fit-file");
  fitPicker.addEventListener("change", () => {
    const file = fitPicker.files?.[0];
    fitPicker.value = "";
    if (file !== undefined) void FitFile(file);
  });
  // A file dropped on the fit's section is measurements; anywhere else, measurements or a set
  // by its header.
  $("fit").addEventListener("drop", (event) => {
    event.preventDefault();
    event.stopPropagation();
    const file = event.dataTransfer?.files[0];
    if (file !== undefined) void FitFile(file);
  });
  $("fit-use").addEventListener("click", () => void UseFit());
  $<HTMLDetailsElement>("fit-details").addEventListener("toggle", (event) => {
    if ((event.target as HTMLDetailsElement).open) WarmFit();
  });
  document.addEventListener("dragenter", WarmFit);
  $("clear-kept").addEventListener("click", ClearKept);
  $("undo").addEventListener("click", () => void Restore(-1));
  $("redo").addEventListener("click", () => void Restore(1));
  document.addEventListener("keydown", (event) => {
    const target = event.target as HTMLElement;
    // A box keeps its own undo of what is typed in it.
    if (target instanceof HTMLInputElement || !(event.ctrlKey || event.metaKey)) return;
    // Nothing changes behind the guide or About.
    if (document.querySelector("dialog[open]") !== null) return;
    const key = event.key.toLowerCase();
    if (key === "c" && event.shiftKey) {
      event.preventDefault();
      void CopyReadouts();
    } else if (key === "z" || key === "y") {
      event.preventDefault();
      const step = key === "y" || event.shiftKey ? 1 : -1;
      // Within the observer's view, its own history; elsewhere the page's.
      if (target.closest("#eye") !== null) RestoreEyeSettings(step);
      else void Restore(step);
    }
  });
  for (const button of document.querySelectorAll<HTMLButtonElement>("button[data-export]")) {
    const [id, format] = button.dataset.export!.split(":") as [string, "svg" | "png"];
    button.addEventListener("click", () => void ExportChart(id, format).catch(() => Alert(() => t("chart.pictureFailed"))));
  }
  for (const form of document.querySelectorAll("form")) form.addEventListener("submit", (event) => event.preventDefault());
  $("copy-link").addEventListener("click", () => void CopyLink());
  $("copy-readouts").addEventListener("click", () => void CopyReadouts());
  $("forget").addEventListener("click", ForgetState);
  $("save-set").addEventListener("click", () => void SaveSet());
  $("export-csv").addEventListener("click", ExportCsv);
  const picker = $<HTMLInputElement>("open-file");
  picker.addEventListener("change", () => {
    const file = picker.files?.[0];
    picker.value = "";
    if (file !== undefined) void OpenFile(file);
  });
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file !== undefined) void OpenDropped(file);
  });
  const curve = $<HTMLElement>("curve-chart");
  curve.addEventListener("click", (event) => {
    if (curveFrame === null) return;
    const box = curve.getBoundingClientRect();
    const viewBox = (curve as unknown as SVGSVGElement).viewBox.baseVal;
    SetFlux(XAt(curveFrame, ((event.clientX - box.left) / box.width) * viewBox.width));
  });
  curve.addEventListener("keydown", (event) => {
    const flux = lastCharts?.values.JQ ?? 0;
    const steps: Record<string, number> = { ArrowLeft: -10, ArrowDown: -10, ArrowRight: 10, ArrowUp: 10, PageDown: -100, PageUp: 100 };
    if (event.key in steps) {
      event.preventDefault();
      SetFlux(flux + steps[event.key]!);
    } else if (event.key === "Home" || event.key === "End") {
      event.preventDefault();
      SetFlux(event.key === "Home" ? 0 : 1000);
    }
  });
  $("eye-details").addEventListener("toggle", LookAgain);
  for (const id of ["eye-columns", "eye-rows", "eye-target-height", "eye-stripe"]) InputBox(id).addEventListener("input", LookAgain);
  $("eye-target").addEventListener("change", LookAgain);
  // The field is the fan's too.
  const fan = $<HTMLInputElement>("ray-fan");
  for (const id of ["eye-from", "eye-to"]) {
    InputBox(id).addEventListener("input", () => {
      LookAgain();
      if (fan.checked) Study();
    });
  }
  const eyeChanged = () => {
    LookAgain();
    if (fan.checked) Study();
  };
  FillEyeUnits(eyeChanged);
  WireEyeUndo(eyeChanged);
  fan.addEventListener("change", () => {
    $("fan-legend").hidden = !fan.checked;
    Study();
  });
  const eyePicker = $<HTMLInputElement>("eye-file");
  eyePicker.addEventListener("change", () => {
    const file = eyePicker.files?.[0];
    eyePicker.value = "";
    if (file !== undefined) void OpenEyePicture(file);
  });
  // A file dropped on the observer's view is its target; anywhere else, a set.
  $("eye").addEventListener("drop", (event) => {
    event.preventDefault();
    event.stopPropagation();
    const file = event.dataTransfer?.files[0];
    if (file !== undefined) void OpenEyePicture(file);
  });
  $("eye-export-png").addEventListener("click", ExportEyePicture);
  $("eye-export-csv").addEventListener("click", ExportEyeRays);
  for (const details of document.querySelectorAll<HTMLDetailsElement>("details[data-table]")) {
    details.addEventListener("toggle", () => details.open && FillTable(details));
    // A table that scrolls is reached by the keyboard, under the name of its summary.
    const holder = details.querySelector("div")!;
    holder.tabIndex = 0;
    holder.setAttribute("role", "region");
    holder.dataset.i18nAriaLabel = details.querySelector("summary")!.dataset.i18n!;
    holder.setAttribute("aria-label", details.querySelector("summary")!.textContent ?? "");
  }
  // The state from the link, through the set file's reading; a refused link starts from the
  // defaults, with its message. Without a link, the state last shown here, read the same way.
  const defaults: SetAnswer = { parameters: start.parameters, inputs: {} };
  const fragment = location.hash;
  const reading = SetTextOfFragment(fragment);
  const notes: (() => string)[] = [];
  if ("message" in reading) {
    const message = reading.message;
    notes.push(() => t("link.startsFromDefaults", { message: t("link.refused", { message: StudyMessage(message)() }) }));
    history.replaceState(null, "", location.pathname);
    await ApplySet(defaults);
  } else if (reading.text !== "") {
    if (!(await ReadSetText(reading.text, (message) => t("link.refused", { message })))) {
      const refused = CurrentAlert();
      notes.push(() => t("link.startsFromDefaults", { message: refused() }));
      await ApplySet(defaults);
    }
  } else {
    const stored = Recall(kStateKey);
    const kept = stored === null ? null : SetTextOfFragment(stored);
    if (kept === null || (!("message" in kept) && kept.text === "")) {
      await ApplySet(defaults);
    } else if ("message" in kept) {
      const message = kept.message;
      notes.push(() => t("link.startsFromDefaults", { message: t("state.dropped", { message: StudyMessage(message)() }) }));
      Forget(kStateKey);
      await ApplySet(defaults);
    } else if (!(await ReadSetText(kept.text, (message) => t("state.dropped", { message })))) {
      const refused = CurrentAlert();
      notes.push(() => t("link.startsFromDefaults", { message: refused() }));
      Forget(kStateKey);
      await ApplySet(defaults);
    }
  }
  // The kept cases last shown here, each refused on its own if broken.
  const keptText = Recall(kKeptKey);
  if (keptText !== null) {
    const cases = ReadKept(keptText);
    if ("message" in cases) {
      const message = cases.message;
      notes.push(() => t("state.keptDropped", { message }));
      Forget(kKeptKey);
    } else {
      const refused = [...cases.refused, ...(await RestoreKept(cases.cases))];
      if (refused.length > 0) notes.push(() => t("state.someKeptDropped", { list: refused.map((r) => StudyMessage(r)()).join("; ") }));
    }
  }
  if (notes.length > 0) Alert(() => notes.map((note) => note()).join(" "));
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(() => Status(() => t("offline.none")));
  }
}

// The readouts on the clipboard, a line each, as the desktop explorer copies them.
async function CopyReadouts(): Promise<void> {
  const rows = kColumns.map((column) => [column, lastFields?.[kColumns.indexOf(column)] ?? "", kReadoutUnits[column] ?? ""] as const);
  const text = ReadoutsText(rows, lastFields === null ? $("case-message").textContent ?? "" : "");
  try {
    await navigator.clipboard.writeText(text);
    Status(() => t("readouts.copied"));
  } catch {
    Status(() => t("readouts.clipboardRefused"));
  }
}

// Nothing of this site stays in the browser: the state and the kept cases it remembered go, and
// this page remembers the next ones again.
function ForgetState(): void {
  Forget(kStateKey);
  Forget(kKeptKey);
  Status(() => t("state.forgotten"));
}

worker.onerror = () => {
  const failure = $("load-failure");
  failure.textContent = t("load.noWorker");
  failure.hidden = false;
};
Begin().catch((error: unknown) => {
  const failure = $("load-failure");
  failure.textContent = t("load.failed", { message: StudyMessage(error instanceof Error ? error.message : String(error))() });
  failure.hidden = false;
});
