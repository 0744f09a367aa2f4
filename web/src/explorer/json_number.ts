// SPDX-License-Identifier: GPL-3.0-or-later
// A double as caldeor-cli's JSON reports write it: the fewest digits that read back as the same
// double, laid out as the JSON library lays them out (a point in every number, decimals from
// 1e-4 to below 1e15, beyond them an exponent of at least two digits with its sign).
//   JsonNumberText(1) -> "1.0";  JsonNumberText(2e-5) -> "2e-05";  JsonNumberText(0.0125) -> "0.0125".
export function JsonNumberText(x: number): string {
  // The library writes what JSON cannot hold as null.
  if (!Number.isFinite(x)) return "null";
  if (x === 0) return Object.is(x, -0) ? "-0.0" : "0.0";
  const sign = x < 0 ? "-" : "";
  // toExponential() without a count gives the fewest digits that read back.
  const [mantissa, exponent] = Math.abs(x).toExponential().split("e") as [string, string];
  const digits = mantissa.replace(".", "");
  const k = digits.length;
  const n = Number(exponent) + 1; // the point stands after the first n digits
  if (k <= n && n <= 15) return sign + digits + "0".repeat(n - k) + ".0";
  if (0 < n && n <= 15) return `${sign}${digits.slice(0, n)}.${digits.slice(n)}`;
  if (-4 < n && n <= 0) return `${sign}0.${"0".repeat(-n)}${digits}`;
  const e = n - 1;
  const significand = k === 1 ? digits : `${digits[0]}.${digits.slice(1)}`;
  return `${sign}${significand}e${e < 0 ? "-" : "+"}${String(Math.abs(e)).padStart(2, "0")}`;
}
