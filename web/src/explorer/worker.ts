// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's study, off the page's thread: the core in WebAssembly answers the page's
// requests one at a time. The page sends a case only when the one before is answered, and then
// only its newest, so a change that was superseded is never studied.
import type { Box, CaseAnswer, CaseCharts, CaseRequest, EyeAnswer, EyeRequest, FanRay, Request, StartAnswer } from "./protocol.js";
import { FanReach, PngSize, ReadPictureSide } from "./eye_rules.js";
import { AirConditions } from "./air_vapour.js";

declare function importScripts(...urls: string[]): void;
interface WorkerScope {
  onmessage: ((event: MessageEvent) => void) | null;
  postMessage(message: unknown, transfer?: Transferable[]): void;
  CaldeorCore: (options: object) => Promise<Module>;
}
const scope = self as unknown as WorkerScope;

interface BoxReading {
  value?: number;
  text?: string;
  message?: string;
}
interface Module {
  boxValue(text: string, unit: string): BoxReading;
  unitValue(value: number, unit: string): number | null;
  roundTripText(value: number): string;
  explorerCase(
    inputs: Record<string, string>,
    parameters: Record<string, number>,
    top: number,
  ): { fields?: string[]; message?: string } & Partial<CaseCharts>;
  fit(text: string, parameters: Record<string, number>, inputs: Record<string, string>, free: string, maxIterations: number): object;
  namesMeasuredColumn(text: string): boolean;
  calibrateAir(air: Record<string, number>, equation: string): object;
  calibrateFloor(floor: Record<string, number>): object;
  eyeView(inputs: Record<string, string>, parameters: Record<string, number>, view: object): EyeAnswer;
  eyePictureRules(): { maxSide: number; maxPixels: number; maxFileBytes: number; sky: number[] };
  setEyePicture(rgb: Uint8Array, columns: number, rows: number): string;
  rayFan(inputs: Record<string, string>, parameters: Record<string, number>, from: number, to: number, rays: number, reach: number, points: number): { rays?: FanRay[]; message?: string };
  criticalCurve(height: string, pressure: string, parameters: Record<string, number>, n: number): CaseCharts["curve"];
  presets(): StartAnswer["presets"];
  units(): StartAnswer["units"];
  defaults(): Record<string, number>;
  runInputs(): Record<string, { start: string }>;
  readSet(text: string): object;
  writeSet(parameters: Record<string, number>, inputs: Record<string, string>): object;
}

importScripts("caldeor-core.js");
const loading = scope.CaldeorCore({ print: () => {}, printErr: () => {} });

// The curve depends on the height, the pressure and the parameters only: kept for the next
// case that shares them.
let curveKey = "";
let curve: CaseCharts["curve"] | null = null;

// The boxes read as the study reads them: each one's message, or its value's text.
function ReadBoxes(core: Module, request: Pick<CaseRequest, "boxes" | "parameters">) {
  const errors: Record<string, string> = {};
  const texts: Record<string, string> = {};
  const inputs: Record<string, string> = {};
  for (const [name, box] of Object.entries(request.boxes)) {
    if (name === "wall" && box.text.trim() === "") {
      inputs[name] = "";
      continue;
    }
    const reading = core.boxValue(box.text, box.unit);
    if (reading.message !== undefined) errors[name] = reading.message;
    else inputs[name] = texts[name] = reading.text!;
  }
  const parameters: Record<string, number> = {};
  for (const [name, box] of Object.entries(request.parameters)) {
    const reading = core.boxValue(box.text, box.unit);
    if (reading.message !== undefined) errors[name] = reading.message;
    else {
      parameters[name] = reading.value!;
      texts[name] = reading.text!;
    }
  }
  return { errors, texts, inputs, parameters };
}

function StudyCase(core: Module, request: CaseRequest): CaseAnswer {
  const { errors, texts, inputs, parameters } = ReadBoxes(core, request);
  if (Object.keys(errors).length > 0) return { errors, texts, fields: null, message: null, charts: null };
  const studied = core.explorerCase(inputs, parameters, NaN);
  if (studied.message !== undefined || studied.fields === undefined) {
    if (studied.message?.startsWith("the wall")) errors.wall = studied.message;
    return { errors, texts, fields: null, message: studied.message ?? null, charts: null };
  }
  const key = JSON.stringify([inputs.height, inputs.pressure, parameters]);
  if (key !== curveKey || curve === null) {
    curve = core.criticalCurve(inputs.height!, inputs.pressure!, parameters, 500);
    curveKey = key;
  }
  const charts: CaseCharts = { path: studied.path!, profile: studied.profile!, curve, values: studied.values! };
  if (request.fan !== undefined) charts.fan = Fan(core, request.fan, inputs, parameters, studied.path!.x);
  return { errors, texts, fields: studied.fields, message: null, charts };
}

// The desktop explorer's fan: 13 rays of the eye's field in 48 steps each, to the wall or as
// far as the beam goes; none while a field box holds a rejected value.
function Fan(core: Module, field: { from: Box; to: Box }, inputs: Record<string, string>,
  parameters: Record<string, number>, pathX: Float64Array): FanRay[] {
  const from = core.boxValue(field.from.text, field.from.unit);
  const to = core.boxValue(field.to.text, field.to.unit);
  if (from.value === undefined || to.value === undefined) return [];
  const fan = core.rayFan(inputs, parameters, from.value, to.value, 13, FanReach(pathX[pathX.length - 1]), 48);
  return fan.rays ?? [];
}

// The eye's view: the field and the target read from their boxes, then the study's picture.
function Look(core: Module, request: EyeRequest): EyeAnswer {
  const { errors, inputs, parameters } = ReadBoxes(core, request);
  if (Object.keys(errors).length > 0) return { message: "A box holds a rejected value." };
  const from = core.boxValue(request.from.text, request.from.unit);
  const to = core.boxValue(request.to.text, request.to.unit);
  if (from.message !== undefined) return { message: `Top row's angle: ${from.message}` };
  if (to.message !== undefined) return { message: `Bottom row's angle: ${to.message}` };
  const columns = ReadPictureSide(request.columns.text);
  const rows = ReadPictureSide(request.rows.text);
  if (typeof columns !== "number") return { message: `Picture's width: ${columns.message}` };
  if (typeof rows !== "number") return { message: `Picture's height: ${rows.message}` };
  // An empty box takes caldeor-cli view's default, NaN to the module.
  const length = (box: Box, what: string): number | string => {
    if (box.text.trim() === "") return NaN;
    const reading = core.boxValue(box.text, box.unit);
    return reading.message !== undefined ? `${what}: ${reading.message}` : reading.value!;
  };
  const targetHeight = length(request.targetHeight, "Target height");
  const stripe = length(request.stripe, "Stripe");
  if (typeof targetHeight === "string") return { message: targetHeight };
  if (typeof stripe === "string") return { message: stripe };
  return core.eyeView(inputs, parameters, {
    from: from.value!, to: to.value!, columns, rows, target: request.target, targetHeight, stripe,
  });
}

// A picture of one's own for the target: a PNG decoded by the browser without colour management
// (so its bytes are the file's), its transparent parts over the sky's colour as caldeor-cli
// view reads a PNG, then kept by the module for the views that follow.
async function TakePicture(core: Module, file: Blob, name: string): Promise<{ columns?: number; rows?: number; message?: string }> {
  const rules = core.eyePictureRules();
  if (file.size > rules.maxFileBytes) return { message: `${name}: the file is larger than ${rules.maxFileBytes} bytes, which no target picture is` };
  const size = PngSize(new Uint8Array(await file.slice(0, 24).arrayBuffer()));
  if (size === null) return { message: `${name}: not a PNG picture` };
  const { width, height } = size;
  if (width < 1 || height < 1 || width > rules.maxSide || height > rules.maxSide || width * height > rules.maxPixels) {
    return { message: `${name}: the picture is ${width} x ${height} pixels; a target takes at most ${rules.maxSide} a side and ${rules.maxPixels} in all` };
  }
  let bitmap: ImageBitmap;
  try {
    bitmap = await createImageBitmap(file, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
  } catch {
    return { message: `${name}: the PNG picture cannot be read` };
  }
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = canvas.getContext("2d", { willReadFrequently: true })!;
  context.fillStyle = `rgb(${rules.sky.join(",")})`;
  context.fillRect(0, 0, bitmap.width, bitmap.height);
  context.drawImage(bitmap, 0, 0);
  const rgba = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  bitmap.close();
  const rgb = new Uint8Array((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i]!;
    rgb[j + 1] = rgba[i + 1]!;
    rgb[j + 2] = rgba[i + 2]!;
  }
  const problem = core.setEyePicture(rgb, canvas.width, canvas.height);
  return problem === "" ? { columns: canvas.width, rows: canvas.height } : { message: `${name}: ${problem}` };
}

function Answer(core: Module, request: Request): unknown {
  switch (request.kind) {
    case "start": {
      const starts: Record<string, string> = {};
      for (const [name, input] of Object.entries(core.runInputs())) starts[name] = input.start;
      return { presets: core.presets(), units: core.units(), parameters: core.defaults(), starts };
    }
    case "case":
      return StudyCase(core, request);
    case "fit": {
      const { errors, inputs, parameters } = ReadBoxes(core, request);
      const first = Object.entries(errors)[0];
      if (first !== undefined) return { failure: { message: `${first[0]}: ${first[1]}`, line: 0 } };
      return core.fit(request.text, parameters, inputs, request.free, request.maxIterations);
    }
    case "helper": {
      const values: Record<string, number> = {};
      for (const [name, box] of Object.entries(request.boxes)) {
        const reading = core.boxValue(box.text, box.unit);
        // The vapour box is named by what it holds: humidity, dew point or frost point.
        const shown = name === "vapour" ? (request.vapour ?? "humidity").replace("-", " ") : name;
        if (reading.message !== undefined) return { failure: { message: `${shown}: ${reading.message}`, line: 0 } };
        values[name] = reading.value!;
      }
      if (request.helper === "floor") return core.calibrateFloor(values);
      return core.calibrateAir(AirConditions(values, request.vapour ?? "humidity"), request.equation);
    }
    case "eye":
      return Look(core, request);
    case "eyePicture":
      return TakePicture(core, request.file, request.name);
    case "readSet":
      return core.readSet(request.text);
    case "fileKind":
      return core.namesMeasuredColumn(request.text) ? "measurements" : "set";
    case "writeSet":
      return core.writeSet(request.parameters, request.inputs);
    case "inUnit":
      return core.unitValue(request.value, request.unit);
    case "inRunUnit":
      return core.boxValue(request.box.text, request.box.unit).value ?? null;
    case "texts":
      return request.values.map((value) => core.roundTripText(value));
  }
}

scope.onmessage = (event: MessageEvent) => {
  const { id, request } = event.data as { id: number; request: Request };
  loading.then(
    (core) => {
      const failed = (error: unknown) => scope.postMessage({ id, error: error instanceof Error ? error.message : String(error) });
      try {
        const answer = Answer(core, request);
        if (answer instanceof Promise) answer.then((a) => scope.postMessage({ id, answer: a }), failed);
        else scope.postMessage({ id, answer });
      } catch (error) {
        failed(error);
      }
    },
    (error: unknown) => scope.postMessage({ id, error: `the core did not load: ${String(error)}` }),
  );
};
