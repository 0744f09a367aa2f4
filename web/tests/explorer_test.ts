// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer (index.html) in Debian's chromium: typed cases in every unit, with parameter
// sets and walls, against the native caldeor-cli's CSV; the link's round trip and hostile links;
// sets opened by the picker and by dropping, with the study's messages; the site offline after
// one visit; axe-core in light and dark; no long task on the page's thread while typing; and
// the screenshots at a desktop's and a phone's size, light and dark.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { BrowserContext, Page } from "playwright-core";
import { PngPixels } from "./png_pixels.js";
import {
  AxeViolations, CliRow, Drop, Fill, kCli, kColumns, kOut, OpenExplorer, Readouts, Settled, StartSession, type Session,
} from "./support.js";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

function Open(
  hash = "",
  options: { width?: number; height?: number; scheme?: "light" | "dark"; context?: BrowserContext } = {},
) {
  return OpenExplorer(session, hash, options);
}

// A small seeded generator (mulberry32), so that the cases are the same in every run.
function Random(seed: number): () => number {
  let a = seed;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A decimal text moved by three places: "0.00234" -> "2.34" (rad to mrad), exactly.
function Milli(text: string): string {
  return String(Number((Number(text) * 1000).toPrecision(12)));
}

test("typed cases equal caldeor-cli's, in every unit, with parameter sets and walls", async () => {
  const { page, context, requests } = await Open();
  const defaults: Record<string, number> = {};
  for (const name of ["T0", "alpha", "a", "b", "Pmin", "Pmax"]) {
    defaults[name] = Number(await page.inputValue(`#${name}`));
  }
  const random = Random(32);
  const pick = <T>(items: T[]): T => items[Math.floor(random() * items.length)]!;
  for (let i = 0; i < 20; ++i) {
    const flux = (random() * 1000).toFixed(1);
    const height = (0.001 + random() * 0.02).toFixed(4);
    // Away from the halves of the Run's steps (1E-5 rad, 0.01 atm), where a value converted
    // from another unit may round either way.
    const angle = ((Math.floor(random() * 1200) + 0.2 + random() * 0.6) * 1e-5).toFixed(8);
    const pressure = ((90 + Math.floor(random() * 20) + 0.2 + random() * 0.6) / 100).toFixed(5);
    const wall = random() < 0.5 ? "" : (random() * 15).toFixed(2);
    const alpha = String(Number((defaults.alpha! * (0.8 + random() * 0.4)).toPrecision(5)));
    const a = String(Number((defaults.a! * (0.8 + random() * 0.4)).toPrecision(4)));
    const celsius = random() < 0.5;
    const T0 = (defaults.T0! - 10 + random() * 20).toFixed(3);
    const angleUnit = pick(["rad", "mrad", "°"]);
    const pressureUnit = pick(["atm", "hPa"]);
    await page.selectOption("#angle-unit", angleUnit);
    await page.selectOption("#pressure-unit", pressureUnit);
    await page.selectOption("#T0-unit", celsius ? "°C" : "K");
    await Settled(page);
    await Fill(page, "flux", flux);
    await Fill(page, "height", height);
    await Fill(page, "angle", angleUnit === "rad" ? angle : angleUnit === "mrad" ? Milli(angle) : String((Number(angle) * 180) / Math.PI));
    await Fill(page, "pressure", pressureUnit === "atm" ? pressure : String(Number(pressure) * 1013.25));
    await Fill(page, "wall", wall);
    await Fill(page, "alpha", alpha);
    await Fill(page, "a", a);
    // In degrees Celsius the box holds T0 - 273.15, which the page adds back as a double.
    const T0C = Number((Number(T0) - 273.15).toFixed(3));
    await Fill(page, "T0", celsius ? String(T0C) : T0);
    await Settled(page);
    const T0K = celsius ? String(T0C + 273.15) : T0;
    const args = ["--flux", flux, "--height", height, "--angle", angle, "--pressure", pressure,
      "--param", `alpha=${alpha}`, `a=${a}`, `T0=${T0K}`];
    if (wall !== "") args.push("--wall", wall);
    const context = `case ${i}: ${args.join(" ")} (${angleUnit}, ${pressureUnit}, ${celsius ? "°C" : "K"})`;
    assert.deepEqual(await Readouts(page), CliRow(args), context);
  }
  assert.deepEqual(requests.filter((url) => !url.startsWith(session.base)), []);
  await context.close();
});

test("a rejected value gets its message beside its box, and the readouts are empty", async () => {
  const { page, context } = await Open();
  const rows: [string, string, RegExp][] = [
    ["flux", "abc", /'abc' is not a valid floating point value/],
    ["angle", "1e400", /overflow/i],
    ["wall", "-1", /the wall distance must be 0 m or more/],
  ];
  for (const [box, text, message] of rows) {
    await Fill(page, box, text);
    await Settled(page);
    assert.match(await page.textContent(`#${box}-message`) ?? "", message, box);
    assert.equal(await page.getAttribute(`#${box}`, "aria-invalid"), "true");
    assert.deepEqual(await Readouts(page), kColumns.map(() => ""), box);
    await Fill(page, box, box === "wall" ? "" : "0");
    await Settled(page);
    assert.equal(await page.textContent(`#${box}-message`), "");
  }
  await context.close();
});

test("a link restores the same state and readouts", async () => {
  const first = await Open();
  await Fill(first.page, "flux", "612.5");
  await Fill(first.page, "height", "0.0042");
  await first.page.selectOption("#angle-unit", "mrad");
  await Fill(first.page, "angle", "3.7");
  await Fill(first.page, "wall", "7.25");
  await Fill(first.page, "alpha", "0.1234567890123");
  await Settled(first.page);
  const hash = await first.page.evaluate(() => location.hash);
  assert.match(hash, /^#flux=612\.5&height=0\.0042&pressure=1&angle=0\.0037&wall=7\.25&T0=/);
  assert.match(hash, /alpha=0\.1234567890123&/);
  const readouts = await Readouts(first.page);
  await first.context.close();
  const second = await Open(hash);
  assert.deepEqual(await Readouts(second.page), readouts);
  assert.equal(await second.page.inputValue("#alpha"), "0.1234567890123");
  assert.equal(await second.page.isHidden("#alert"), true);
  assert.equal(await second.page.evaluate(() => location.hash), hash);
  await second.context.close();
});

test("hostile and broken links are refused, nothing runs, and the defaults are shown", async () => {
  const plain = await Open();
  const defaults = await Readouts(plain.page);
  await plain.context.close();
  const links = [
    "#flux=<script>window.hit=1</script>",
    "#flux=%3Cimg%20src%3Dx%20onerror%3D%22window.hit%3D1%22%3E",
    "#flux=" + "1".repeat(1e6),
    "#flux=1e400",
    "#T1=300",
    "#flux=0:1000:10",
  ];
  for (const link of links) {
    const { page, context, errors } = await Open(link);
    const shown = link.slice(0, 40);
    assert.match((await page.textContent("#alert")) ?? "", /The link was refused/, shown);
    assert.equal(await page.evaluate(() => (window as unknown as { hit?: number }).hit), undefined, shown);
    assert.deepEqual(await Readouts(page), defaults, shown);
    assert.deepEqual(errors, [], shown);
    await context.close();
  }
});

test("a set opens by the picker and by dropping, and a bad one gets the study's message", async () => {
  const { page, context } = await Open();
  const good = "# a warm floor\nflux = 420\nheight = 0.003\nangle = 0.004\nwall = 2\nalpha = 7.5\n";
  const expected = CliRow(["--flux", "420", "--height", "0.003", "--angle", "0.004", "--wall", "2", "--param", "alpha=7.5"]);
  const ways: [string, (name: string, text: string) => Promise<void>][] = [
    ["picker", (name, text) => page.setInputFiles("#open-file", { name, mimeType: "text/plain", buffer: Buffer.from(text) })],
    ["drop", (name, text) => Drop(page, name, text)],
  ];
  for (const [way, open] of ways) {
    await Fill(page, "flux", "0");
    await Settled(page);
    await open("warm.txt", good);
    await page.waitForFunction(() => document.querySelector('td[data-column="flux"]')?.textContent === "420");
    await Settled(page);
    assert.deepEqual(await Readouts(page), expected, way);
    assert.equal(await page.inputValue("#alpha"), "7.5", way);
    const bad: [string, RegExp][] = [
      ["flux = 300\nT1 = 4\n", /^bad\.txt: line 2: unknown name 'T1'/],
      ["alpha = 1\nalpha = 2\n", /^bad\.txt: line 2: .*alpha/],
      ["height 0.004\n", /^bad\.txt: line 1: /],
    ];
    for (const [text, message] of bad) {
      await open("bad.txt", text);
      await page.waitForFunction(() => !document.getElementById("alert")!.hidden);
      assert.match((await page.textContent("#alert")) ?? "", message, `${way}: ${text}`);
      // The boxes keep the set opened before.
      assert.equal(await page.inputValue("#flux"), "420", way);
      await page.evaluate(() => (document.getElementById("alert")!.hidden = true));
    }
  }
  await context.close();
});

test("a set saved and the case exported as CSV are the study's texts", async () => {
  const { page, context } = await Open();
  await Fill(page, "flux", "250");
  await Fill(page, "wall", "3");
  await Settled(page);
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click("#save-set")]);
  const text = readFileSync((await saved.path())!, "utf8");
  assert.match(text, /^flux = 250$/m);
  assert.match(text, /^wall = 3$/m);
  const [csv] = await Promise.all([page.waitForEvent("download"), page.click("#export-csv")]);
  const lines = readFileSync((await csv.path())!, "utf8").trim().split("\n");
  assert.deepEqual(lines, [kColumns.join(","), CliRow(["--flux", "250", "--wall", "3"]).join(",")]);
  await context.close();
});

test("after one visit the site works offline", async () => {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 }, locale: "en-US" });
  const { page } = await Open("", { context });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (navigator.serviceWorker.controller === null) {
      await new Promise((done) => navigator.serviceWorker.addEventListener("controllerchange", done));
    }
  });
  const online = await Readouts(page);
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector("html[data-ready]", { timeout: 15000 });
  assert.deepEqual(await Readouts(page), online);
  await Fill(page, "flux", "800");
  await Settled(page);
  assert.equal(await page.textContent('td[data-column="flux"]'), "800");
  await context.close();
});

for (const scheme of ["light", "dark"] as const) {
  test(`axe-core finds no WCAG 2.1 AA violation, ${scheme}`, async () => {
    const { page, context } = await Open("", { scheme });
    await Fill(page, "flux", "abc");
    await Settled(page);
    for (const details of await page.$$("details")) await details.evaluate((d) => ((d as HTMLDetailsElement).open = true));
    await page.waitForTimeout(100);
    assert.deepEqual(await AxeViolations(page), []);
    await context.close();
  });
}

test("no long task on the page's thread during 50 edits", async () => {
  const { page, context } = await Open();
  await page.evaluate(() => {
    const w = window as unknown as { longTasks: number[] };
    w.longTasks = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) w.longTasks.push(entry.duration);
    }).observe({ type: "longtask" });
  });
  await page.click("#flux");
  for (let i = 0; i < 50; ++i) {
    await page.keyboard.press("Control+A");
    await page.keyboard.type(String(10 + i * 19));
  }
  await Settled(page);
  assert.equal(await page.textContent('td[data-column="flux"]'), String(10 + 49 * 19));
  const longTasks = await page.evaluate(() => (window as unknown as { longTasks: number[] }).longTasks);
  assert.deepEqual(longTasks.filter((d) => d > 50), []);
  await context.close();
});

test("the screenshots at a desktop's and a phone's size, light and dark", async () => {
  mkdirSync(kOut, { recursive: true });
  const sizes: [string, number, number][] = [["desktop", 1280, 800], ["phone", 390, 844]];
  for (const [name, width, height] of sizes) {
    for (const scheme of ["light", "dark"] as const) {
      const { page, context } = await Open("#flux=300&height=0.005&pressure=1&angle=0.0055&wall=4", { width, height, scheme });
      await Settled(page);
      // With a kept case beside the current one.
      await page.click("#keep");
      await Fill(page, "flux", "700");
      await Settled(page);
      // Nothing wider than the screen: a phone scrolls only down.
      assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= width, `${name} ${scheme}`);
      await page.screenshot({ path: `${kOut}/explorer-${name}-${scheme}.png`, fullPage: name === "phone" });
      await context.close();
    }
  }
  const narrow = await Open("", { width: 360, height: 740 });
  assert.ok((await narrow.page.evaluate(() => document.documentElement.scrollWidth)) <= 360);
  await narrow.context.close();
});

test("kept cases show in every chart and in the table of differences", async () => {
  const { page, context } = await Open("#flux=300&height=0.005&angle=0.0055");
  assert.equal(await page.isHidden("#kept"), true);
  await page.click("#keep");
  await Fill(page, "flux", "700");
  await Settled(page);
  assert.equal(await page.isVisible("#kept"), true);
  for (const chart of ["beam-chart", "profile-chart", "curve-chart"]) {
    assert.equal(await page.locator(`#${chart} path.kept`).count(), 1, chart);
  }
  const row = async (column: string) =>
    page.$$eval(`#differences tbody tr`, (rows, column) => {
      const found = rows.find((r) => (r as HTMLElement).dataset.column === column)!;
      return [...found.querySelectorAll("td")].map((td) => td.textContent);
    }, column);
  assert.deepEqual(await row("flux"), ["700", "300", "-400"]);
  assert.deepEqual(await row("outcome"), ["wall", "floor", "≠"]);
  const now = await Readouts(page);
  assert.deepEqual((await row("Ts"))[0], now[4]);
  await page.click("#keep");
  assert.equal(await page.locator("#beam-chart path.kept").count(), 2);
  assert.equal(await page.locator("#kept-list li").count(), 2);
  await page.click("#clear-kept");
  assert.equal(await page.isHidden("#kept"), true);
  assert.equal(await page.locator("#beam-chart path.kept").count(), 0);
  await context.close();
});

test("undo and redo go back and forth between the states entered", async () => {
  const { page, context } = await Open("#flux=100");
  for (const flux of ["300", "450"]) {
    await Fill(page, "flux", flux);
    await page.press("#flux", "Enter");
    await Settled(page);
  }
  await Fill(page, "wall", "2");
  await page.press("#wall", "Tab");
  await Settled(page);
  const steps: [string, string, string][] = [
    ["#undo", "450", ""],
    ["#undo", "300", ""],
    ["#undo", "100", ""],
    ["#redo", "300", ""],
    ["#redo", "450", ""],
    ["#redo", "450", "2"],
  ];
  for (const [button, flux, wall] of steps) {
    await page.click(button);
    await page.waitForFunction(
      ([flux, wall]) =>
        (document.getElementById("flux") as HTMLInputElement).value === flux &&
        (document.getElementById("wall") as HTMLInputElement).value === wall &&
        document.querySelector('td[data-column="flux"]')?.textContent === flux,
      [flux, wall],
    );
    await Settled(page);
    assert.equal(await page.inputValue("#flux"), flux, `${button} to ${flux}`);
    assert.equal(await page.inputValue("#wall"), wall, `${button} to ${flux}`);
  }
  assert.equal(await page.isDisabled("#redo"), true);
  // Ctrl+Z outside the boxes undoes too.
  await page.focus("#undo");
  await page.keyboard.press("Control+z");
  await page.waitForFunction(() => (document.getElementById("wall") as HTMLInputElement).value === "");
  await context.close();
});

test("the charts export as SVG and PNG", async () => {
  const { page, context } = await Open();
  const [svg] = await Promise.all([page.waitForEvent("download"), page.click('button[data-export="beam-chart:svg"]')]);
  const text = readFileSync((await svg.path())!, "utf8");
  assert.match(text, /^<svg[^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
  assert.match(text, /<path class="line" d="M/);
  const [png] = await Promise.all([page.waitForEvent("download"), page.click('button[data-export="curve-chart:png"]')]);
  const bytes = readFileSync((await png.path())!);
  assert.deepEqual([...bytes.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  await context.close();
});

test("the observer's view is caldeor-cli view's picture, pixel for pixel, with its summary", async () => {
  const { page, context } = await Open("#flux=500&height=0.005&angle=0.002&wall=10");
  await page.click("#eye-details summary");
  await page.waitForFunction(() => (document.getElementById("eye-summary")!.textContent ?? "") !== "");
  const shown = await page.evaluate(() => {
    const canvas = document.getElementById("eye-picture") as HTMLCanvasElement;
    const data = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb: number[] = [];
    for (let i = 0; i < data.length; i += 4) rgb.push(data[i]!, data[i + 1]!, data[i + 2]!);
    return { width: canvas.width, height: canvas.height, rgb, summary: document.getElementById("eye-summary")!.textContent };
  });
  const png = join(tmpdir(), `caldeor-eye-${process.pid}.png`);
  const field = ["view", "--flux", "500", "--height", "0.005", "--wall", "10", "--field", "-0.004:0.028"];
  execFileSync(kCli, [...field, "--rows", "2", "--image", png, "--size", "320x240"]);
  const expected = PngPixels(readFileSync(png));
  assert.equal(shown.width, expected.width);
  assert.equal(shown.height, expected.height);
  let differ = 0;
  for (let i = 0; i < expected.rgb.length; ++i) if (shown.rgb[i] !== expected.rgb[i]) ++differ;
  assert.equal(differ, 0, "pixels that differ");
  const text = execFileSync(kCli, [...field, "--rows", "240", "--format", "text"], { encoding: "utf8" });
  const vanishing = /vanishing line: (\S+) rad/.exec(text)![1]!;
  const lowest = /lowest wall height seen: (\S+) m/.exec(text)![1]!;
  assert.equal(shown.summary, `Vanishing line: ${vanishing} rad (the rays from it down meet the floor). Lowest wall height seen: ${lowest} m. Inverted bands: 0.`);
  assert.match(text, /inverted bands: none/);
  // Without a wall, the reason instead of a picture.
  await Fill(page, "wall", "");
  await page.waitForFunction(() => document.getElementById("eye-summary")!.textContent === "Set a wall to see a picture on it.");
  await context.close();
});

test("the air and floor helpers set the parameters as caldeor-cli calibrate computes them", async () => {
  const { page, context } = await Open();
  const calibrate = (args: string[]) => JSON.parse(execFileSync(kCli, ["calibrate", ...args, "--format", "json"], { encoding: "utf8" }));
  const cases: { helper: "air" | "floor"; boxes: Record<string, string>; equation?: string; args: string[]; set: Record<string, string> }[] = [
    { helper: "air", boxes: { temperature: "25", pressure: "100000", humidity: "50" }, args: ["refractivity", "--temperature", "25", "--pressure", "100000", "--humidity", "50"], set: { a: "a", b: "b" } },
    { helper: "air", boxes: { wavelength: "550", temperature: "5", pressure: "101325", humidity: "0", co2: "800" }, equation: "edlen", args: ["refractivity", "--wavelength", "550", "--temperature", "5", "--co2", "800", "--equation", "edlen"], set: { a: "a", b: "b" } },
    { helper: "floor", boxes: { length: "4", width: "3", emissivity: "0.9", temperature: "18", flux: "400" }, args: ["heat", "--length", "4", "--width", "3", "--emissivity", "0.9", "--temperature", "18", "--flux", "400"], set: { T0: "T0", alpha: "alpha" } },
  ];
  for (const c of cases) {
    const json = calibrate(c.args);
    await page.click(`#${c.helper}-helper summary`);
    for (const [name, text] of Object.entries(c.boxes)) await Fill(page, `${c.helper}-${name}`, text);
    if (c.equation !== undefined) await page.selectOption("#air-equation", c.equation);
    await page.click(`#${c.helper}-apply`);
    const first = Object.keys(c.set)[0]!;
    await page.waitForFunction(([box, value]) => Number((document.getElementById(box!) as HTMLInputElement).value) === value, [first, json[first]] as const);
    for (const name of Object.keys(c.set)) assert.equal(Number(await page.inputValue(`#${name}`)), json[name], `${c.args.join(" ")}: ${name}`);
    assert.match((await page.textContent(`#${c.helper}-result`)) ?? "", new RegExp(json.source.slice(0, 30).replace(/[()^.]/g, "\\$&")));
    await page.click(`#${c.helper}-helper summary`);
  }
  // Conditions outside the equations' range get the study's message.
  await page.click("#air-helper summary");
  await Fill(page, "air-wavelength", "100");
  await page.click("#air-apply");
  await page.waitForFunction(() => /wavelength/.test(document.getElementById("air-result")!.textContent ?? ""));
  await context.close();
});
