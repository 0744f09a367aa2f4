// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's observer's view in Debian's chromium against the native caldeor-cli view: a
// checkerboard and a PNG of one's own (by the picker and by dropping), pixel for pixel, with
// the picture's and the rays' exports; bad pictures' messages; the eye's ray fan on the beam
// chart, whose rays end where caldeor-cli view's table says; the air helper's dew and frost
// points against caldeor-cli calibrate; and the view with a checkerboard, light and dark, in
// build/web-test/ (explorer-eye-*.png) to be looked at.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import { PngPixels, RgbPng } from "./png_pixels.js";
import { StartSession, type Session } from "./support.js";

const kCli = process.env.CALDEOR_CLI ?? "build/web-native/cli/caldeor-cli";
const kOut = process.env.CALDEOR_WEB_TEST_OUT ?? "build/web-test";
// The case of every view below: an eye 5 mm above a floor taking 500 W/m^2, a wall at 10 m.
const kCase = "#flux=500&height=0.005&angle=0.002&wall=10";
const kCaseOptions = ["--flux", "500", "--height", "0.005", "--wall", "10"];

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

async function Open(scheme: "light" | "dark" = "light"): Promise<Page> {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 }, colorScheme: scheme, deviceScaleFactor: 1 });
  const page = await context.newPage();
  await page.goto(session.base + "index.html" + kCase);
  await page.waitForSelector("html[data-ready]", { timeout: 15000 });
  return page;
}

// Runs a change of the view's controls and waits for the picture (or message) that follows it
// and every later one.
async function Look(page: Page, change: () => Promise<unknown>): Promise<void> {
  const before = await page.evaluate(() => Number(document.documentElement.dataset.eyeShown ?? 0));
  await change();
  await page.waitForFunction((before) => Number(document.documentElement.dataset.eyeShown ?? 0) > before, before);
  let shown = await page.evaluate(() => document.documentElement.dataset.eyeShown);
  for (;;) {
    await page.waitForTimeout(80);
    const now = await page.evaluate(() => document.documentElement.dataset.eyeShown);
    if (now === shown) return;
    shown = now;
  }
}

async function Shown(page: Page): Promise<{ width: number; height: number; rgb: Uint8Array }> {
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById("eye-picture") as HTMLCanvasElement;
    const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb: number[] = [];
    for (let i = 0; i < data.length; i += 4) rgb.push(data[i]!, data[i + 1]!, data[i + 2]!);
    return { width: canvas.width, height: canvas.height, rgb };
  });
  return { width: shown.width, height: shown.height, rgb: Uint8Array.from(shown.rgb) };
}

// caldeor-cli view's picture of the case's field with options.
function CliPicture(size: string, options: string[]): { width: number; height: number; rgb: Uint8Array } {
  const png = join(tmpdir(), `caldeor-eye-cli-${process.pid}.png`);
  execFileSync(kCli, ["view", ...kCaseOptions, "--field", "-0.004:0.028", "--rows", "2", "--image", png, "--size", size, ...options]);
  return PngPixels(readFileSync(png));
}

function AssertSamePixels(shown: { width: number; height: number; rgb: Uint8Array }, expected: { width: number; height: number; rgb: Uint8Array }, what: string): void {
  assert.deepEqual([shown.width, shown.height], [expected.width, expected.height], what);
  let differ = 0;
  for (let i = 0; i < expected.rgb.length; ++i) if (shown.rgb[i] !== expected.rgb[i]) ++differ;
  assert.equal(differ, 0, `${what}: pixels that differ`);
}

async function Drop(page: Page, selector: string, name: string, bytes: Buffer): Promise<void> {
  await page.evaluate(([selector, name, data]) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(data as number[])], name as string, { type: "image/png" }));
    document.querySelector(selector as string)!.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, [selector, name, [...bytes]] as const);
}

// A 6 x 4 target of 24 colours, each channel a different function of the pixel, so that a row
// or a column out of place, or two channels swapped, shows.
function TargetPicture(): Buffer {
  const rgb = new Uint8Array(6 * 4 * 3);
  for (let y = 0; y < 4; ++y) {
    for (let x = 0; x < 6; ++x) rgb.set([40 * x + 7, 60 * y + 11, 255 - 9 * (x + 6 * y)], (y * 6 + x) * 3);
  }
  return RgbPng(6, 4, rgb);
}

test("a checkerboard and a picture of one's own are caldeor-cli view's pictures, pixel for pixel", async () => {
  const page = await Open();
  await Look(page, () => page.click("#eye-details summary"));
  // A checkerboard at a size other than the default, with its target height and square.
  await Look(page, async () => {
    await page.fill("#eye-columns", "160");
    await page.fill("#eye-rows", "120");
    await page.fill("#eye-target-height", "0.012");
    await page.fill("#eye-stripe", "0.0015");
    await page.selectOption("#eye-target", "checker");
  });
  AssertSamePixels(await Shown(page), CliPicture("160x120", ["--target", "checker", "--target-height", "0.012", "--stripe", "0.0015"]), "checker");

  // The picture's export is the picture; the rays' export is caldeor-cli view's CSV of its rows.
  const [picture] = await Promise.all([page.waitForEvent("download"), page.click("#eye-export-png")]);
  assert.equal(picture.suggestedFilename(), "view.png");
  AssertSamePixels(PngPixels(readFileSync((await picture.path())!)), await Shown(page), "the exported PNG");
  const [rays] = await Promise.all([page.waitForEvent("download"), page.click("#eye-export-csv")]);
  assert.equal(rays.suggestedFilename(), "rays.csv");
  const csv = execFileSync(kCli, ["view", ...kCaseOptions, "--field", "-0.004:0.028", "--rows", "120"], { encoding: "utf8" });
  assert.equal(readFileSync((await rays.path())!, "utf8"), csv);

  // A PNG of one's own, by the picker and then by dropping, standing 20 mm tall; the default
  // size again.
  const png = TargetPicture();
  const file = join(tmpdir(), `caldeor-eye-target-${process.pid}.png`);
  writeFileSync(file, png);
  const expected = CliPicture("320x240", ["--target", file, "--target-height", "0.02"]);
  await Look(page, async () => {
    await page.fill("#eye-columns", "320");
    await page.fill("#eye-rows", "240");
    await page.fill("#eye-target-height", "0.02");
    await page.fill("#eye-stripe", "");
    await page.setInputFiles("#eye-file", { name: "target.png", mimeType: "image/png", buffer: png });
  });
  assert.equal(await page.inputValue("#eye-target"), "picture");
  assert.equal(await page.textContent("#eye-picture-name"), "target.png: 6 x 4 pixels");
  AssertSamePixels(await Shown(page), expected, "picture by the picker");
  // Another picture first, so that the drop is seen to take its own.
  const other = RgbPng(1, 1, Uint8Array.from([255, 0, 0]));
  await Look(page, () => page.setInputFiles("#eye-file", { name: "red.png", mimeType: "image/png", buffer: other }));
  await Look(page, () => Drop(page, "#eye", "target.png", png));
  AssertSamePixels(await Shown(page), expected, "picture by dropping");
  assert.equal(await page.inputValue("#flux"), "500", "a picture dropped on the view is no set");

  // Bad pictures keep the one taken, with a message naming the file.
  const wide = Buffer.from(png);
  wide.writeUInt32BE(20000, 16);
  const bad: [string, Buffer, string][] = [
    ["notes.png", Buffer.from("flux = 500\n"), "notes.png: not a PNG picture"],
    ["wide.png", wide, "wide.png: the picture is 20000 x 4 pixels; a target takes at most 16384 a side and 67108864 in all"],
    ["cut.png", png.subarray(0, 40), "cut.png: the PNG picture cannot be read"],
  ];
  for (const [name, bytes, message] of bad) {
    await page.setInputFiles("#eye-file", { name, mimeType: "image/png", buffer: bytes });
    await page.waitForFunction((message) => document.getElementById("alert")!.textContent === message, message);
    assert.equal(await page.textContent("#eye-picture-name"), "target.png: 6 x 4 pixels", name);
  }
  await page.context().close();
});

test("a picture's size and target that cannot be get their messages", async () => {
  const page = await Open();
  await Look(page, () => page.click("#eye-details summary"));
  const rows: [string, string, string][] = [
    ["eye-columns", "0", "Picture's width: '0' is not a whole number of pixels, 2 ... 4096"],
    ["eye-rows", "5000", "Picture's height: '5000' is not a whole number of pixels, 2 ... 4096"],
    ["eye-target-height", "-1", "the target's height must be more than 0 m"],
    ["eye-stripe", "x", "Stripe: 'x' is not a valid floating point value"],
  ];
  for (const [box, text, message] of rows) {
    const was = await page.inputValue(`#${box}`);
    await Look(page, () => page.fill(`#${box}`, text));
    assert.equal(await page.textContent("#eye-summary"), message, `${box} ${text}`);
    await Look(page, () => page.fill(`#${box}`, was));
  }
  await Look(page, () => page.selectOption("#eye-target", "picture"));
  assert.equal(await page.textContent("#eye-summary"), "Open or drop a picture for the target.");
  await page.context().close();
});

test("the view's field and target have an undo history of their own", async () => {
  const page = await Open();
  await Look(page, () => page.click("#eye-details summary"));
  const settings = () => Promise.all(["#eye-target", "#eye-target-height", "#eye-from"].map((control) => page.inputValue(control)));
  const disabled = () => page.$$eval("#eye-undo, #eye-redo", (buttons) => buttons.map((b) => (b as HTMLButtonElement).disabled));
  assert.deepEqual(await disabled(), [true, true]);
  await Look(page, () => page.selectOption("#eye-target", "checker"));
  await Look(page, async () => {
    await page.fill("#eye-target-height", "0.012");
    await page.press("#eye-target-height", "Tab");
  });
  assert.deepEqual(await settings(), ["checker", "0.012", "-4"]);
  // Undo returns to the checkerboard at its default height, and draws it.
  await Look(page, () => page.click("#eye-undo"));
  assert.deepEqual(await settings(), ["checker", "", "-4"]);
  AssertSamePixels(await Shown(page), CliPicture("320x240", ["--target", "checker"]), "after undo");
  assert.deepEqual(await disabled(), [false, false]);
  // Ctrl+Z within the view (on its target menu) is the view's undo, not the page's.
  await page.focus("#eye-target");
  await Look(page, () => page.keyboard.press("Control+Z"));
  assert.deepEqual(await settings(), ["stripes", "", "-4"]);
  assert.deepEqual(await disabled(), [true, false]);
  assert.equal(await page.inputValue("#flux"), "500");
  await Look(page, () => page.click("#eye-redo"));
  assert.deepEqual(await settings(), ["checker", "", "-4"]);
  // A change after an undo drops what was ahead of it.
  await Look(page, async () => {
    await page.fill("#eye-from", "-3");
    await page.press("#eye-from", "Tab");
  });
  assert.deepEqual(await disabled(), [false, true]);
  await Look(page, () => page.click("#eye-undo"));
  assert.deepEqual(await settings(), ["checker", "", "-4"]);
  await page.context().close();
});

test("the eye's ray fan ends where caldeor-cli view's rays do", async () => {
  const page = await Open();
  // A field that holds both ends: the upper rays reach the wall, the lower meet the floor. The
  // fan's field is the observer's view's.
  await Look(page, () => page.click("#eye-details summary"));
  await page.fill("#eye-from", "-2");
  await page.fill("#eye-to", "30");
  await page.check("#ray-fan");
  await page.waitForFunction(() => document.querySelectorAll("#beam-chart path.fan").length === 13);
  assert.equal(await page.isVisible("#fan-legend"), true);
  const fan = await page.$$eval("#beam-chart path.fan", (paths) =>
    paths.map((p) => ({ meets: p.getAttribute("data-meets")!, angle: p.getAttribute("data-angle")!, end: p.getAttribute("data-end")!, dashed: getComputedStyle(p).strokeDasharray })));
  const table = execFileSync(kCli, ["view", ...kCaseOptions, "--field", "-0.002:0.03", "--rows", "13"], { encoding: "utf8" })
    .trim().split("\n").slice(1).map((line) => line.split(","));
  assert.equal(fan.length, table.length);
  const near = (x: number, y: number) => Math.abs(x - y) <= 1e-9 * Math.abs(y);
  const meets = new Set<string>();
  fan.forEach((ray, i) => {
    const [angle, meetsText, wallHeight, floorDistance] = table[i]!;
    const [x, z] = ray.end.split(" ").map(Number) as [number, number];
    assert.equal(Number(ray.angle), Number(angle), `ray ${i}'s angle`);
    assert.equal(ray.meets, meetsText, `ray ${i} at ${angle} rad`);
    meets.add(ray.meets);
    if (ray.meets === "wall") {
      assert.equal(x, 10, `ray ${i} ends on the wall`);
      assert.ok(near(z, Number(wallHeight)), `ray ${i}: height ${z} m against ${wallHeight}`);
      assert.equal(ray.dashed, "none", `ray ${i} to the wall is solid`);
    } else {
      assert.equal(z, 0, `ray ${i} ends on the floor`);
      assert.ok(near(x, Number(floorDistance)), `ray ${i}: distance ${x} m against ${floorDistance}`);
      assert.notEqual(ray.dashed, "none", `ray ${i} to the floor is dashed`);
    }
  });
  assert.deepEqual([...meets].sort(), ["floor", "wall"], "the field holds rays of both ends");
  // The fan as a table, the chart's text alternative: each ray's angle, what it meets, its end.
  await page.click('details[data-table="fan"] summary');
  await page.waitForFunction(() => document.querySelectorAll('details[data-table="fan"] tbody tr').length === 13);
  const rows = await page.$$eval('details[data-table="fan"] tbody tr', (trs) => trs.map((tr) => [...tr.querySelectorAll("td")].map((td) => td.textContent)));
  assert.deepEqual(rows, fan.map((ray) => [ray.angle, ray.meets, ...ray.end.split(" ")]));
  // The same field in rad draws the same fan.
  await page.selectOption("#eye-unit", "rad");
  await page.waitForFunction(() => (document.getElementById("eye-to") as HTMLInputElement).value === "0.03");
  assert.equal(await page.inputValue("#eye-from"), "-0.002");
  assert.equal(await page.textContent("#eye-to-unit"), "rad");
  await page.waitForFunction((ends) => [...document.querySelectorAll("#beam-chart path.fan")].map((p) => p.getAttribute("data-end")).join("|") === ends,
    fan.map((ray) => ray.end).join("|"));
  // Off again, the fan goes.
  await page.uncheck("#ray-fan");
  await page.waitForFunction(() => document.querySelectorAll("#beam-chart path.fan").length === 0);
  await page.context().close();
});

test("the air helper takes a dew or a frost point as caldeor-cli calibrate refractivity does", async () => {
  const page = await Open();
  await page.click("#air-helper summary");
  const cases: { boxes: Record<string, string>; vapour: string; equation?: string; args: string[] }[] = [
    { boxes: { temperature: "20", humidity: "10" }, vapour: "dew-point", args: ["--temperature", "20", "--dew-point", "10"] },
    { boxes: { temperature: "-10", humidity: "-15" }, vapour: "frost-point", equation: "edlen", args: ["--temperature", "-10", "--frost-point", "-15", "--equation", "edlen"] },
    { boxes: { temperature: "30", pressure: "95000", humidity: "30" }, vapour: "dew-point", args: ["--temperature", "30", "--pressure", "95000", "--dew-point", "30"] },
  ];
  for (const c of cases) {
    const json = JSON.parse(execFileSync(kCli, ["calibrate", "refractivity", ...c.args, "--format", "json"], { encoding: "utf8" }));
    await page.selectOption("#air-vapour", c.vapour);
    await page.selectOption("#air-equation", c.equation ?? "ciddor");
    for (const [name, text] of Object.entries({ wavelength: "633", pressure: "101325", co2: "450", ...c.boxes })) await page.fill(`#air-${name}`, text);
    await page.fill("#a", "0");
    await page.click("#air-apply");
    await page.waitForFunction((a) => Number((document.getElementById("a") as HTMLInputElement).value) === a, json.a);
    assert.match((await page.textContent("#air-result")) ?? "", new RegExp(`n − 1 = ${json.n_minus_1}: `), c.args.join(" "));
    assert.ok(((await page.textContent("#air-result")) ?? "").endsWith(json.source), c.args.join(" "));
  }
  assert.equal(await page.textContent("#air-humidity-label"), "Dew point");
  assert.equal(await page.textContent("#air-humidity-unit"), "°C");
  // Air that cannot be, refused with caldeor-cli's own message.
  const refused: { boxes: Record<string, string>; vapour: string; args: string[] }[] = [
    { boxes: { temperature: "20", humidity: "25" }, vapour: "dew-point", args: ["--temperature", "20", "--dew-point", "25"] },
    { boxes: { temperature: "95", pressure: "20000", humidity: "90" }, vapour: "dew-point", args: ["--temperature", "95", "--pressure", "20000", "--dew-point", "90"] },
    { boxes: { temperature: "20", humidity: "2" }, vapour: "frost-point", args: ["--temperature", "20", "--frost-point", "2"] },
  ];
  for (const c of refused) {
    const cli = spawnSync(kCli, ["calibrate", "refractivity", ...c.args, "--format", "json"], { encoding: "utf8" });
    assert.equal(cli.status, 2, c.args.join(" "));
    const message = cli.stderr.trim().replace(/^caldeor-cli calibrate: /, "");
    await page.selectOption("#air-vapour", c.vapour);
    for (const [name, text] of Object.entries({ pressure: "101325", ...c.boxes })) await page.fill(`#air-${name}`, text);
    await page.click("#air-apply");
    await page.waitForFunction((message) => document.getElementById("air-result")!.textContent === message, message);
  }
  // A vapour box that cannot be read is named by what it holds.
  await page.selectOption("#air-vapour", "frost-point");
  await page.fill("#air-humidity", "cold");
  await page.click("#air-apply");
  await page.waitForFunction(() => document.getElementById("air-result")!.textContent === "frost point: 'cold' is not a valid floating point value");
  await page.context().close();
});

test("the observer's view with a checkerboard, light and dark, to be looked at", async () => {
  mkdirSync(kOut, { recursive: true });
  for (const scheme of ["light", "dark"] as const) {
    const page = await Open(scheme);
    await page.setViewportSize({ width: 1280, height: 1400 });
    await Look(page, () => page.click("#eye-details summary"));
    // The scene of docs/view.md's eye 5 mm above the floor: the checkerboard 12 cm tall, in
    // squares of 1 cm, squeezed and then lifted above the floor's mirage.
    await Look(page, async () => {
      await page.fill("#eye-from", "-3");
      await page.fill("#eye-to", "9");
      await page.fill("#eye-target-height", "0.12");
      await page.fill("#eye-stripe", "0.01");
      await page.selectOption("#eye-target", "checker");
    });
    await page.check("#ray-fan");
    await page.waitForFunction(() => document.querySelectorAll("#beam-chart path.fan").length === 13);
    await page.locator("#eye").screenshot({ path: `${kOut}/explorer-eye-${scheme}.png` });
    await page.locator("#charts figure").first().screenshot({ path: `${kOut}/explorer-fan-${scheme}.png` });
    await page.context().close();
  }
});
