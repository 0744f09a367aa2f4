// SPDX-License-Identifier: GPL-3.0-or-later
// The observer's view's own rules on the page's side, without the browser: a PNG's size from
// its header, a side of the picture from its box, how far the ray fan reaches.
//   PngSize(header) -> {width: 320, height: 240};  ReadPictureSide("240") -> 240

// The most pixels a side of the explorer's picture takes: a worker renders it in one piece.
export const kMaxEyeSide = 4096;

const kPngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

// The width and height in a PNG's first 24 bytes (the signature, then the IHDR chunk, which
// comes first); null for bytes that do not begin a PNG.
export function PngSize(header: Uint8Array): { width: number; height: number } | null {
  if (header.length < 24) return null;
  for (let i = 0; i < 8; ++i) if (header[i] !== kPngSignature[i]) return null;
  if (String.fromCharCode(...header.subarray(12, 16)) !== "IHDR") return null;
  const view = new DataView(header.buffer, header.byteOffset, header.byteLength);
  return { width: view.getUint32(16), height: view.getUint32(20) };
}

// A side of the picture typed in its box: a whole number of pixels, 2 ... kMaxEyeSide (the
// field's rows need two rays at least), or the message for the box.
export function ReadPictureSide(text: string): number | { message: string } {
  const trimmed = text.trim();
  const value = /^\d{1,6}$/.test(trimmed) ? Number(trimmed) : NaN;
  if (!(value >= 2 && value <= kMaxEyeSide)) return { message: `'${text}' is not a whole number of pixels, 2 ... ${kMaxEyeSide}` };
  return value;
}

// How far the fan's rays go without a wall: as far as the beam's own path, and 1 m at least,
// so that a short beam still shows where the rays head.
export function FanReach(pathEnd: number | undefined): number {
  return pathEnd !== undefined && Number.isFinite(pathEnd) ? Math.max(1, pathEnd) : 1;
}
