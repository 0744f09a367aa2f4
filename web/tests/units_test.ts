// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's units under Node.js, as its worker converts a box: the number read as a box
// is read, converted to the Run's unit in the study's extended precision and rounded once; and
// back, for a unit chosen after the value. Expected values by hand or with mpmath (200 bits).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { before, test } from "node:test";
import { kSite } from "./support.js";

interface Units {
  boxValue(text: string, unit: string): { value?: number; text?: string; message?: string };
  unitValue(value: number, unit: string): number | null;
}

let core: Units;
before(async () => {
  const factory = createRequire(import.meta.url)(resolve(kSite, "caldeor-core.js")) as (options: object) => Promise<Units>;
  core = await factory({ wasmBinary: readFileSync(resolve(kSite, "caldeor-core.wasm")), print: () => {}, printErr: () => {} });
});

test("a box's number in its unit becomes the Run's value, rounded once", () => {
  const rows: [string, string, string, number][] = [
    ["2 mrad", "2", "mrad", 0.002],
    // 180 / (180 / pi) in extended precision is pi to about 1e-19, which rounds to Math.PI
    // (1.2e-16 below pi, less than half its 4.4e-16 step).
    ["180 degrees", "180", "°", Math.PI],
    ["a standard atmosphere in hPa", "1013.25", "hPa", 1],
    ["a standard atmosphere in Pa", "101325", "Pa", 1],
    // The Celsius scale in doubles: -273.15 + 273.15 is exactly 0, 20 + 273.15 the double
    // nearest 293.15, -300 + 273.15 the double sum.
    ["absolute zero in °C", "-273.15", "°C", 0],
    ["20 °C", "20", "°C", 293.15],
    ["below absolute zero, converted all the same", "-300", "°C", -26.850000000000023],
    ["the Run's own unit", "0.5", "rad", 0.5],
    // 1e-320 / 1000 is 9.99989e-324 (mpmath), nearest to twice the least subnormal, 1e-323.
    ["a subnormal result", "1e-320", "mrad", 1e-323],
    ["the box's one unit", "12.5", "", 12.5],
  ];
  for (const [name, text, unit, value] of rows) {
    const reading = core.boxValue(text, unit);
    assert.equal(reading.message, undefined, name);
    assert.ok(Object.is(reading.value, value), `${name}: ${reading.value} against ${value}`);
    assert.equal(Number(reading.text), value, `${name}: the text reads back as the value`);
  }
  // The sign of zero survives the division.
  assert.ok(Object.is(core.boxValue("-0", "mrad").value, -0));
});

test("a box that cannot be read, or a unit there is not, gets a message", () => {
  const rows: [string, string, string, RegExp][] = [
    ["letters", "abc", "mrad", /^'abc' is not a valid floating point value$/],
    ["nothing", "", "mrad", /./],
    ["a unit the study does not know", "1", "furlong", /furlong|unit/],
  ];
  for (const [name, text, unit, message] of rows) {
    const reading = core.boxValue(text, unit);
    assert.equal(reading.value, undefined, name);
    assert.match(reading.message ?? "", message, name);
  }
});

test("a value in the Run's unit is shown in the unit chosen", () => {
  const rows: [string, number, string, number | null][] = [
    // 0.002 rad * 180 / pi = 0.114591559026164644 (mpmath), whose nearest double is this.
    ["0.002 rad in degrees", 0.002, "°", 0.11459155902616465],
    ["1 atm in Pa", 1, "Pa", 101325],
    ["0 K in °C", 0, "°C", -273.15],
    // 293.15 - 273.15 in doubles is exactly 20.
    ["293.15 K in °C", 293.15, "°C", 20],
    // 1.7e308 rad is 1.7e311 mrad, beyond the doubles: no value to show.
    ["beyond the doubles", 1.7e308, "mrad", null],
  ];
  for (const [name, value, unit, shown] of rows) assert.equal(core.unitValue(value, unit), shown, name);
});
