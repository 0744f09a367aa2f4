// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { kMaxFragmentLength, LinkFragment, SetTextOfFragment } from "./link_state.js";

test("a state's link lists the set file's names in their order", () => {
  assert.equal(
    LinkFragment({ T0: "306.324", flux: "500", wall: "", angle: "1e-05", height: "0.005" }),
    "#flux=500&height=0.005&angle=1e-05&T0=306.324",
  );
});

test("a fragment becomes a set file's lines", () => {
  const rows: [string, string][] = [
    ["", ""],
    ["#", ""],
    ["#flux=500", "flux = 500\n"],
    ["#flux=500&wall=2.5&Pmax=1.2", "flux = 500\nwall = 2.5\nPmax = 1.2\n"],
    ["#angle=1e-05&b=-0.5", "angle = 1e-05\nb = -0.5\n"],
    ["#T0=%2B306", "T0 = +306\n"],
  ];
  for (const [fragment, text] of rows) assert.deepEqual(SetTextOfFragment(fragment), { text }, fragment);
});

test("a hostile or broken fragment is refused with a message", () => {
  const rows: [string, RegExp][] = [
    ["#flux=<script>alert(1)</script>", /flux '<script>alert\(1\)<\/script>' is no number/],
    ["#flux=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E", /is no number a box can hold/],
    ["#javascript:alert(1)", /is not name=value/],
    ["#flux=500&flux=600", /gives 'flux' twice/],
    ["#T1=3", /names no input or parameter 'T1'/],
    ["#constructor=1", /names no input or parameter/],
    ["#flux=%E0%A4%A", /is not a text/],
    ["#flux=0:1000:10", /no number a box can hold/],
    ["#flux=", /no number a box can hold/],
    ["#flux=1%0Aa%20%3D%200", /no number a box can hold/],
    ["#flux=" + "9".repeat(1000), /no number a box can hold/],
    ["#flux=" + "1".repeat(1e6), new RegExp(`more than ${kMaxFragmentLength}`)],
  ];
  for (const [fragment, message] of rows) {
    const reading = SetTextOfFragment(fragment);
    assert.ok("message" in reading, fragment.slice(0, 50));
    assert.match(reading.message, message);
  }
});
