// SPDX-License-Identifier: GPL-3.0-or-later
// The typed face of caldeor-core, the study in WebAssembly: the page's one door to the core.
// Numbers are doubles, texts are the window's; a command gives back the texts it wrote and, when
// it failed, the failure's message, with everything written before the failure kept.

export type Texts = Record<string, string>;

// The ten calibration parameters, by their symbols.
export interface Parameters {
  T0: number; // K
  alpha: number; // W/(m^2 K)
  hDa: number; // m
  hAa: number; // K
  hDb: number; // m
  hAb: number; // K
  a: number; // K/atm
  b: number; // K/atm^2
  Pmin: number; // atm
  Pmax: number; // atm
}

export interface RunState {
  JQ: number;
  h: number;
  P: number;
  Teta: number;
  Ts: number;
  Th: number;
  nh: number;
  ns: number;
  CosK: number;
  ResultText: string;
}

export interface CommandResult {
  texts: Texts; // the texts the command wrote, by control name, in the order it wrote them
  message: string | null; // the failure's message, before the error box adds its full stop
}

export interface CalibrationEntry {
  control: string; // "Edit1"
  name: keyof Parameters; // "T0"
  caption: string; // "T0(K)="
  unit: string;
  defaultValue: number;
  mirror: string | null; // "Label22" for Pmin
}

export interface RunInput {
  min: number;
  max: number;
  step: number; // 0: not rounded
  start: string; // the box's first text
}

export interface Preset {
  name: string;
  source: string;
  parameters: Partial<Parameters>;
  inputs: Record<string, string>;
}

export interface SetFile {
  parameters: Parameters;
  inputs: Record<string, string>; // "flux" -> "500"
  lines: Record<string, number>; // "flux" -> 3
}

export interface SetCase {
  flux: number;
  height: number;
  pressure: number;
  angle: number;
  wall: number | null;
}

export interface Cases {
  flux: ArrayLike<number>;
  height: ArrayLike<number>;
  pressure: ArrayLike<number>;
  angle: ArrayLike<number>;
}

export const kStudyColumns = [
  "flux",
  "height",
  "pressure",
  "angle",
  "Ts",
  "Th",
  "nh",
  "ns",
  "criticalGridAngle",
  "criticalAngle",
  "margin",
  "turningHeight",
  "turningDistance",
  "floorDistance",
  "wallHeight",
] as const;
export type StudyColumn = (typeof kStudyColumns)[number];

export type StudyResult = Record<StudyColumn, Float64Array> & {
  outcome: Uint8Array; // 1 wall, 2 Floor, 0 failed
  failures: { index: number; message: string }[];
};

// A set file's text that cannot be read; line is 0 where no line is at fault.
export class SetFileError extends Error {
  constructor(
    message: string,
    readonly line: number,
  ) {
    super(message);
    this.name = "SetFileError";
  }
}

interface Failed {
  failure?: { message: string; line: number };
}

// What emscripten's module object offers, as caldeor_module.cpp binds it. The commands take the
// parameters as numbers in the calibration table's order and the run in kRunMembers' order.
export interface CoreModule {
  run(
    flux: string,
    height: string,
    pressure: string,
    angle: string,
    parameters: ArrayLike<number>,
    separator: string,
    previous: ArrayLike<number> | null,
    previousText: string,
  ): RunOutcome;
  change(
    texts: Texts,
    parameters: ArrayLike<number>,
    separator: string,
  ): CommandResult & { parameters: Float64Array };
  test(texts: Texts, parameters: ArrayLike<number>, separator: string): CommandResult;
  numberText(x: number, separator: string): string;
  calibrationTable(): CalibrationEntry[];
  defaults(): Parameters;
  runInputs(): Record<"flux" | "height" | "pressure" | "angle", RunInput>;
  presets(): Preset[];
  readSet(text: string): SetFile & Failed;
  readSetCase(text: string): SetCase & Failed;
  writeSet(parameters: Parameters, inputs: Record<string, string>): { text: string } & Failed;
  study(cases: Cases, parameters: Parameters, wall: number | null): StudyResult & Failed;
}

function Checked<T>(result: T & Failed): T {
  if (result.failure !== undefined) {
    throw new SetFileError(result.failure.message, result.failure.line);
  }
  return result;
}

// A study's inputs that break a rule (a wall distance below 0, inputs of different lengths).
function CheckedStudy<T>(result: T & Failed): T {
  if (result.failure !== undefined) throw new RangeError(result.failure.message);
  return result;
}

const kRunMembers = ["JQ", "h", "P", "Teta", "Ts", "Th", "nh", "ns", "CosK"] as const;

// The Run's controls, as the module numbers them in RunOutcome.order.
const kRunControls = ["Edit4", "Edit12", "Edit16", "Edit17", "Edit5", "Label26"] as const;

// What the module's run gives: each control's text, which of them it wrote in which order, the
// failure, and the state.
export type RunOutcome = Record<(typeof kRunControls)[number], string> &
  RunState & { order: string; message: string; failed: boolean };

export class Core {
  private readonly names: (keyof Parameters)[];

  constructor(private readonly module: CoreModule) {
    this.names = module.calibrationTable().map((entry) => entry.name);
  }

  private Numbers(parameters: Parameters): number[] {
    return this.names.map((name) => parameters[name]);
  }

  private Parameters(numbers: ArrayLike<number>): Parameters {
    const parameters = {} as Parameters;
    this.names.forEach((name, i) => (parameters[name] = numbers[i]!));
    return parameters;
  }

  // The "Run" button over the main page's texts; run is the state it leaves, which keeps the
  // previous run's values where a failure stopped it.
  Run(
    texts: Texts,
    parameters: Parameters,
    separator: string,
    previous: RunState | null = null,
  ): CommandResult & { run: RunState } {
    const outcome = this.module.run(
      texts.Edit4 ?? "",
      texts.Edit12 ?? "",
      texts.Edit16 ?? "",
      texts.Edit17 ?? "",
      this.Numbers(parameters),
      separator,
      previous === null ? null : kRunMembers.map((name) => previous[name]),
      previous?.ResultText ?? "",
    );
    const written: Texts = {};
    for (const index of outcome.order) {
      const control = kRunControls[Number(index)]!;
      written[control] = outcome[control];
    }
    const run = { ResultText: outcome.ResultText } as RunState;
    for (const name of kRunMembers) run[name] = outcome[name];
    return { texts: written, message: outcome.failed ? outcome.message : null, run };
  }
  // "Change": the calibration boxes into a copy of parameters.
  Change(
    texts: Texts,
    parameters: Parameters,
    separator: string,
  ): CommandResult & { parameters: Parameters } {
    const result = this.module.change(texts, this.Numbers(parameters), separator);
    return { texts: result.texts, message: result.message, parameters: this.Parameters(result.parameters) };
  }
  // "Tets": the air temperature for the test's flux and height.
  Test(texts: Texts, parameters: Parameters, separator: string): CommandResult {
    return this.module.test(texts, this.Numbers(parameters), separator);
  }
  NumberText(x: number, separator: string): string {
    return this.module.numberText(x, separator);
  }
  CalibrationTable(): CalibrationEntry[] {
    return this.module.calibrationTable();
  }
  Defaults(): Parameters {
    return this.module.defaults();
  }
  RunInputs() {
    return this.module.runInputs();
  }
  Presets(): Preset[] {
    return this.module.presets();
  }
  // SetFileError for a text that is not a set file ("line 3: unknown name 'T1'").
  ReadSet(text: string): SetFile {
    return Checked(this.module.readSet(text));
  }
  ReadSetCase(text: string): SetCase {
    return Checked(this.module.readSetCase(text));
  }
  WriteSet(parameters: Parameters, inputs: Record<string, string> = {}): string {
    return Checked(this.module.writeSet(parameters, inputs)).text;
  }
  // Cases as columns; each input one value or one per case; a case that fails has NaN in every
  // column, 0 as its outcome and its message in failures. RangeError for a wall that breaks the
  // wall's rule or inputs of different lengths.
  Study(cases: Cases, parameters: Parameters, wall: number | null = null): StudyResult {
    const toArray = (x: ArrayLike<number>) => Array.from(x);
    return CheckedStudy(
      this.module.study(
        {
          flux: toArray(cases.flux),
          height: toArray(cases.height),
          pressure: toArray(cases.pressure),
          angle: toArray(cases.angle),
        },
        parameters,
        wall,
      ),
    );
  }
}

export type CoreFactory = (options?: object) => Promise<CoreModule>;

// The module from emscripten's factory; a factory that fails rejects with its reason.
export async function LoadCore(factory: CoreFactory, options: object = {}): Promise<Core> {
  return new Core(await factory(options));
}
