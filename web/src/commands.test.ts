// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers' own part: which texts they hand the core, the order in which the page takes the
// texts back, and that the error box comes after them. The core here is a stand-in that
// records its calls; the real one is tested through the page.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Unit2, type Boxes } from "./commands.js";
import { Core, type CoreModule, type Parameters, type RunState, type Texts } from "./core.js";

const kDefaults: Parameters = {
  T0: 306.324, alpha: 2.5732, hDa: 0.032, hAa: 430, hDb: 0.193, hAb: 48,
  a: 0.1321, b: 0.03283, Pmin: 0.3, Pmax: 2,
};

class MemoryBoxes implements Boxes {
  texts = new Map<string, string>();
  log: string[] = [];
  Text(name: string) { return this.texts.get(name) ?? ""; }
  SetText(name: string, text: string) { this.texts.set(name, text); this.log.push(`${name}=${text}`); }
  Texts(names: readonly string[]) {
    const out: Texts = {};
    for (const n of names) out[n] = this.Text(n);
    return out;
  }
  SetTexts(texts: Texts) { for (const [n, t] of Object.entries(texts)) this.SetText(n, t); }
}

function Fake(overrides: Partial<CoreModule>): CoreModule {
  const table = [
    { control: "Edit1", name: "T0", caption: "", unit: "K", defaultValue: 306.324, mirror: null },
    { control: "Edit14", name: "Pmin", caption: "", unit: "atm", defaultValue: 0.3, mirror: "Label22" },
  ] as const;
  return {
    defaults: () => ({ ...kDefaults }),
    calibrationTable: () => table.map((e) => ({ ...e })),
    numberText: (x: number, separator: string) => String(x).replace(".", separator),
    ...overrides,
  } as CoreModule;
}

test("FormCreate shows each default and then its mirror, with the page's separator", () => {
  const boxes = new MemoryBoxes();
  const unit = new Unit2(new Core(Fake({})), boxes, ",", () => assert.fail("no failure"));
  unit.FormCreate();
  assert.deepEqual(boxes.log, ["Edit1=306,324", "Edit14=0,3", "Label22=0,3"]);
});

test("Run takes the texts it wrote, then shows its failure, and keeps the run it left", () => {
  const boxes = new MemoryBoxes();
  boxes.texts.set("Edit4", "100");
  boxes.texts.set("Edit12", "abc");
  const seen: { texts?: string[]; parameters?: number[]; previous?: number[] | null; previousText?: string } = {};
  const core = Fake({
    run: (flux, height, pressure, angle, parameters, separator, previous, previousText) => {
      assert.equal(separator, ".");
      seen.texts = [flux, height, pressure, angle];
      seen.parameters = Array.from(parameters);
      seen.previous = previous === null ? null : Array.from(previous);
      seen.previousText = previousText;
      // The flux was not clamped: only Edit5 is written before the height fails.
      return {
        Edit4: flux, Edit12: height, Edit16: pressure, Edit17: angle, Edit5: "345.2", Label26: "",
        order: "4", failed: true, message: "'abc' is not a valid floating point value",
        JQ: 100, h: 0, P: 0, Teta: 0, Ts: 345.18, Th: 0, nh: 0, ns: 0, CosK: 0,
        ResultText: "Light Beam hits the wall",
      };
    },
  });
  const events: string[] = [];
  const unit = new Unit2(new Core(core), boxes, ".", (m) => events.push(`box:${m}:${boxes.Text("Edit5")}`));
  unit.BitBtn1Click();
  assert.deepEqual(seen.texts, ["100", "abc", "", ""]);
  // The parameters in the calibration table's order: the stand-in's table has T0 and Pmin.
  assert.deepEqual(seen.parameters, [306.324, 0.3]);
  assert.equal(seen.previous, null);
  // The box shows once Edit5 already holds the new text, and only Edit5 was written.
  assert.deepEqual(events, ["box:'abc' is not a valid floating point value:345.2"]);
  assert.deepEqual(boxes.log, ["Edit5=345.2"]);
  const left: RunState = { JQ: 100, h: 0, P: 0, Teta: 0, Ts: 345.18, Th: 0, nh: 0, ns: 0, CosK: 0, ResultText: "Light Beam hits the wall" };
  assert.deepEqual(unit.LastRun, left);
  unit.BitBtn1Click();
  assert.deepEqual(seen.previous, [100, 0, 0, 0, 345.18, 0, 0, 0, 0]);
  assert.equal(seen.previousText, "Light Beam hits the wall");
});

test("Change keeps the parameters the core changed before its failure", () => {
  const boxes = new MemoryBoxes();
  const core = Fake({
    change: (texts) => {
      assert.deepEqual(Object.keys(texts), ["Edit1", "Edit14"]);
      return { texts: {}, message: "'x' is not a valid floating point value", parameters: Float64Array.of(300, 0.3) };
    },
  });
  const failures: string[] = [];
  const unit = new Unit2(new Core(core), boxes, ".", (m) => failures.push(m));
  unit.BitBtn3Click();
  assert.deepEqual(unit.Parameters, { T0: 300, Pmin: 0.3 });
  assert.equal(failures.length, 1);
});

test("the test computation reads the test's two boxes and writes only what the core gives", () => {
  const boxes = new MemoryBoxes();
  boxes.texts.set("Edit9", "100");
  boxes.texts.set("Edit10", "0.01");
  const core = Fake({
    test: (texts) => {
      assert.deepEqual(texts, { Edit9: "100", Edit10: "0.01" });
      return { texts: { Edit11: "340.554074485818" }, message: null };
    },
  });
  const unit = new Unit2(new Core(core), boxes, ".", () => assert.fail("no failure"));
  unit.BitBtn2Click();
  assert.deepEqual(boxes.log, ["Edit11=340.554074485818"]);
});
