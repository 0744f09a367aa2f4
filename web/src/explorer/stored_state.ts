// SPDX-License-Identifier: GPL-3.0-or-later
// What the explorer remembers in the browser between visits, without the page: the state last
// shown, as its link's fragment, and the kept cases, each as its link's fragment and label. Both
// are kept in this site's localStorage under versioned keys, and read back through the link's own
// checks (link_state.ts) before the study's reading takes them.
//   KeptText([{link: "#flux=500", label: "1: JQ 500"}]) -> '{"kept":[{"link":"#flux=500","label":"1: JQ 500"}]}'
//   ReadKept('{"kept":[{"link":"#flux=x","label":"1"}]}') -> {cases: [], refused: ["..."]}
import { SetTextOfFragment, kMaxFragmentLength } from "./link_state.js";

export const kStateKey = "caldeor-explorer.state.v1";
export const kKeptKey = "caldeor-explorer.kept.v1";

export interface StoredCase {
  link: string; // "#flux=500&..."
  label: string;
}
export interface ReadCase extends StoredCase {
  text: string; // the set file's text of its link
}

const kMaxKeptStored = 5;
const kMaxLabelLength = 400;
// Five links and their labels, with JSON's quotes: anything longer is nothing this page wrote.
const kMaxKeptTextLength = kMaxKeptStored * (kMaxFragmentLength + kMaxLabelLength + 32) + 16;

export function KeptText(cases: readonly StoredCase[]): string {
  return JSON.stringify({ kept: cases.map(({ link, label }) => ({ link, label })) });
}

// The kept cases of a stored text, each checked on its own: a broken one is refused with its
// reason and the others stay. A text that is no list of kept cases gives a message.
export function ReadKept(stored: string): { cases: ReadCase[]; refused: string[] } | { message: string } {
  if (stored.length > kMaxKeptTextLength) return { message: `it is ${stored.length} characters long, more than ${kMaxKeptTextLength}` };
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return { message: "it is not JSON" };
  }
  const list = (value as { kept?: unknown } | null)?.kept;
  if (typeof value !== "object" || value === null || !Array.isArray(list)) return { message: "it holds no list of kept cases" };
  const cases: ReadCase[] = [];
  const refused: string[] = [];
  list.forEach((item: unknown, i) => {
    const { link, label } = (typeof item === "object" && item !== null ? item : {}) as { link?: unknown; label?: unknown };
    if (i >= kMaxKeptStored) {
      refused.push(`kept case ${i + 1}: at most ${kMaxKeptStored} are kept`);
    } else if (typeof link !== "string" || typeof label !== "string") {
      refused.push(`kept case ${i + 1}: it has no link and label`);
    } else if (label.length > kMaxLabelLength || /[\u0000-\u001f\u007f<>]/.test(label)) {
      refused.push(`kept case ${i + 1}: its label is no label this page wrote`);
    } else {
      const reading = SetTextOfFragment(link);
      if ("message" in reading) refused.push(`kept case ${i + 1}: ${reading.message}`);
      else if (reading.text === "") refused.push(`kept case ${i + 1}: its link is empty`);
      else cases.push({ link, label, text: reading.text });
    }
  });
  return { cases, refused };
}

// The browser's storage of this site, or null where it refuses (a private window's quota, a
// policy): the page then remembers nothing, and says nothing.
export function Storage(): globalThis.Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}
export function Remember(key: string, text: string): void {
  try {
    Storage()?.setItem(key, text);
  } catch {
    // Full or refused: the state is simply not remembered.
  }
}
export function Forget(key: string): void {
  try {
    Storage()?.removeItem(key);
  } catch {
    // Nothing to forget.
  }
}
export function Recall(key: string): string | null {
  try {
    return Storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

// The readouts as text for the clipboard, as the desktop explorer copies them: a line per
// readout, its name, its text and its unit separated by tabs (the unit only beside a text), and
// the case's message last when it cannot be studied.
//   ReadoutsText([["flux", "500", "W/m²"], ["margin", "", "rad"]], "") -> "flux\t500\tW/m²\nmargin\t\n"
export function ReadoutsText(rows: readonly (readonly [string, string, string])[], message: string): string {
  let text = "";
  for (const [name, value, unit] of rows) text += `${name}\t${value}${value !== "" && unit !== "" ? "\t" + unit : ""}\n`;
  if (message !== "") text += message + "\n";
  return text;
}
