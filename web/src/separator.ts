// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the browser's language, as the window takes the user's locale's:
// DecimalSeparator("de-DE") -> ",";  DecimalSeparator("en-US") -> ".". A language the
// browser does not know, or one whose separator is not a single character the program's reader
// can take, gives ".".
export function DecimalSeparator(language: string | undefined): string {
  let parts: Intl.NumberFormatPart[];
  try {
    parts = new Intl.NumberFormat(language).formatToParts(1.5);
  } catch {
    return ".";
  }
  const decimal = parts.find((part) => part.type === "decimal")?.value;
  return decimal !== undefined && decimal.length === 1 && !/[0-9+\-eE ]/.test(decimal)
    ? decimal
    : ".";
}
