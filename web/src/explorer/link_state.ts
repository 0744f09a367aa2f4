// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's state in the link's fragment: "#flux=500&height=0.005&...", the inputs, the
// wall and the ten parameters under the set file's names, each value the text that reads back
// as the same double. A fragment is checked here before anything reads it, then turned into a
// set file's text, which the study's own reading takes (with its messages and line numbers).
//   LinkFragment({flux: "500", T0: "306"}) -> "#flux=500&T0=306"
//   SetTextOfFragment("#flux=500") -> {text: "flux = 500\n"}
//   SetTextOfFragment("#x=<script>") -> {message: "..."}

export const kInputNames = ["flux", "height", "pressure", "angle", "wall"] as const;
export const kParameterNames = [
  "T0",
  "alpha",
  "hDa",
  "hAa",
  "hDb",
  "hAb",
  "a",
  "b",
  "Pmin",
  "Pmax",
] as const;
const kNames: readonly string[] = [...kInputNames, ...kParameterNames];

// A whole state is 15 values of at most a few dozen characters; a value's exact expansion (a
// subnormal's) can take some hundreds. Anything longer is no link this app wrote.
export const kMaxFragmentLength = 4096;
const kMaxValueLength = 800;
// The characters of a number's text: digits, a sign, a point, an exponent.
const kNumberText = /^[0-9+\-.eE]+$/;

export type LinkValues = Partial<Record<string, string>>;

export function LinkFragment(values: LinkValues): string {
  const pairs: string[] = [];
  for (const name of kNames) {
    const value = values[name];
    if (value !== undefined && value !== "") pairs.push(`${name}=${encodeURIComponent(value)}`);
  }
  return "#" + pairs.join("&");
}

export type FragmentReading = { text: string } | { message: string };

// The set file's text of a fragment ("" or "#" give an empty text), or why it is refused.
export function SetTextOfFragment(fragment: string): FragmentReading {
  if (fragment.length > kMaxFragmentLength) {
    return { message: `the link's state is ${fragment.length} characters long, more than ${kMaxFragmentLength}` };
  }
  const body = fragment.startsWith("#") ? fragment.slice(1) : fragment;
  if (body === "") return { text: "" };
  const seen = new Set<string>();
  const lines: string[] = [];
  for (const pair of body.split("&")) {
    const equals = pair.indexOf("=");
    if (equals < 0) return { message: `'${Shown(pair)}' in the link is not name=value` };
    const name = pair.slice(0, equals);
    let value: string;
    try {
      value = decodeURIComponent(pair.slice(equals + 1));
    } catch {
      return { message: `the link's value of '${Shown(name)}' is not a text` };
    }
    if (!kNames.includes(name)) return { message: `the link names no input or parameter '${Shown(name)}'` };
    if (seen.has(name)) return { message: `the link gives '${name}' twice` };
    seen.add(name);
    if (value.length > kMaxValueLength || !kNumberText.test(value)) {
      return { message: `the link's ${name} '${Shown(value)}' is no number a box can hold` };
    }
    lines.push(`${name} = ${value}`);
  }
  return { text: lines.map((line) => line + "\n").join("") };
}

// A text from a link, shortened and without control characters, for a message that shows it.
function Shown(text: string): string {
  const plain = text.replace(/[\u0000-\u001f\u007f]/g, "?");
  return plain.length > 40 ? plain.slice(0, 40) + "…" : plain;
}
