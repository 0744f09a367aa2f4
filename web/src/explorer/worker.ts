// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's study, off the page's thread: the core in WebAssembly answers the page's
// requests one at a time. The page sends a case only when the one before is answered, and then
// only its newest, so a change that was superseded is never studied.
import type { CaseAnswer, CaseCharts, CaseRequest, EyeAnswer, Request, StartAnswer } from "./protocol.js";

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
  eyeView(inputs: Record<string, string>, parameters: Record<string, number>, from: number, to: number, width: number, height: number): EyeAnswer;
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
  const charts = { path: studied.path!, profile: studied.profile!, curve, values: studied.values! };
  return { errors, texts, fields: studied.fields, message: null, charts };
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
        if (reading.message !== undefined) return { failure: { message: `${name}: ${reading.message}`, line: 0 } };
        values[name] = reading.value!;
      }
      if (request.helper === "floor") return core.calibrateFloor(values);
      // The humidity is typed in percent, as caldeor-cli calibrate takes it.
      values.humidity = values.humidity! / 100;
      return core.calibrateAir(values, request.equation);
    }
    case "eye": {
      const { errors, inputs, parameters } = ReadBoxes(core, request);
      if (Object.keys(errors).length > 0) return { message: "A box holds a rejected value." };
      const from = core.boxValue(request.from.text, request.from.unit);
      const to = core.boxValue(request.to.text, request.to.unit);
      if (from.message !== undefined) return { message: `Top row's angle: ${from.message}` };
      if (to.message !== undefined) return { message: `Bottom row's angle: ${to.message}` };
      return core.eyeView(inputs, parameters, from.value!, to.value!, request.width, request.height);
    }
    case "readSet":
      return core.readSet(request.text);
    case "fileKind":
      return core.namesMeasuredColumn(request.text) ? "measurements" : "set";
    case "writeSet":
      return core.writeSet(request.parameters, request.inputs);
    case "inUnit":
      return core.unitValue(request.value, request.unit);
    case "texts":
      return request.values.map((value) => core.roundTripText(value));
  }
}

scope.onmessage = (event: MessageEvent) => {
  const { id, request } = event.data as { id: number; request: Request };
  loading.then(
    (core) => {
      try {
        scope.postMessage({ id, answer: Answer(core, request) });
      } catch (error) {
        scope.postMessage({ id, error: error instanceof Error ? error.message : String(error) });
      }
    },
    (error: unknown) => scope.postMessage({ id, error: `the core did not load: ${String(error)}` }),
  );
};
