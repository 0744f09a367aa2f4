// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the explorer beyond the controls' names: each chart's
// description at this moment, in the desktop explorer's words and with its three digits, and
// the readouts' units. Every English text stands whole in kDescriptionTexts, with named places
// for its values:
//   BeamDescription(fields, charts) -> "Beam: bent back to the wall; turning point 4.36 mm at
//   0.64 m; critical angle 5.67 mrad"
import type { CaseCharts, EyeAnswer } from "./protocol.js";

export const kDescriptionTexts = {
  beamWallTurning: "Beam: bent back to the wall; turning point {height} mm at {distance} m; critical angle {critical} mrad",
  beamWall: "Beam: bent back to the wall; critical angle {critical} mrad",
  beamFloorAt: "Beam: reaches the floor at {distance} m; critical angle {critical} mrad",
  beamFloor: "Beam: reaches the floor; critical angle {critical} mrad",
  beamMeetsWall: "{description}; meets the wall at {distance} m at the height {height} mm",
  profileTurning:
    "Air above the floor: {floor} {unit} at the floor, {beam} {unit} at the beam's height {height} mm; " +
    "turning height {turning} mm; n − 1 from {low} to {high} millionths",
  profile:
    "Air above the floor: {floor} {unit} at the floor, {beam} {unit} at the beam's height {height} mm; " +
    "n − 1 from {low} to {high} millionths",
  curve: "Critical angle against the flux: {first} mrad at {firstFlux} W/m² rising to {last} mrad at {lastFlux} W/m²",
  curveNone: "Critical angle against the flux: no curve; {message}",
  curveCase: "{description}; this case at {flux} W/m² and {angle} mrad",
  // The web's chart chooses the flux only; the angle stays the box's.
  curveKeys: "{description}. A click or the arrow keys set the flux.",
  eyeVanishing:
    "Wall height against the ray's angle: {rays} rays from {from} to {to} mrad; {wall} meet the wall; " +
    "vanishing line at {vanishing} mrad",
  eye: "Wall height against the ray's angle: {rays} rays from {from} to {to} mrad; {wall} meet the wall",
  eyeNone: "Wall height against the ray's angle: no rays; {message}",
  noCase: "No case: {message}",
} as const;

// The unit of each of caldeor-cli's columns, read after its value; "" for a pure number or a word.
export const kReadoutUnits: Record<string, string> = {
  flux: "W/m²", height: "m", pressure: "atm", angle: "rad", Ts: "K", Th: "K", nh: "", ns: "",
  outcome: "", critical_grid_angle: "rad", critical_angle: "rad", margin: "rad",
  turning_height: "m", turning_distance: "m", floor_distance: "m", wall_height: "m",
};

export function Say(key: keyof typeof kDescriptionTexts, values: Record<string, string | number>): string {
  return kDescriptionTexts[key].replace(/\{(\w+)\}/g, (_, name: string) => String(values[name] ?? ""));
}

// Three significant digits, but whole numbers from 1000 on ("1000", not "1e+03", is read out),
// as the desktop explorer's charts say them: Short(0.0043621) -> "0.00436",
// Short(0.0000123) -> "1.23e-05", Short(612.25) -> "612", Short(1234.5) -> "1235".
export function Short(x: number): string {
  if (Number.isNaN(x)) return "nan";
  if (!Number.isFinite(x)) return x > 0 ? "inf" : "-inf";
  if (Math.abs(x) >= 1000) return x.toFixed(0);
  const [mantissa, power] = x.toExponential(2).split("e") as [string, string];
  const exponent = Number(power);
  const strip = (text: string) => (text.includes(".") ? text.replace(/0+$/, "").replace(/\.$/, "") : text);
  // printf's %g: the exponent form below 1e-4 and from the precision's power up.
  if (exponent < -4 || exponent >= 3) {
    return `${strip(mantissa)}e${exponent < 0 ? "-" : "+"}${String(Math.abs(exponent)).padStart(2, "0")}`;
  }
  return strip(x.toFixed(2 - exponent));
}

// The CLI's columns as the page holds them (flux ... wall_height), and the case's charts.
type Fields = readonly string[];
const Column = (fields: Fields, index: number) => fields[index] ?? "";
const kOutcome = 8, kCriticalAngle = 10, kTurningHeight = 12, kTurningDistance = 13, kFloorDistance = 14, kWallHeight = 15;
const Milli = (text: string) => Short(Number(text) * 1000);

export function BeamDescription(fields: Fields, charts: CaseCharts): string {
  const critical = Milli(Column(fields, kCriticalAngle));
  const turningHeight = Column(fields, kTurningHeight), turningDistance = Column(fields, kTurningDistance);
  const floorDistance = Column(fields, kFloorDistance);
  let description: string;
  if (Column(fields, kOutcome) === "wall" && turningHeight !== "" && turningDistance !== "") {
    description = Say("beamWallTurning", { height: Milli(turningHeight), distance: Short(Number(turningDistance)), critical });
  } else if (Column(fields, kOutcome) === "wall") {
    description = Say("beamWall", { critical });
  } else if (floorDistance !== "") {
    description = Say("beamFloorAt", { distance: Short(Number(floorDistance)), critical });
  } else {
    description = Say("beamFloor", { critical });
  }
  const wallHeight = Column(fields, kWallHeight);
  if (charts.values.wall !== null && wallHeight !== "" && wallHeight !== "floor") {
    description = Say("beamMeetsWall", { description, distance: Short(charts.values.wall), height: Milli(wallHeight) });
  }
  return description;
}

export function ProfileDescription(fields: Fields, charts: CaseCharts): string {
  const v = charts.values;
  let low = Infinity, high = -Infinity;
  for (const n of charts.profile.n) {
    if (!Number.isFinite(n)) continue;
    low = Math.min(low, n - 1);
    high = Math.max(high, n - 1);
  }
  const values = {
    floor: Short(v.Ts), beam: Short(v.Th), unit: "K", height: Short(v.h * 1000),
    turning: Milli(Column(fields, kTurningHeight)), low: Short(low * 1e6), high: Short(high * 1e6),
  };
  return Say(Column(fields, kTurningHeight) === "" ? "profile" : "profileTurning", values);
}

export function CurveDescription(charts: CaseCharts): string {
  const { flux, critical, failure } = charts.curve;
  let first = -1, last = -1;
  for (let i = 0; i < flux.length; ++i) {
    if (!Number.isFinite(flux[i]!) || !Number.isFinite(critical[i]!)) continue;
    if (first < 0) first = i;
    last = i;
  }
  let description: string;
  if (first < 0) {
    description = Say("curveNone", { message: failure });
  } else {
    description = Say("curve", {
      first: Short(critical[first]! * 1000), firstFlux: Short(flux[first]!),
      last: Short(critical[last]! * 1000), lastFlux: Short(flux[last]!),
    });
    description = Say("curveCase", { description, flux: Short(charts.values.JQ), angle: Short(charts.values.Teta * 1000) });
  }
  return Say("curveKeys", { description });
}

export function EyeDescription(answer: EyeAnswer): string {
  if (answer.message !== undefined || answer.angle === undefined || answer.angle.length === 0) {
    return Say("eyeNone", { message: answer.message ?? "" });
  }
  const angles = Array.from(answer.angle);
  const wall = Array.from(answer.wallHeight ?? []).filter((h) => Number.isFinite(h)).length;
  const values = {
    rays: angles.length, from: Short(Math.min(...angles) * 1000), to: Short(Math.max(...angles) * 1000), wall,
    vanishing: answer.vanishingLine == null ? "" : Short(Number(answer.vanishingLine) * 1000),
  };
  return Say(answer.vanishingLine == null ? "eye" : "eyeVanishing", values);
}
