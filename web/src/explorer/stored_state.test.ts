// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { KeptText, ReadKept, ReadoutsText } from "./stored_state.js";

test("kept cases read back as they were written, with their set file's lines", () => {
  const cases = [
    { link: "#flux=300&height=0.005", label: "1: JQ 300, h 0.005, P 1, Teta 0.002" },
    { link: "#flux=700&wall=4&T0=306.5", label: "2: JQ 700, h 0.005, P 1, Teta 0.002" },
  ];
  assert.deepEqual(ReadKept(KeptText(cases)), {
    cases: [
      { ...cases[0], text: "flux = 300\nheight = 0.005\n" },
      { ...cases[1], text: "flux = 700\nwall = 4\nT0 = 306.5\n" },
    ],
    refused: [],
  });
});

test("a broken kept case is refused on its own, and the others stay", () => {
  const good = { link: "#flux=500", label: "1: JQ 500" };
  const rows: [unknown, RegExp][] = [
    [{ link: "#flux=<script>alert(1)</script>", label: "2" }, /^kept case 2: the link's flux '<script>.*is no number/],
    [{ link: "#flux=" + "9".repeat(5000), label: "2" }, /^kept case 2: the link's state is 5006 characters long/],
    [{ link: "#T1=300", label: "2" }, /^kept case 2: the link names no input or parameter 'T1'/],
    [{ link: "", label: "2" }, /^kept case 2: its link is empty/],
    [{ link: "#flux=500", label: "<img src=x onerror=alert(1)>" }, /^kept case 2: its label is no label/],
    [{ link: "#flux=500", label: "x".repeat(401) }, /^kept case 2: its label is no label/],
    [{ link: 500, label: "2" }, /^kept case 2: it has no link and label/],
    ["#flux=500", /^kept case 2: it has no link and label/],
    [null, /^kept case 2: it has no link and label/],
  ];
  for (const [bad, reason] of rows) {
    const reading = ReadKept(JSON.stringify({ kept: [good, bad] }));
    assert.ok("cases" in reading, String(bad));
    assert.deepEqual(reading.cases, [{ ...good, text: "flux = 500\n" }]);
    assert.equal(reading.refused.length, 1);
    assert.match(reading.refused[0]!, reason);
  }
  // A sixth case is more than the page keeps.
  const six = ReadKept(JSON.stringify({ kept: Array(6).fill(good) }));
  assert.ok("cases" in six);
  assert.equal(six.cases.length, 5);
  assert.deepEqual(six.refused, ["kept case 6: at most 5 are kept"]);
});

test("a stored text that is no list of kept cases gives a message", () => {
  const rows: [string, RegExp][] = [
    ["{\"kept\": [", /not JSON/],
    ["<script>alert(1)</script>", /not JSON/],
    ["null", /no list of kept cases/],
    ["[1,2]", /no list of kept cases/],
    ["{\"kept\": {\"link\": \"#flux=1\"}}", /no list of kept cases/],
    ["\"x\"", /no list of kept cases/],
    [" ".repeat(1e6), /1000000 characters long/],
  ];
  for (const [stored, message] of rows) {
    const reading = ReadKept(stored);
    assert.ok("message" in reading, stored.slice(0, 30));
    assert.match(reading.message, message);
  }
});

test("the readouts' text is a line per readout, tab-separated, with the unit beside a text", () => {
  const rows: [[string, string, string][], string, string][] = [
    [[["flux", "500", "W/m²"], ["outcome", "wall", ""], ["margin", "", "rad"]], "", "flux\t500\tW/m²\noutcome\twall\nmargin\t\n"],
    [[["Ts", "", "K"]], "the height 0 is below 1e-06", "Ts\t\nthe height 0 is below 1e-06\n"],
    [[], "", ""],
  ];
  for (const [readouts, message, text] of rows) assert.equal(ReadoutsText(readouts, message), text);
});
