// SPDX-License-Identifier: GPL-3.0-or-later
// What the explorer's page and its worker say to each other. The page asks; the worker answers
// each request with the same id. Boxes travel as the texts typed and their units; the worker
// reads them with the study's reading.
import type { Preset } from "../core.js";

export type BoxName = "flux" | "height" | "pressure" | "angle" | "wall";
export interface Box {
  text: string;
  unit: string; // "" for the box's one unit, else a unit of study/input_units.h
}

export interface CaseRequest {
  kind: "case";
  boxes: Record<BoxName, Box>; // the wall's text "" when there is none
  parameters: Record<string, Box>; // the ten, by the set file's names
  fan?: { from: Box; to: Box }; // the eye's field, when its ray fan is drawn on the beam chart
}
export type Vapour = "humidity" | "dew-point" | "frost-point";
export type EyeTarget = "stripes" | "checker" | "picture";
// The eye's view through the case's air of a target on the wall.
export interface EyeRequest {
  kind: "eye";
  boxes: Record<BoxName, Box>;
  parameters: Record<string, Box>;
  from: Box; // the top row's angle below the horizontal
  to: Box; // the bottom row's
  columns: Box; // the picture's width in pixels
  rows: Box; // its height, the field's rays
  target: EyeTarget; // "picture": the one the worker took last (eyePicture)
  targetHeight: Box; // m; "" for caldeor-cli view's default, twice the eye's height
  stripe: Box; // m; "" for a tenth of the target's height
}
export interface EyeAnswer {
  message?: string; // why there is no picture
  width?: number;
  height?: number;
  rgb?: Uint8Array;
  angle?: Float64Array;
  wallHeight?: Float64Array;
  csv?: string; // the rays in caldeor-cli view's columns
  vanishingLine?: string | null; // rad, caldeor-cli view's text
  lowestHeight?: string | null; // m, caldeor-cli view's text
  bands?: number;
}

// One ray of the eye's fan, from the eye to the wall or the floor, or as far as the fan goes.
export interface FanRay {
  angle: number;
  x: Float64Array;
  z: Float64Array;
  meets: "wall" | "floor";
}

export interface CaseCharts {
  path: { x: Float64Array; z: Float64Array };
  fan?: FanRay[];
  profile: { z: Float64Array; T: Float64Array; n: Float64Array };
  curve: { flux: Float64Array; critical: Float64Array; failure: string };
  values: { h: number; JQ: number; Teta: number; criticalAngle: number; Ts: number; Th: number; wall: number | null; floor: boolean };
}
export interface CaseAnswer {
  errors: Record<string, string>; // a box's message, by box or parameter name
  texts: Record<string, string>; // each box's value in the Run's unit as its round-trip text
  fields: string[] | null; // the CLI's 16 fields
  message: string | null; // the case's failure
  charts: CaseCharts | null;
}

export interface StartAnswer {
  presets: Preset[];
  units: { quantity: string; name: string; decimals: number }[];
  parameters: Record<string, number>; // the defaults
  starts: Record<string, string>; // the Run's start texts
}

export type Request =
  | CaseRequest
  | EyeRequest
  | { kind: "eyePicture"; file: Blob; name: string } // answered by {columns, rows} or {message}
  // The air's water vapour is the box "vapour", read as the relative humidity (%), the dew
  // point or the frost point (°C), as caldeor-cli calibrate's --humidity, --dew-point and
  // --frost-point.
  | { kind: "helper"; helper: "air" | "floor"; boxes: Record<string, Box>; equation: string; vapour?: Vapour }
  | { kind: "fit"; text: string; boxes: Record<BoxName, Box>; parameters: Record<string, Box>; free: string; maxIterations: number }
  | { kind: "start" }
  | { kind: "readSet"; text: string }
  | { kind: "fileKind"; text: string }
  | { kind: "writeSet"; parameters: Record<string, number>; inputs: Record<string, string> }
  | { kind: "inUnit"; value: number; unit: string }
  | { kind: "inRunUnit"; box: Box } // the box's value in the Run's unit, or null
  | { kind: "texts"; values: number[] };

export interface SetAnswer {
  failure?: { message: string; line: number };
  parameters?: Record<string, number>;
  inputs?: Record<string, string>;
}

// caldeor-cli fit --format json's fields, or the failure that stopped the fit from starting.
export interface FitAnswer {
  failure?: { message: string; line: number };
  status?: string;
  reason?: string;
  iterations?: number;
  chi2?: number;
  degrees_of_freedom?: number;
  errors_scaled?: boolean;
  undetermined?: string[];
  parameters?: { name: string; start: number; value: number | null; error: number | null; unit: string }[];
  correlation?: ArrayLike<number>[] | null;
  // The inputs as a Run stores them (flux W/m², height m, pressure atm, angle rad).
  residuals?: {
    line: number; flux: number; height: number; pressure: number; angle: number;
    quantity: string; measured: number; sigma: number; model: number | null; residual: number | null;
  }[];
  set?: Record<string, number> | null;
}

// A calibration helper's values, as caldeor-cli calibrate --format json gives them, or why not.
export interface HelperAnswer {
  failure?: { message: string; line: number };
  a?: number;
  refractivity?: number;
  T0?: number;
  alpha?: number;
  Ts?: number;
  source?: string;
}
