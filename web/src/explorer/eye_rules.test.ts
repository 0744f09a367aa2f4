// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { FanReach, PngSize, ReadPictureSide, kMaxEyeSide } from "./eye_rules.js";

// A PNG's first 24 bytes, written out by hand: the signature, the IHDR chunk's length (13) and
// type, then its width and height, big-endian.
function Header(width: number[], height: number[], type = "IHDR"): Uint8Array {
  return Uint8Array.from([
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13,
    ...[...type].map((c) => c.charCodeAt(0)), ...width, ...height,
  ]);
}

test("a PNG's header gives its size, and other bytes none", () => {
  const rows: [string, Uint8Array, { width: number; height: number } | null][] = [
    ["320 x 240", Header([0, 0, 1, 0x40], [0, 0, 0, 0xf0]), { width: 320, height: 240 }],
    // The largest width a header can hold: 2^32 - 1, beyond every limit, still read whole.
    ["the widest header", Header([0xff, 0xff, 0xff, 0xff], [0, 0, 0, 1]), { width: 4294967295, height: 1 }],
    ["a JPEG's first bytes", Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, ...new Array(20).fill(0)]), null],
    ["a chunk other than IHDR first", Header([0, 0, 0, 1], [0, 0, 0, 1], "IDAT"), null],
    ["a header cut short", Header([0, 0, 1, 0x40], [0, 0, 0, 0xf0]).subarray(0, 23), null],
    ["no bytes", new Uint8Array(0), null],
  ];
  for (const [name, bytes, size] of rows) assert.deepEqual(PngSize(bytes), size, name);
});

test("a side of the picture is a whole number of pixels within the limits", () => {
  const rows: [string, number | null][] = [
    ["320", 320],
    [" 240 ", 240],
    ["2", 2], // the fewest rays a field takes
    [String(kMaxEyeSide), kMaxEyeSide],
    [String(kMaxEyeSide + 1), null],
    ["1", null],
    ["0", null],
    ["-5", null],
    ["2.5", null],
    ["1e3", null],
    ["", null],
    ["0x100", null],
  ];
  for (const [text, side] of rows) {
    const read = ReadPictureSide(text);
    if (side === null) assert.match((read as { message: string }).message, /is not a whole number of pixels, 2 \.\.\. 4096$/, text);
    else assert.equal(read, side, text);
  }
});

test("the fan reaches as far as the beam's path, 1 m at least", () => {
  const rows: [number | undefined, number][] = [[4.5, 4.5], [0.2, 1], [1, 1], [undefined, 1], [NaN, 1]];
  for (const [end, reach] of rows) assert.equal(FanReach(end), reach, String(end));
});
