// SPDX-License-Identifier: GPL-3.0-or-later
// The texts caldeor-cli's JSON writes, by its JSON library's layout rules, each written out by
// hand at the boundaries between the layouts.
import assert from "node:assert/strict";
import { test } from "node:test";
import { JsonNumberText } from "./json_number.js";

test("a double is written as caldeor-cli's JSON writes it", () => {
  const rows: [number, string][] = [
    [1, "1.0"],
    [0, "0.0"],
    [-0, "-0.0"],
    [-2.5, "-2.5"],
    [306.324, "306.324"],
    [0.07988104850486145, "0.07988104850486145"],
    // The decimals' lower end: the point before at most three zeros, then an exponent.
    [0.0001, "0.0001"],
    [0.00012, "0.00012"],
    [0.00001, "1e-05"],
    [2e-5, "2e-05"],
    [1.25e-7, "1.25e-07"],
    [5e-324, "5e-324"],
    // The upper end: whole numbers of up to 15 digits keep ".0", 16 take an exponent.
    [1e14, "100000000000000.0"],
    [123456789012345, "123456789012345.0"],
    [1e15, "1e+15"],
    [1234567890123456, "1.234567890123456e+15"],
    [12345678901234.5, "12345678901234.5"],
    [1.7976931348623157e308, "1.7976931348623157e+308"],
    [Infinity, "null"],
    [NaN, "null"],
  ];
  for (const [value, text] of rows) assert.equal(JsonNumberText(value), text, String(value));
});
