// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { BeamDescription, CurveDescription, Short } from "./descriptions.js";
import type { CaseCharts } from "./protocol.js";

test("a chart's number has three significant digits, as printf's %.3g writes it", () => {
  const rows: [string, number, string][] = [
    ["a turning height in mm", 4.36203068699353, "4.36"],
    ["a distance below 1", 0.637169611918149, "0.637"],
    ["trailing zeros dropped", 0.64, "0.64"],
    ["a whole number", 4, "4"],
    ["rounded up to the next power of ten", 99.96, "100"],
    ["negative", -0.00523, "-0.00523"],
    // %g writes the fixed form down to the exponent -4, the exponent form below it.
    ["exponent -4, still fixed", 1.41421570615679e-4, "0.000141"],
    ["exponent -5", 1.23456e-5, "1.23e-05"],
    // Below 1000, a value that rounds up to 1000 takes the exponent form, as %.3g gives it.
    ["999.7 rounds to 1e+03", 999.7, "1e+03"],
    ["999.4", 999.4, "999"],
    // From 1000 on, whole numbers: "1000" is read out, "1e+03" is not.
    ["1000", 1000, "1000"],
    ["1234.6", 1234.6, "1235"],
    ["zero", 0, "0"],
  ];
  for (const [name, x, text] of rows) assert.equal(Short(x), text, name);
});

const kCharts = (wall: number | null): CaseCharts => ({
  path: { x: new Float64Array(), z: new Float64Array() },
  profile: { z: new Float64Array(), T: new Float64Array(), n: new Float64Array() },
  curve: { flux: Float64Array.from([0, 500, 1000]), critical: Float64Array.from([1.4e-7, 0.0045, 0.0061]), failure: "" },
  values: { h: 0.005, JQ: 500, Teta: 0.002, criticalAngle: 0.0045, Ts: 500, Th: 477, wall, floor: false },
});
// caldeor-cli's columns, flux ... wall_height, with the fields a description reads.
const Fields = (f: { outcome: string; critical: string; turning?: [string, string]; floor?: string; wall?: string }) => [
  "500", "0.005", "1", "0.002", "500", "477", "1", "1", f.outcome, "0.00567", f.critical, "0",
  f.turning?.[0] ?? "", f.turning?.[1] ?? "", f.floor ?? "", f.wall ?? "",
];

test("the beam's description follows the case's outcome and its wall", () => {
  const rows: [string, string[], number | null, string][] = [
    ["bent back, with its turning point", Fields({ outcome: "wall", critical: "0.00566860718", turning: ["0.00436203", "0.6371696"] }), null,
      "Beam: bent back to the wall; turning point 4.36 mm at 0.637 m; critical angle 5.67 mrad"],
    ["bent back, no turning point", Fields({ outcome: "wall", critical: "0.0061" }), null, "Beam: bent back to the wall; critical angle 6.1 mrad"],
    ["bent back to a wall it meets", Fields({ outcome: "wall", critical: "0.00566860718", turning: ["0.00436203", "0.6371696"], wall: "0.0215159822" }), 4,
      "Beam: bent back to the wall; turning point 4.36 mm at 0.637 m; critical angle 5.67 mrad; meets the wall at 4 m at the height 21.5 mm"],
    ["on the floor", Fields({ outcome: "floor", critical: "0.00367054", floor: "0.743252287" }), null,
      "Beam: reaches the floor at 0.743 m; critical angle 3.67 mrad"],
    // The floor comes before the wall: the wall is not met.
    ["on the floor before the wall", Fields({ outcome: "floor", critical: "0.00367054", floor: "0.743252287", wall: "floor" }), 2,
      "Beam: reaches the floor at 0.743 m; critical angle 3.67 mrad"],
  ];
  for (const [name, fields, wall, text] of rows) assert.equal(BeamDescription(fields, kCharts(wall)), text, name);
});

test("the curve's description gives its ends and the case, or why there is no curve", () => {
  assert.equal(CurveDescription(kCharts(null)),
    "Critical angle against the flux: 0.00014 mrad at 0 W/m² rising to 6.1 mrad at 1000 W/m²; this case at 500 W/m² and 2 mrad. " +
    "A click or the arrow keys set the flux.");
  const none = kCharts(null);
  none.curve = { flux: Float64Array.from([0, 500]), critical: Float64Array.from([NaN, NaN]), failure: "the air is too hot" };
  assert.equal(CurveDescription(none), "Critical angle against the flux: no curve; the air is too hot. A click or the arrow keys set the flux.");
});
