// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the boxes, the readouts in caldeor-cli's columns, the charts, the
// link, the files and the theme. Every number comes from the worker (worker.ts), which runs the
// study in WebAssembly; the page only shows texts and draws. <html> carries data-ready once the
// first case is shown.
import { DrawChart, XAt, type Frame } from "./charts.js";
import { LinkFragment, SetTextOfFragment, kInputNames, kParameterNames } from "./link_state.js";
import type { Box, BoxName, CaseAnswer, CaseCharts, EyeAnswer, FitAnswer, HelperAnswer, Request, SetAnswer, StartAnswer } from "./protocol.js";

const kColumns = [
  "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome", "critical_grid_angle",
  "critical_angle", "margin", "turning_height", "turning_distance", "floor_distance", "wall_height",
] as const;
const kMaxSetBytes = 1 << 20; // as every program reads a set file

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// --- the workers --------------------------------------------------------------------------
// One worker studies the cases; the observer's view, which takes tens of milliseconds, has a
// worker of its own, started when it is first opened, so that no case waits on a picture.
class Channel {
  readonly worker: Worker;
  private nextId = 1;
  private readonly waiting = new Map<number, { done: (answer: unknown) => void; failed: (error: Error) => void }>();

  constructor() {
    this.worker = new Worker("explorer-worker.js");
    this.worker.onmessage = (event: MessageEvent) => {
      const { id, answer, error } = event.data as { id: number; answer?: unknown; error?: string };
      const call = this.waiting.get(id);
      this.waiting.delete(id);
      if (call === undefined) return;
      if (error !== undefined) call.failed(new Error(error));
      else call.done(answer);
    };
  }

  Ask<T>(request: Request): Promise<T> {
    const id = this.nextId++;
    return new Promise<T>((done, failed) => {
      this.waiting.set(id, { done: done as (answer: unknown) => void, failed });
      this.worker.postMessage({ id, request });
    });
  }
}
const studyChannel = new Channel();
const worker = studyChannel.worker;
let eyeChannel: Channel | null = null;
function Ask<T>(request: Request): Promise<T> {
  return studyChannel.Ask<T>(request);
}

// --- the state ----------------------------------------------------------------------------
let start: StartAnswer;
let lastTexts: Record<string, string> = {}; // each value in the Run's unit, as last studied
let lastFields: string[] | null = null;
let lastCharts: CaseCharts | null = null;
let curveFrame: Frame | null = null;

function InputBox(name: string): HTMLInputElement {
  return $(name);
}
function UnitOf(name: string): string {
  const select = document.getElementById(`${name}-unit`) as HTMLSelectElement | null;
  return select === null ? "" : select.value;
}

function Boxes(): { boxes: Record<BoxName, Box>; parameters: Record<string, Box> } {
  const boxes = {} as Record<BoxName, Box>;
  for (const name of kInputNames) boxes[name] = { text: InputBox(name).value, unit: UnitOf(name) };
  const parameters: Record<string, Box> = {};
  for (const name of kParameterNames) parameters[name] = { text: InputBox(name).value, unit: UnitOf(name) };
  return { boxes, parameters };
}

// A case is asked for only when the one before is answered, and then the newest: what was
// typed meanwhile replaces what waited.
let studying = false;
let wanted = false;
function Study(): void {
  if (studying) {
    wanted = true;
    return;
  }
  studying = true;
  wanted = false;
  const { boxes, parameters } = Boxes();
  const asked = performance.now();
  Ask<CaseAnswer>({ kind: "case", boxes, parameters }).then(
    (answer) => {
      studying = false;
      if (wanted) {
        Study();
        return;
      }
      // The split of a change's time, for the benchmark: the worker's answer, then the page.
      const answered = performance.now();
      Show(answer);
      performance.measure("explorer-study", { start: asked, end: answered });
      performance.measure("explorer-show", { start: answered, end: performance.now() });
    },
    (error: Error) => {
      studying = false;
      Alert(error.message);
    },
  );
}

function Show(answer: CaseAnswer): void {
  for (const name of [...kInputNames, ...kParameterNames]) {
    const message = answer.errors[name] ?? "";
    const box = InputBox(name);
    $(`${name}-message`).textContent = message;
    box.setAttribute("aria-invalid", message === "" ? "false" : "true");
  }
  $("case-message").textContent = answer.message ?? "";
  lastFields = answer.fields;
  kColumns.forEach((column, i) => {
    const cell = document.querySelector<HTMLElement>(`td[data-column="${column}"]`)!;
    cell.textContent = answer.fields?.[i] ?? "";
  });
  if (answer.fields !== null) {
    lastTexts = answer.texts;
    history.replaceState(null, "", LinkFragment(LinkValues()));
    if (recordNext) Record();
    recordNext = false;
  }
  if (answer.charts !== null) Draw(answer.charts);
  if (answer.fields !== null) LookAgain();
  if (document.documentElement.dataset.ready === undefined) performance.mark("explorer-ready");
  document.documentElement.dataset.ready = "";
  document.documentElement.dataset.shown = String(Number(document.documentElement.dataset.shown ?? 0) + 1);
}

function LinkValues(): Record<string, string> {
  const values: Record<string, string> = {};
  for (const name of kInputNames) if (lastTexts[name] !== undefined) values[name] = lastTexts[name]!;
  for (const name of kParameterNames) values[name] = lastTexts[name]!;
  return values;
}

// --- the charts ---------------------------------------------------------------------------
const kMm = (values: ArrayLike<number>) => Float64Array.from(values, (v) => v * 1000);

function Draw(charts: CaseCharts): void {
  lastCharts = charts;
  const v = charts.values;
  const keptLines = (pick: (c: CaseCharts) => { x: ArrayLike<number>; y: ArrayLike<number> }) =>
    kept.map((k, i) => ({ ...pick(k.charts), className: `line kept kept-${i}` }));
  DrawChart($<HTMLElement>("beam-chart") as unknown as SVGSVGElement, {
    lines: [...keptLines((c) => ({ x: c.path.x, y: kMm(c.path.z) })), { x: charts.path.x, y: kMm(charts.path.z) }],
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
  for (const details of document.querySelectorAll<HTMLDetailsElement>("details[data-table]")) {
    if (details.open) FillTable(details);
  }
  ShowDifferences();
}

// --- the observer's view -----------------------------------------------------------------
// Asked for only while its section is open, after the case, one at a time, the newest only.
let looking = false;
let lookWanted = false;
let lastEye: EyeAnswer | null = null;

function LookAgain(): void {
  if (!$<HTMLDetailsElement>("eye-details").open) return;
  if (looking) {
    lookWanted = true;
    return;
  }
  looking = true;
  lookWanted = false;
  const { boxes, parameters } = Boxes();
  const from = { text: InputBox("eye-from").value, unit: "mrad" };
  const to = { text: InputBox("eye-to").value, unit: "mrad" };
  eyeChannel ??= new Channel();
  eyeChannel.Ask<EyeAnswer>({ kind: "eye", boxes, parameters, from, to, width: 320, height: 240 }).then(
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
      xTitle: "ray's angle below the horizontal (mrad)",
      yTitle: "height on the wall (mm)",
      xFromZero: false,
    });
  }
  const table = document.querySelector<HTMLDetailsElement>('details[data-table="eye"]')!;
  if (table.open) FillTable(table);
}

// --- the fit ------------------------------------------------------------------------------
// A measurement file fitted from the boxes' parameters, in a worker of its own (a fit takes
// seconds); the result as caldeor-cli fit --format json has it.
let fitChannel: Channel | null = null;
let lastFit: FitAnswer | null = null;

async function FitFile(file: File): Promise<void> {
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

async function UseFit(): Promise<void> {
  if (lastFit?.set === undefined || lastFit.set === null) return;
  const texts = await TextsOf(kParameterNames.map((name) => lastFit!.set![name]!));
  kParameterNames.forEach((name, i) => (InputBox(name).value = texts[i]!));
  $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  recordNext = true;
  Study();
}

// --- the calibration's helpers ----------------------------------------------------------
// The air's refractivity gives a (and b = 0), the floor's heat transfer T0 and alpha, as
// caldeor-cli calibrate computes them; the values go into the calibration's boxes.
const kHelperBoxes = {
  air: ["wavelength", "temperature", "pressure", "humidity", "co2"],
  floor: ["length", "width", "emissivity", "temperature", "pressure", "flux"],
} as const;

async function ApplyHelper(helper: "air" | "floor"): Promise<void> {
  const boxes: Record<string, Box> = {};
  for (const name of kHelperBoxes[helper]) boxes[name] = { text: InputBox(`${helper}-${name}`).value, unit: "" };
  const equation = $<HTMLSelectElement>("air-equation").value;
  const answer = await Ask<HelperAnswer>({ kind: "helper", helper, boxes, equation });
  const result = $(`${helper}-result`);
  if (answer.failure !== undefined) {
    result.textContent = answer.failure.message;
    result.classList.add("message");
    return;
  }
  result.classList.remove("message");
  const set: Record<string, number> = helper === "air" ? { a: answer.a!, b: 0 } : { T0: answer.T0!, alpha: answer.alpha! };
  const names = Object.keys(set);
  const texts = await TextsOf(names.map((name) => set[name]!));
  names.forEach((name, i) => (InputBox(name).value = texts[i]!));
  if (helper === "floor") $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
  result.textContent =
    helper === "air"
      ? `n − 1 = ${answer.refractivity}: a = ${answer.a} K/atm, b = 0. ${answer.source}`
      : `Ts = ${answer.Ts} K: T0 = ${answer.T0} K, alpha = ${answer.alpha} W/(m² K). ${answer.source}`;
  recordNext = true;
  Study();
}

// --- kept cases ---------------------------------------------------------------------------
// Up to five cases kept beside the current one: drawn in every chart, and compared column by
// column with the current case.
interface KeptCase {
  label: string;
  fields: string[];
  charts: CaseCharts;
}
const kMaxKept = 5;
let kept: KeptCase[] = [];

function KeepCase(): void {
  if (lastFields === null || lastCharts === null) {
    Alert("There is no case to keep: a box holds a rejected value.");
    return;
  }
  if (kept.length === kMaxKept) kept.shift();
  const [flux, height, pressure, angle] = lastFields;
  kept.push({ label: `${kept.length + 1}: JQ ${flux}, h ${height}, P ${pressure}, Teta ${angle}`, fields: lastFields, charts: lastCharts });
  kept.forEach((k, i) => (k.label = `${i + 1}` + k.label.slice(k.label.indexOf(":"))));
  Draw(lastCharts);
}

function ClearKept(): void {
  kept = [];
  if (lastCharts !== null) Draw(lastCharts);
  else ShowDifferences();
}

// Each column of the current case and of each kept one, and the kept one's difference from the
// current case where both are numbers.
function ShowDifferences(): void {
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
  headCell("Column");
  headCell("Now");
  kept.forEach((k, i) => {
    headCell(`Kept ${i + 1}`);
    headCell(`Kept ${i + 1} − now`);
  });
  const body = table.createTBody();
  kColumns.forEach((column, c) => {
    const row = body.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = column;
    row.append(th);
    const now = lastFields?.[c] ?? "";
    row.insertCell().textContent = now;
    for (const k of kept) {
      const then = k.fields[c] ?? "";
      row.insertCell().textContent = then;
      const a = Number(then), b = Number(now);
      row.insertCell().textContent = then !== "" && now !== "" && Number.isFinite(a) && Number.isFinite(b) ? String(a - b) : then === now ? "" : "≠";
    }
  });
  const list = $("kept-list");
  list.replaceChildren(...kept.map((k, i) => {
    const item = document.createElement("li");
    item.className = `kept-${i}`;
    item.textContent = k.label;
    return item;
  }));
}

// --- undo and redo ------------------------------------------------------------------------
// The states the boxes were left in (a box's value entered, a set opened, a preset, a flux
// chosen on the chart), as links; undo and redo restore them through the link's reading.
const states: string[] = [];
let stateIndex = -1;
let recordNext = true;

function Record(): void {
  const fragment = LinkFragment(LinkValues());
  if (states[stateIndex] === fragment) return;
  states.splice(stateIndex + 1);
  states.push(fragment);
  stateIndex = states.length - 1;
  UpdateUndo();
}

function UpdateUndo(): void {
  $<HTMLButtonElement>("undo").disabled = stateIndex <= 0;
  $<HTMLButtonElement>("redo").disabled = stateIndex >= states.length - 1;
}

async function Restore(step: number): Promise<void> {
  const index = stateIndex + step;
  if (index < 0 || index >= states.length) return;
  stateIndex = index;
  UpdateUndo();
  const reading = SetTextOfFragment(states[index]!);
  if ("text" in reading) {
    const set = await Ask<SetAnswer>({ kind: "readSet", text: reading.text });
    if (set.failure === undefined) await ApplySet(set, false);
  }
}

// --- exports of the charts ----------------------------------------------------------------
// A chart as a standalone SVG file, its colours written in from the page's current theme.
function ChartSvg(svg: SVGSVGElement): string {
  const copy = svg.cloneNode(true) as SVGSVGElement;
  copy.setAttribute("xmlns", "http://www.w3.org/2000/svg");
  const style = getComputedStyle(document.documentElement);
  const colour = (name: string) => style.getPropertyValue(name).trim();
  const sheet = document.createElementNS("http://www.w3.org/2000/svg", "style");
  sheet.textContent =
    `svg{background:${colour("--panel")};font-family:sans-serif}` +
    `.grid line{stroke:${colour("--grid")}}text{fill:${colour("--text")};font-size:12px}` +
    `.line{fill:none;stroke:${colour("--line")};stroke-width:2}.kept{stroke:${colour("--muted")};stroke-width:1.5;stroke-dasharray:2 3}` +
    `.marker{stroke:${colour("--marker")};stroke-width:1.5;stroke-dasharray:5 4}.point{fill:${colour("--marker")}}`;
  copy.prepend(sheet);
  const box = copy.viewBox.baseVal;
  copy.setAttribute("width", String(box.width));
  copy.setAttribute("height", String(box.height));
  return new XMLSerializer().serializeToString(copy);
}

async function ExportChart(id: string, format: "svg" | "png"): Promise<void> {
  const svg = document.getElementById(id) as unknown as SVGSVGElement;
  const text = ChartSvg(svg);
  if (format === "svg") {
    Download(`caldeor-${id}.svg`, "image/svg+xml", text);
    return;
  }
  const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
  const image = new Image();
  await new Promise<void>((done, failed) => {
    image.onload = () => done();
    image.onerror = () => failed(new Error("the chart could not be drawn as a picture"));
    image.src = url;
  });
  const box = svg.viewBox.baseVal;
  const canvas = document.createElement("canvas");
  canvas.width = box.width * 2;
  canvas.height = box.height * 2;
  const context = canvas.getContext("2d")!;
  context.scale(2, 2);
  context.drawImage(image, 0, 0);
  URL.revokeObjectURL(url);
  const blob = await new Promise<Blob | null>((done) => canvas.toBlob(done, "image/png"));
  if (blob === null) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = `caldeor-${id}.png`;
  document.body.append(link);
  link.click();
  link.remove();
}

function FillTable(details: HTMLDetailsElement): void {
  if (lastCharts === null) return;
  const c = lastCharts;
  const tables: Record<string, [string[], ArrayLike<number>[]]> = {
    beam: [["x (m)", "z (m)"], [c.path.x, c.path.z]],
    profile: [["z (m)", "T (K)", "n"], [c.profile.z, c.profile.T, c.profile.n]],
    curve: [["flux (W/m²)", "critical angle (rad)"], [c.curve.flux, c.curve.critical]],
    eye: [["ray's angle (rad)", "height on the wall (m)"], [lastEye?.angle ?? [], lastEye?.wallHeight ?? []]],
  };
  const [heads, columns] = tables[details.dataset.table!]!;
  const table = document.createElement("table");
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
  details.querySelector("div")!.replaceChildren(table);
}

function SetFlux(flux: number): void {
  const clamped = Math.min(1000, Math.max(0, flux));
  InputBox("flux").value = String(Math.round(clamped * 10) / 10);
  recordNext = true;
  Study();
}

// --- files and links ----------------------------------------------------------------------
function Alert(message: string): void {
  const alert = $("alert");
  alert.textContent = message;
  alert.hidden = message === "";
}
function Status(message: string): void {
  $("status").textContent = message;
}

async function TextsOf(values: number[]): Promise<string[]> {
  return Ask<string[]>({ kind: "texts", values });
}

// A set read by the study into the boxes, each in the Run's unit.
async function ApplySet(set: SetAnswer, record = true): Promise<void> {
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
  recordNext = record;
  Study();
}

// A set's text read by the study; a failure is shown with its line and leaves the boxes.
async function ReadSetText(text: string, source: string): Promise<boolean> {
  const set = await Ask<SetAnswer>({ kind: "readSet", text });
  if (set.failure !== undefined) {
    Alert(`${source}: ${set.failure.message}`);
    return false;
  }
  Alert("");
  await ApplySet(set);
  return true;
}

async function OpenFile(file: File): Promise<void> {
  if (file.size > kMaxSetBytes) {
    Alert(`${file.name}: the file is larger than ${kMaxSetBytes} bytes, which no set is`);
    return;
  }
  const text = await file.text();
  if (await ReadSetText(text, file.name)) Status(`Opened ${file.name}`);
}

function Download(name: string, type: string, text: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function SaveSet(): Promise<void> {
  const parameters: Record<string, number> = {};
  for (const name of kParameterNames) parameters[name] = Number(lastTexts[name]);
  const inputs: Record<string, string> = {};
  for (const name of kInputNames) if (lastTexts[name] !== undefined && lastTexts[name] !== "") inputs[name] = lastTexts[name]!;
  const written = await Ask<{ text?: string; failure?: { message: string } }>({ kind: "writeSet", parameters, inputs });
  if (written.text === undefined) Alert(written.failure?.message ?? "the set could not be written");
  else Download("caldeor-set.txt", "text/plain", written.text);
}

function ExportCsv(): void {
  if (lastFields === null) {
    Alert("There is no case to export: a box holds a rejected value.");
    return;
  }
  Download("caldeor-case.csv", "text/csv", kColumns.join(",") + "\n" + lastFields.join(",") + "\n");
}

async function CopyLink(): Promise<void> {
  const link = location.href.split("#")[0] + LinkFragment(LinkValues());
  try {
    await navigator.clipboard.writeText(link);
    Status("The link is copied.");
  } catch {
    Status(`Copy this link: ${link}`);
  }
}

// --- units --------------------------------------------------------------------------------
async function ChangeUnit(name: string, select: HTMLSelectElement): Promise<void> {
  const value = Number(lastTexts[name]);
  if (lastTexts[name] !== undefined && Number.isFinite(value)) {
    const shown = await Ask<number | null>({ kind: "inUnit", value, unit: select.value });
    if (shown !== null) InputBox(name).value = String(shown);
  }
  Study();
}

function FillUnits(name: string, quantity: string): void {
  const select = $<HTMLSelectElement>(`${name}-unit`);
  for (const unit of start.units.filter((u) => u.quantity === quantity)) select.add(new Option(unit.name, unit.name));
  select.addEventListener("change", () => void ChangeUnit(name, select));
}

function BuildParameters(): void {
  const holder = $("parameters");
  for (const name of kParameterNames) {
    const row = document.createElement("div");
    row.className = "row";
    const label = document.createElement("label");
    label.htmlFor = name;
    label.textContent = name;
    const box = document.createElement("input");
    box.id = name;
    box.inputMode = "decimal";
    box.autocomplete = "off";
    box.spellcheck = false;
    box.setAttribute("aria-describedby", `${name}-message`);
    const message = document.createElement("span");
    message.className = "message";
    message.id = `${name}-message`;
    row.append(label, box);
    if (name === "T0") {
      const unit = document.createElement("select");
      unit.id = "T0-unit";
      unit.setAttribute("aria-label", "Unit of T0");
      row.append(unit);
    }
    row.append(message);
    holder.append(row);
  }
  FillUnits("T0", "temperature");
  const presets = $<HTMLSelectElement>("preset");
  start.presets.forEach((preset, i) => presets.add(new Option(preset.name, String(i))));
  presets.addEventListener("change", async () => {
    const preset = start.presets[Number(presets.value)];
    $("preset-source").textContent = preset === undefined ? "" : preset.source;
    if (preset === undefined) return;
    const values = kParameterNames.map((name) => preset.parameters[name as keyof typeof preset.parameters] ?? start.parameters[name]!);
    const texts = await TextsOf(values);
    kParameterNames.forEach((name, i) => (InputBox(name).value = texts[i]!));
    $<HTMLSelectElement>("T0-unit").selectedIndex = 0;
    for (const [name, text] of Object.entries(preset.inputs)) {
      if ((kInputNames as readonly string[]).includes(name)) InputBox(name).value = text;
    }
    recordNext = true;
    Study();
  });
}

// --- the theme ----------------------------------------------------------------------------
function WireTheme(): void {
  const theme = $<HTMLSelectElement>("theme");
  theme.addEventListener("change", () => {
    if (theme.value === "auto") delete document.documentElement.dataset.theme;
    else document.documentElement.dataset.theme = theme.value;
  });
}

// --- start --------------------------------------------------------------------------------
async function Begin(): Promise<void> {
  WireTheme();
  start = await Ask<StartAnswer>({ kind: "start" });
  const rows = $("readout-rows");
  for (const column of kColumns) {
    const row = document.createElement("tr");
    const head = document.createElement("th");
    head.scope = "row";
    head.textContent = column;
    const cell = document.createElement("td");
    cell.dataset.column = column;
    row.append(head, cell);
    rows.append(row);
  }
  FillUnits("angle", "angle");
  FillUnits("pressure", "pressure");
  BuildParameters();
  for (const box of document.querySelectorAll<HTMLInputElement>("form input")) {
    box.addEventListener("input", Study);
    // A value entered (Enter, or leaving the box) is a state undo can return to.
    box.addEventListener("change", () => {
      recordNext = true;
      Study();
    });
  }
  $("keep").addEventListener("click", KeepCase);
  $("air-apply").addEventListener("click", () => void ApplyHelper("air"));
  $("floor-apply").addEventListener("click", () => void ApplyHelper("floor"));
  const fitPicker = $<HTMLInputElement>("fit-file");
  fitPicker.addEventListener("change", () => {
    const file = fitPicker.files?.[0];
    fitPicker.value = "";
    if (file !== undefined) void FitFile(file);
  });
  // A file dropped on the fit's section is measurements; anywhere else, a set.
  $("fit").addEventListener("drop", (event) => {
    event.preventDefault();
    event.stopPropagation();
    const file = event.dataTransfer?.files[0];
    if (file !== undefined) void FitFile(file);
  });
  $("fit-use").addEventListener("click", () => void UseFit());
  $("clear-kept").addEventListener("click", ClearKept);
  $("undo").addEventListener("click", () => void Restore(-1));
  $("redo").addEventListener("click", () => void Restore(1));
  document.addEventListener("keydown", (event) => {
    const target = event.target as HTMLElement;
    // A box keeps its own undo of what is typed in it.
    if (target instanceof HTMLInputElement || !(event.ctrlKey || event.metaKey)) return;
    const key = event.key.toLowerCase();
    if (key === "z" || key === "y") {
      event.preventDefault();
      void Restore(key === "y" || event.shiftKey ? 1 : -1);
    }
  });
  for (const button of document.querySelectorAll<HTMLButtonElement>("button[data-export]")) {
    const [id, format] = button.dataset.export!.split(":") as [string, "svg" | "png"];
    button.addEventListener("click", () => void ExportChart(id, format).catch((e: Error) => Alert(e.message)));
  }
  for (const form of document.querySelectorAll("form")) form.addEventListener("submit", (event) => event.preventDefault());
  $("copy-link").addEventListener("click", () => void CopyLink());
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
    if (file !== undefined) void OpenFile(file);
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
  for (const id of ["eye-from", "eye-to"]) InputBox(id).addEventListener("input", LookAgain);
  for (const details of document.querySelectorAll<HTMLDetailsElement>("details[data-table]")) {
    details.addEventListener("toggle", () => details.open && FillTable(details));
    // A table that scrolls is reached by the keyboard, under the name of its summary.
    const holder = details.querySelector("div")!;
    holder.tabIndex = 0;
    holder.setAttribute("role", "region");
    holder.setAttribute("aria-label", details.querySelector("summary")!.textContent ?? "");
  }
  // The state from the link, through the set file's reading; a refused link starts from the
  // defaults, with its message.
  const defaults: SetAnswer = { parameters: start.parameters, inputs: {} };
  const fragment = location.hash;
  const reading = SetTextOfFragment(fragment);
  if ("message" in reading) {
    Alert(`The link was refused: ${reading.message}. The explorer starts from the defaults.`);
    history.replaceState(null, "", location.pathname);
    await ApplySet(defaults);
  } else if (reading.text === "") {
    await ApplySet(defaults);
  } else if (!(await ReadSetText(reading.text, "The link was refused"))) {
    Alert($("alert").textContent + ". The explorer starts from the defaults.");
    await ApplySet(defaults);
  }
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(() => Status("This browser keeps no copy for offline use."));
  }
}

worker.onerror = () => {
  const failure = $("load-failure");
  failure.textContent = "The explorer's core did not load: this browser may lack WebAssembly or Web Workers.";
  failure.hidden = false;
};
Begin().catch((error: unknown) => {
  const failure = $("load-failure");
  failure.textContent = `The explorer's core did not load: ${error instanceof Error ? error.message : String(error)}`;
  failure.hidden = false;
});
