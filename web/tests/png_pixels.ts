// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files for the tests, read and written by hand with Node's zlib: the pixels of an 8-bit RGB
// or RGBA PNG without interlacing (as caldeor-cli and chromium write them), and an RGB PNG of
// given pixels, with nothing but its header, its data and its end (no gamma, no colour profile).
import assert from "node:assert/strict";
import { deflateSync, inflateSync } from "node:zlib";

// The pixels as RGB, the top row first (the alpha of RGBA dropped, which must be opaque); the
// rows un-filtered (None, Sub, Up, Average, Paeth).
export function PngPixels(file: Buffer): { width: number; height: number; rgb: Uint8Array } {
  let offset = 8;
  let width = 0, height = 0, channels = 3;
  const data: Buffer[] = [];
  while (offset < file.length) {
    const length = file.readUInt32BE(offset);
    const type = file.toString("latin1", offset + 4, offset + 8);
    const body = file.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.ok(body[9] === 2 || body[9] === 6, "RGB or RGBA");
      channels = body[9] === 6 ? 4 : 3;
      assert.deepEqual([body[8], body[10], body[11], body[12]], [8, 0, 0, 0], "8 bits, not interlaced");
    } else if (type === "IDAT") data.push(body);
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)]!;
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x]!;
      const a = x >= channels ? pixels[y * stride + x - channels]! : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x]! : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels]! : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter]!;
      pixels[y * stride + x] = (value + predicted) & 255;
    }
  }
  if (channels === 3) return { width, height, rgb: pixels };
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0; i < width * height; ++i) {
    assert.equal(pixels[i * 4 + 3], 255, "opaque");
    rgb.set(pixels.subarray(i * 4, i * 4 + 3), i * 3);
  }
  return { width, height, rgb };
}

// The CRC-32 of PNG's chunks (ISO 3309), bit by bit.
function Crc32(bytes: Buffer): number {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc ^= byte;
    for (let k = 0; k < 8; ++k) crc = crc & 1 ? (crc >>> 1) ^ 0xedb88320 : crc >>> 1;
  }
  return (crc ^ 0xffffffff) >>> 0;
}

function Chunk(type: string, body: Buffer): Buffer {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(Crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}

// An 8-bit RGB PNG of width x height pixels, rgb the top row first.
export function RgbPng(width: number, height: number, rgb: Uint8Array): Buffer {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; ++y) raw.set(rgb.subarray(y * width * 3, (y + 1) * width * 3), y * (width * 3 + 1) + 1);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    Chunk("IHDR", header), Chunk("IDAT", deflateSync(raw)), Chunk("IEND", Buffer.alloc(0)),
  ]);
}
