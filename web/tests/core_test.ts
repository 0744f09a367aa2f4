// SPDX-License-Identifier: GPL-3.0-or-later
// caldeor-core, the study in WebAssembly, under Node.js: its commands on texts against the
// window's own texts, and its studied values against the native caldeor-cli's, digit for digit;
// then the page's Run clicks against the native program's window texts.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { Core, LoadCore, SetFileError, kStudyColumns, type CoreFactory } from "../src/core.js";
import { OpenWindow, StartSession, TextOf, Type, kSite, type Session } from "./support.js";

const kCli = process.env.CALDEOR_CLI ?? "build/web-native/cli/caldeor-cli";

let core: Core;
before(async () => {
  const factory = createRequire(import.meta.url)(resolve(kSite, "caldeor-core.js")) as CoreFactory;
  // The wasm handed over whole: emscripten's loader would ask Node's fetch() for a file path.
  core = await LoadCore(factory, { wasmBinary: readFileSync(resolve(kSite, "caldeor-core.wasm")) });
});

describe("the module's commands", () => {
  test("Run gives the window's texts and its state", () => {
    const result = core.Run({ Edit4: "500", Edit12: "0.005", Edit16: "1", Edit17: "0" }, core.Defaults(), ",");
    // With "," the height's "0.005" is not a number: Edit5 is written, then the read fails.
    assert.deepEqual(result.texts, { Edit5: "500,6" });
    assert.equal(result.message, "'0.005' is not a valid floating point value");
    assert.equal(result.run.JQ, 500);
    assert.equal(result.run.h, 0);

    const run = core.Run({ Edit4: "2500", Edit12: "0.0025", Edit16: "1.237", Edit17: "0.000004" }, core.Defaults(), ".");
    assert.equal(run.message, null);
    // Written in the Run's order: the clamped flux, Ts, height, pressure, angle, sentence.
    assert.deepEqual(Object.entries(run.texts), [
      ["Edit4", "1000"], ["Edit5", "694.9"], ["Edit12", "0.003"], ["Edit16", "1.24"],
      ["Edit17", "0"], ["Label26", "Light Beam hits the wall"],
    ]);
    assert.equal(run.run.ResultText, "Light Beam hits the wall");
  });

  test("a failed Run keeps the previous run's values it did not reach", () => {
    const first = core.Run({ Edit4: "500", Edit12: "0.005", Edit16: "1", Edit17: "0" }, core.Defaults(), ".").run;
    const failed = core.Run({ Edit4: "100", Edit12: "0.001", Edit16: "1", Edit17: "x" }, core.Defaults(), ".", first);
    assert.equal(failed.message, "'x' is not a valid floating point value");
    assert.equal(failed.run.JQ, 100);
    assert.equal(failed.run.Teta, first.Teta);
    assert.equal(failed.run.ResultText, first.ResultText);
    assert.notEqual(failed.run.Th, first.Th);
  });

  test("Change reads the boxes in order and stops at a bad one", () => {
    const texts = {
      Edit1: "300", Edit3: "2.5732", Edit2: "0.032", Edit6: "430", Edit8: "0.193",
      Edit7: "48", Edit13: "0.1321", Edit18: "0.03283", Edit14: " 0.50", Edit15: "x",
    };
    const result = core.Change(texts, core.Defaults(), ".");
    assert.equal(result.message, "'x' is not a valid floating point value");
    assert.deepEqual(result.texts, { Label22: " 0.50" });
    assert.equal(result.parameters.T0, 300);
    assert.equal(result.parameters.Pmin, 0.5);
    assert.equal(result.parameters.Pmax, 2);
  });

  test("the test computation shows 15 digits", () => {
    assert.deepEqual(core.Test({ Edit9: "0", Edit10: "0" }, core.Defaults(), "."), { texts: { Edit11: "306.324" }, message: null });
    assert.match(core.Test({ Edit9: "100", Edit10: "0.01" }, core.Defaults(), ".").texts.Edit11!, /^340\.554074485/);
  });

  test("the calibration table and the number text", () => {
    assert.deepEqual(core.CalibrationTable().map((e) => [e.control, e.name, e.defaultValue, e.mirror]), [
      ["Edit1", "T0", 306.324, null], ["Edit3", "alpha", 2.5732, null], ["Edit2", "hDa", 0.032, null],
      ["Edit6", "hAa", 430, null], ["Edit8", "hDb", 0.193, null], ["Edit7", "hAb", 48, null],
      ["Edit13", "a", 0.1321, null], ["Edit18", "b", 0.03283, null],
      ["Edit14", "Pmin", 0.3, "Label22"], ["Edit15", "Pmax", 2, "Label23"],
    ]);
    assert.equal(core.NumberText(0.00001, ","), "1E-5");
    assert.equal(core.NumberText(306.3, ","), "306,3");
    assert.equal(core.NumberText(1e15, "."), "1E15");
    assert.equal(core.NumberText(123456789012345, "."), "123456789012345");
  });

  test("the Run's inputs and the presets", () => {
    const inputs = core.RunInputs();
    assert.deepEqual(inputs.height, { min: 0.001, max: 2, step: 0.001, start: "1" });
    assert.deepEqual(inputs.angle, { min: 0, max: 0.05, step: 1e-5, start: "0" });
    const presets = core.Presets().map((p) => p.name);
    assert.ok(presets.includes("Window defaults"), presets.join("; "));
    assert.equal(core.Presets().find((p) => p.name === "Window defaults")!.parameters.a, 0.1321);
  });

  test("set files read and write", () => {
    const set = core.ReadSet("# dry air\na = 0.08\nb = 0\nflux = 500\n");
    assert.equal(set.parameters.a, 0.08);
    assert.equal(set.parameters.T0, 306.324);
    assert.deepEqual(set.inputs, { flux: "500" });
    assert.deepEqual(set.lines, { flux: 4 });
    assert.throws(() => core.ReadSet("T1 = 3\n"), (e: unknown) => e instanceof SetFileError && e.line === 1 && e.message === "line 1: unknown name 'T1'");
    assert.deepEqual(core.ReadSetCase("flux = 500\nheight = 0.0025\nwall = 2.5\n"), { flux: 500, height: 0.003, pressure: 1, angle: 0, wall: 2.5 });
    const text = core.WriteSet({ ...core.Defaults(), hDa: 1e-5 }, { flux: "500" });
    assert.equal(core.ReadSet(text).parameters.hDa, 1e-5);
    assert.throws(() => core.WriteSet(core.Defaults(), { flux: "5 # no" }), SetFileError);
  });
});

// The study's columns for a sweep, each value written as the CLI writes it, against the CLI.
describe("the module's study against caldeor-cli", () => {
  test("a sweep's every column, digit for digit", () => {
    const csv = execFileSync(kCli, ["-q", "--flux", "0:1000:250", "--height", "0.001:0.002:0.001", "--angle", "0:0.01:0.0025"], { encoding: "utf8" });
    const rows = csv.trim().split("\n");
    const header = rows.shift()!.split(",");
    const cells = rows.map((r) => r.split(","));
    const column = (name: string) => cells.map((c) => c[header.indexOf(name)]!);
    const study = core.Study(
      { flux: column("flux").map(Number), height: column("height").map(Number), pressure: column("pressure").map(Number), angle: column("angle").map(Number) },
      core.Defaults(),
    );
    assert.deepEqual(study.failures, []);
    const names: Record<string, string> = {
      Ts: "Ts", Th: "Th", nh: "nh", ns: "ns", criticalAngle: "critical_angle", margin: "margin",
      turningHeight: "turning_height", turningDistance: "turning_distance", floorDistance: "floor_distance",
    };
    for (const [ours, theirs] of Object.entries(names)) {
      const written = Array.from(study[ours as (typeof kStudyColumns)[number]], (x) => (Number.isNaN(x) ? "" : core.NumberText(x, ".")));
      assert.deepEqual(written, column(theirs), ours);
    }
    assert.deepEqual(Array.from(study.outcome, (o) => (o === 1 ? "wall" : "floor")), column("outcome"));
  });

  test("a failed case and a bad wall", () => {
    const study = core.Study({ flux: [500, Infinity], height: [0.005], pressure: [1], angle: [0] }, core.Defaults());
    assert.deepEqual(Array.from(study.outcome), [1, 0]);
    assert.equal(study.failures.length, 1);
    assert.equal(study.failures[0]!.index, 1);
    assert.ok(Number.isNaN(study.Ts[1]!));
    assert.throws(() => core.Study({ flux: [1], height: [1], pressure: [1], angle: [0] }, core.Defaults(), -1), { name: "RangeError", message: "wall: the wall distance must be 0 m or more" });
    assert.throws(() => core.Study({ flux: [1, 2], height: [1, 2, 3], pressure: [1], angle: [0] }, core.Defaults()), { name: "RangeError", message: "the inputs have different lengths" });
    // A wall at 1 m: the bent beam meets it past its turning point (0.637 m) on its way back up
    // to 5 mm (which it reaches at 1.27 m); the steeper one reaches the floor at 0.548 m first.
    const walls = core.Study({ flux: [500], height: [0.005], pressure: [1], angle: [0.002, 0.01] }, core.Defaults(), 1);
    assert.ok(walls.wallHeight[0]! > 0 && walls.wallHeight[0]! < 0.005);
    assert.ok(Number.isNaN(walls.wallHeight[1]!));
    assert.deepEqual(Array.from(walls.outcome), [1, 2]);
  });
});

// The page's Run, typed and clicked, against the native program's window texts for the same
// inputs (caldeor-cli's "Window" lines).
describe("the page against the native core", () => {
  let session: Session;
  before(async () => {
    session = await StartSession();
  });
  after(async () => {
    await session.close();
  });

  const kCases = [
    { flux: "731.25", height: "0.0037", pressure: "0.987", angle: "0.00412" },
    { flux: "12.5", height: "0.0015", pressure: "1.6", angle: "0.0009" },
    { flux: "999.9", height: "0.0021", pressure: "0.3", angle: "0.0031" },
    { flux: "250", height: "1.9996", pressure: "2", angle: "0.05" },
  ];
  for (const input of kCases) {
    test(`flux ${input.flux}, height ${input.height}, pressure ${input.pressure}, angle ${input.angle}`, async () => {
      const text = execFileSync(kCli, ["-q", "--format", "text", "--flux", input.flux, "--height", input.height, "--pressure", input.pressure, "--angle", input.angle], { encoding: "utf8" });
      const line = (label: string) => new RegExp(`^  ${label}\\s+(.*?)(?: (?:K|m|atm|rad|W/m\\^2))?$`, "m").exec(text)![1];
      const { page, context } = await OpenWindow(session);
      await Type(page, "Edit4", input.flux);
      await Type(page, "Edit12", input.height);
      await Type(page, "Edit16", input.pressure);
      await Type(page, "Edit17", input.angle);
      await page.click("#BitBtn1");
      assert.deepEqual(
        {
          Edit5: await TextOf(page, "Edit5"), Edit12: await TextOf(page, "Edit12"),
          Edit16: await TextOf(page, "Edit16"), Edit17: await TextOf(page, "Edit17"),
          Label26: await TextOf(page, "Label26"),
        },
        {
          Edit5: line("surface temperature Ts"), Edit12: line("beam height h"),
          Edit16: line("pressure P"), Edit17: line("beam angle Teta"), Label26: line("outcome"),
        },
      );
      await context.close();
    });
  }
});
