// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer (index.html) in German and French in Debian's chromium: it follows the
// browser's language, the Language menu changes every text at once and is remembered; numbers
// are shown and typed with a decimal comma while the readouts keep caldeor-cli's text in
// data-value and files, links and CSV keep the point; no text is cut at three device scales;
// the screenshots in both languages.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import { Settled, StartSession, type Session } from "./support.js";

const kCli = process.env.CALDEOR_CLI ?? "build/web-native/cli/caldeor-cli";
const kOut = process.env.CALDEOR_WEB_TEST_OUT ?? "build/web-test";
const kColumns = [
  "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome", "critical_grid_angle",
  "critical_angle", "margin", "turning_height", "turning_distance", "floor_distance", "wall_height",
];

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

async function Open(locale: string, hash = "", options: { width?: number; height?: number; scale?: number } = {}) {
  const context = await session.browser.newContext({
    locale,
    viewport: { width: options.width ?? 1280, height: options.height ?? 800 },
    deviceScaleFactor: options.scale ?? 1,
    colorScheme: "light",
  });
  const page = await context.newPage();
  await page.goto(session.base + "index.html" + hash);
  await page.waitForSelector("html[data-ready]", { timeout: 15000 });
  return { context, page };
}


// Each readout's text on screen and caldeor-cli's text it keeps in data-value.
async function Readouts(page: Page): Promise<{ shown: string[]; values: string[] }> {
  return page.evaluate((columns) => {
    const cells = columns.map((c) => document.querySelector<HTMLElement>(`td[data-column="${c}"]`)!);
    return { shown: cells.map((c) => c.textContent ?? ""), values: cells.map((c) => c.dataset.value ?? "") };
  }, kColumns);
}

function CliRow(args: string[]): string[] {
  const out = execFileSync(kCli, [...args, "--format", "csv", "-q"], { encoding: "utf8" });
  return out.trim().split("\n")[1]!.split(",");
}

// The texts a reader sees first: a label, a button, a chart's title and axis, a readout's name.
async function Texts(page: Page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    flux: document.querySelector('label[for="flux"]')!.textContent,
    undo: document.getElementById("undo")!.textContent,
    beam: document.getElementById("beam-title")!.textContent,
    axis: document.querySelector("#beam-chart text.title")!.textContent,
    criticalAngle: document.querySelector('td[data-column="critical_angle"]')!.previousElementSibling!.textContent,
    outcome: document.querySelector('td[data-column="outcome"]')!.textContent,
    height: (document.getElementById("height") as HTMLInputElement).value,
  }));
}

test("the explorer speaks the browser's language, and the Language menu changes it at once and is kept", async () => {
  const hash = "#flux=700&height=0.005&angle=0.0055&wall=4";
  const expected = CliRow(["--flux", "700", "--height", "0.005", "--angle", "0.0055", "--wall", "4"]);
  assert.equal(expected[8], "wall");
  const { page, context } = await Open("de-DE", hash);
  const german = {
    lang: "de", flux: "Wärmestrom JQ", undo: "Rückgängig", beam: "Der Strahl von der Seite",
    axis: "Abstand von der Quelle (m)", criticalAngle: "Grenzwinkel θc", outcome: "Wand", height: "0,005",
  };
  const french = {
    lang: "fr", flux: "Flux thermique JQ", undo: "Annuler", beam: "Le faisceau vu de côté",
    axis: "distance à la source (m)", criticalAngle: "Angle critique θc", outcome: "mur", height: "0,005",
  };
  const english = {
    lang: "en", flux: "Heat flux JQ", undo: "Undo", beam: "The beam from the side",
    axis: "distance from the source (m)", criticalAngle: "Critical angle θc", outcome: "wall", height: "0.005",
  };
  assert.deepEqual(await Texts(page), german);
  assert.equal(await page.title(), "Caldeor Explorer");
  // The readouts: caldeor-cli's text in data-value, shown with a decimal comma.
  const comma = expected.map((text, i) => (kColumns[i] === "outcome" ? "Wand" : text.replace(".", ",")));
  assert.deepEqual(await Readouts(page), { shown: comma, values: expected });
  // A change of language reloads nothing: a mark left on the page stays.
  await page.evaluate(() => ((window as unknown as { mark: number }).mark = 1));
  const rows: [string, typeof german][] = [["fr", french], ["en", english], ["de", german]];
  for (const [choice, texts] of rows) {
    await page.selectOption("#language", choice);
    assert.deepEqual(await Texts(page), texts, choice);
  }
  assert.equal(await page.evaluate(() => (window as unknown as { mark?: number }).mark), 1);
  await page.selectOption("#language", "fr");
  assert.deepEqual((await Readouts(page)).values, expected);
  // The choice outlives a reload, even against the browser's German.
  await page.reload();
  await page.waitForSelector("html[data-ready]");
  assert.deepEqual(await Texts(page), french);
  assert.equal(await page.inputValue("#language"), "fr");
  assert.equal(await page.evaluate(() => localStorage.getItem("caldeor-explorer-language")), "fr");
  assert.deepEqual(await page.context().cookies(), []);
  // System follows the browser again.
  await page.selectOption("#language", "system");
  assert.deepEqual(await Texts(page), german);
  await context.close();
});

test("the CLI's words in the readouts are shown in the language, as the desktop explorer words them", async () => {
  const floorFirst = "#flux=300&height=0.005&angle=0.0055&wall=4";
  const noGridAngle = "#flux=1000&height=2&a=1&wall=3";
  const rows: [string, string, string, string, string][] = [
    ["de-DE", floorFirst, "outcome", "floor", "Boden"],
    ["de-DE", floorFirst, "wall_height", "floor", "erreicht zuerst den Boden"],
    ["fr-FR", floorFirst, "outcome", "floor", "sol"],
    ["fr-FR", floorFirst, "wall_height", "floor", "atteint d'abord le sol"],
    ["de-DE", noGridAngle, "critical_grid_angle", "none", "keiner"],
    ["fr-FR", noGridAngle, "critical_grid_angle", "none", "aucun"],
    ["en-US", noGridAngle, "critical_grid_angle", "none", "none"],
  ];
  for (const [locale, hash, column, value, shown] of rows) {
    const { page, context } = await Open(locale, hash);
    const cell = await page.$eval(`td[data-column="${column}"]`, (td) => [(td as HTMLElement).dataset.value, td.textContent]);
    assert.deepEqual(cell, [value, shown], `${locale} ${column}`);
    await context.close();
  }
});

test("boxes take the language's decimal comma, and the study's messages are shown in the language", async () => {
  const { page, context } = await Open("fr-FR");
  await page.fill("#height", "0,007");
  await page.selectOption("#angle-unit", "mrad");
  await page.fill("#angle", "5,5");
  await page.fill("#wall", "2,5");
  await Settled(page);
  const expected = CliRow(["--height", "0.007", "--angle", "0.0055", "--wall", "2.5"]);
  assert.deepEqual((await Readouts(page)).values, expected);
  assert.match(await page.evaluate(() => location.hash), /height=0\.007&pressure=1&angle=0\.0055&wall=2\.5/);
  // The study's messages, as the desktop explorer words them.
  const rows: [string, string, string, string][] = [
    ["fr-FR", "flux", "abc", "«\u00a0abc\u00a0» n'est pas une valeur à virgule flottante valide"],
    ["fr-FR", "wall", "-1", "la distance du mur doit être de 0 m ou plus"],
    ["de-DE", "flux", "1,2,3", "„1,2,3“ ist keine gültige Gleitkommazahl"],
  ];
  for (const [locale, box, text, message] of rows) {
    await page.selectOption("#language", locale.slice(0, 2));
    await page.fill(`#${box}`, text);
    await Settled(page);
    assert.equal(await page.textContent(`#${box}-message`), message, `${locale} ${box}`);
    await page.fill(`#${box}`, box === "wall" ? "" : "0");
    await Settled(page);
  }
  await context.close();
});

test("a set saved in German opens in English, and its CSV and link keep the point", async () => {
  const german = await Open("de-DE");
  const { page } = german;
  await page.fill("#flux", "612,5");
  await page.fill("#height", "0,004");
  await page.fill("#wall", "7,25");
  await page.fill("#alpha", "6,5");
  await Settled(page);
  const expected = CliRow(["--flux", "612.5", "--height", "0.004", "--wall", "7.25", "--param", "alpha=6.5"]);
  assert.deepEqual((await Readouts(page)).values, expected);
  const [saved] = await Promise.all([page.waitForEvent("download"), page.click("#save-set")]);
  const set = readFileSync((await saved.path())!, "utf8");
  for (const line of ["flux = 612.5", "height = 0.004", "wall = 7.25", "alpha = 6.5"]) {
    assert.match(set, new RegExp(`^${line.replace(".", "\\.")}$`, "m"), line);
  }
  const [csv] = await Promise.all([page.waitForEvent("download"), page.click("#export-csv")]);
  assert.deepEqual(readFileSync((await csv.path())!, "utf8").trim().split("\n"), [kColumns.join(","), expected.join(",")]);
  const hash = await page.evaluate(() => location.hash);
  assert.match(hash, /^#flux=612\.5&height=0\.004&pressure=1&angle=0&wall=7\.25&/);
  await german.context.close();
  // In English: the saved file by the picker, and the link.
  const english = await Open("en-US");
  await english.page.setInputFiles("#open-file", { name: "deutsch.txt", mimeType: "text/plain", buffer: Buffer.from(set) });
  await english.page.waitForFunction(() => document.querySelector('td[data-column="flux"]')?.textContent === "612.5");
  await Settled(english.page);
  assert.deepEqual(await Readouts(english.page), { shown: expected, values: expected });
  assert.equal(await english.page.inputValue("#height"), "0.004");
  await english.context.close();
  const linked = await Open("en-US", hash);
  assert.deepEqual(await Readouts(linked.page), { shown: expected, values: expected });
  await linked.context.close();
});

test("a fit's report is composed in the language, with its numbers kept in data-value", async () => {
  const rows = execFileSync(kCli, ["--flux", "100:1000:100", "--height", "0.005", "--param", "alpha=6", "a=0.08", "-q"], { encoding: "utf8" })
    .trim().split("\n").slice(1).map((line) => line.split(","));
  const csv = "flux,height,critical_angle,sigma_critical_angle\n" +
    rows.map((r, i) => `${r[0]},0.005,${(Number(r[10]) + (i % 3 - 1) * 1e-5).toExponential(4)},2e-5`).join("\n") + "\n";
  const file = join(tmpdir(), `caldeor-angles-de-${process.pid}.csv`);
  writeFileSync(file, csv);
  const json = JSON.parse(execFileSync(kCli, ["fit", "--measured", file, "--free", "alpha,a", "--format", "json"], { encoding: "utf8" }));
  assert.equal(json.status, "converged");
  const { page, context } = await Open("de-DE");
  await page.click("#fit-details summary");
  await page.fill("#fit-free", "alpha,a");
  await page.setInputFiles("#fit-file", { name: "winkel.csv", mimeType: "text/csv", buffer: Buffer.from(csv) });
  await page.waitForFunction(() => document.documentElement.dataset.fitted !== undefined, undefined, { timeout: 60000 });
  const summary = (await page.textContent("#fit-summary")) ?? "";
  // "konvergiert: ein weiterer Schritt ..., 7 Iterationen; chi² 3,2 bei 8 Freiheitsgraden."
  assert.match(summary, /^konvergiert: ein weiterer Schritt würde chi\^2 um weniger als /);
  assert.match(summary, new RegExp(`, ${json.iterations} Iterationen; chi² \\d+,\\d+(e-?\\d+)? bei ${json.degrees_of_freedom} Freiheitsgraden\\.$`));
  const table = await page.$$eval("#fit-parameters tbody tr", (trs) => trs.map((tr) => [...tr.querySelectorAll("td")].map((td) => [td.dataset.value ?? "", td.textContent])));
  json.parameters.forEach((p: { name: string; start: number; value: number }, i: number) => {
    const [name, start, value] = table[i]!;
    assert.equal(name![1], p.name);
    assert.deepEqual(start, [String(p.start), String(p.start).replace(".", ",")]);
    assert.ok(Math.abs(Number(value![0]) - p.value) <= 1e-14 * Math.abs(p.value), `${p.name} ${value![0]} against ${p.value}`);
    assert.equal(value![1], value![0]!.replace(".", ","));
  });
  // In French at once, without fitting again.
  await page.selectOption("#language", "fr");
  assert.match((await page.textContent("#fit-summary")) ?? "", /^convergé\u00a0: un pas de plus abaisserait chi\^2 de moins de .* degrés de liberté\.$/);
  assert.equal(await page.textContent("#fit-parameters thead th:nth-child(4)"), "erreur type");
  await context.close();
});

// Every text the page shows that is cut, elided or out of its box: an element whose content
// is wider than its box, or that reaches past a box that does not scroll.
async function CutTexts(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const problems: string[] = [];
    const selector = "label, button, .button, th, td, legend, summary, h1, h2, figcaption, select, option, p, li, .unit, .message, input";
    const visible = (e: Element) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const name = (e: Element) => `${e.tagName.toLowerCase()}${e.id ? "#" + e.id : ""} "${(e.textContent ?? "").trim().slice(0, 40)}"`;
    for (const element of document.querySelectorAll<HTMLElement>(selector)) {
      if (!visible(element) || element.closest(".visually-hidden") !== null) continue;
      const style = getComputedStyle(element);
      if (style.textOverflow === "ellipsis" && element.scrollWidth > element.clientWidth) problems.push(`elided: ${name(element)}`);
      if (style.display !== "inline" && element.clientWidth > 0 && element.scrollWidth > element.clientWidth + 1) {
        problems.push(`cut: ${name(element)} (${element.scrollWidth} > ${element.clientWidth})`);
      }
      // Out of the nearest box that does not scroll.
      const box = element.getBoundingClientRect();
      for (let parent = element.parentElement; parent !== null; parent = parent.parentElement) {
        const overflow = getComputedStyle(parent).overflowX;
        if (overflow === "auto" || overflow === "scroll") break;
        if (getComputedStyle(parent).display === "inline" || parent.tagName === "DETAILS") continue;
        const outer = parent.getBoundingClientRect();
        if (box.right > outer.right + 1 || box.left < outer.left - 1) {
          problems.push(`out of ${parent.tagName.toLowerCase()}${parent.id ? "#" + parent.id : ""}: ${name(element)}`);
        }
        break;
      }
    }
    // A box's placeholder, drawn in the box's font inside its padding.
    const context = document.createElement("canvas").getContext("2d")!;
    for (const box of document.querySelectorAll<HTMLInputElement>("input[placeholder]")) {
      if (!visible(box) || box.value !== "" || box.placeholder === "") continue;
      const style = getComputedStyle(box);
      context.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const room = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      if (context.measureText(box.placeholder).width > room + 1) problems.push(`cut placeholder: #${box.id} "${box.placeholder}"`);
    }
    if (document.documentElement.scrollWidth > window.innerWidth) problems.push(`the page is ${document.documentElement.scrollWidth} px wide`);
    return problems;
  });
}

// The page with every part open: a kept case, the observer's view, the fit, the helpers, a table.
async function OpenEverything(page: Page): Promise<void> {
  await page.click("#keep");
  await page.fill("#flux", "700");
  await Settled(page);
  for (const id of ["eye-details", "fit-details", "air-helper", "floor-helper"]) {
    await page.evaluate((id) => ((document.getElementById(id) as HTMLDetailsElement).open = true), id);
  }
  await page.evaluate(() => ((document.querySelector('details[data-table="curve"]') as HTMLDetailsElement).open = true));
  await page.waitForFunction(() => (document.getElementById("eye-summary")!.textContent ?? "") !== "");
  await page.waitForTimeout(100);
}

test("no text is cut or elided in German at scales 1, 1.5 and 2, nor in French and English", async () => {
  const sizes: [string, number, number][] = [["desktop", 1280, 800], ["phone", 390, 844]];
  const runs: [string, number][] = [["de-DE", 1], ["de-DE", 1.5], ["de-DE", 2], ["fr-FR", 1], ["en-US", 1]];
  for (const [locale, scale] of runs) {
    for (const [name, width, height] of sizes) {
      const { page, context } = await Open(locale, "#flux=300&height=0.005&pressure=1&angle=0.0055&wall=4", { width, height, scale });
      await OpenEverything(page);
      assert.deepEqual(await CutTexts(page), [], `${locale} ${name} at ${scale}`);
      await context.close();
    }
  }
});

test("axe-core finds no WCAG 2.1 AA violation in German and French", async () => {
  const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  for (const locale of ["de-DE", "fr-FR"]) {
    const { page, context } = await Open(locale, "#flux=300&height=0.005&pressure=1&angle=0.0055&wall=4");
    await OpenEverything(page);
    await page.fill("#height", "abc");
    await Settled(page);
    await page.evaluate(axe);
    const violations = await page.evaluate(async () => {
      type Violation = { id: string; help: string; nodes: { target: string[] }[] };
      const run = (globalThis as unknown as { axe: { run: (c: Document, o: object) => Promise<{ violations: Violation[] }> } }).axe;
      const result = await run.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] } });
      return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
    });
    assert.deepEqual(violations, [], locale);
    await context.close();
  }
});

test("screenshots in German and French", async () => {
  mkdirSync(kOut, { recursive: true });
  const sizes: [string, number, number][] = [["desktop", 1280, 800], ["phone", 390, 844]];
  for (const language of ["de", "fr"]) {
    for (const [name, width, height] of sizes) {
      const { page, context } = await Open(language === "de" ? "de-DE" : "fr-FR", "#flux=300&height=0.005&pressure=1&angle=0.0055&wall=4", { width, height });
      await page.click("#keep");
      await page.fill("#flux", "700");
      await Settled(page);
      await page.screenshot({ path: `${kOut}/explorer-${language}-${name}.png`, fullPage: name === "phone" });
      await context.close();
    }
  }
});
