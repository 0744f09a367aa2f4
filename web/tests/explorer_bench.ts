// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's figures, in chromium (headless), beside the desktop explorer's where it
// has the same one:
// - from a change of the flux box to the charts drawn: the page's input event until the page
//   holds the new readouts and charts, and until the next frame after it, against
//   caldeor_explorer_bench's ChangeBox/flux (Qt offscreen: the value set until every plot is
//   painted), in rounds that take turns;
// - the first visit from localhost until data-ready, with an empty cache each time;
// - the bytes of the first visit, and of every file the service worker keeps, as gzip sends
//   them;
// - a fit of alpha and a to 50 critical angles in the page's fit worker (the file given to the
//   answer shown) against caldeor-cli fit on the same file (the process's whole run), in turns.
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { kSite, StartSession } from "./support.js";

const kExplorerBench = process.env.CALDEOR_EXPLORER_BENCH ?? "";
const kCli = process.env.CALDEOR_CLI ?? "build/web-native/cli/caldeor-cli";
const kRounds = 5;
const kChanges = 100;

function Median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
}

function DesktopChange(): number | null {
  if (kExplorerBench === "") return null;
  const json = execFileSync(kExplorerBench, ["--benchmark_filter=ChangeBox/flux", "--benchmark_format=json", "--benchmark_min_time=0.5"], {
    encoding: "utf8",
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    stdio: ["ignore", "pipe", "ignore"],
  });
  const run = (JSON.parse(json) as { benchmarks: { name: string; real_time: number; time_unit: string }[] }).benchmarks.find((b) => b.name.startsWith("ChangeBox/flux"))!;
  if (run.time_unit !== "ms") throw new Error(`unexpected unit ${run.time_unit}`);
  return run.real_time;
}

const session = await StartSession();
void chromium;
const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 } });
const page = await context.newPage();
await page.goto(session.base + "index.html#flux=500&height=0.005&angle=0.002");
await page.waitForSelector("html[data-ready]");

// Each change: the flux box's new text and its input event, then the wait for the page's answer
// (data-shown counts them) and for the frame after it (the next of chromium's 60 frames a second,
// so this figure goes by steps of 16.7 ms).
async function PageChanges(): Promise<{ shown: number; frame: number; study: number; show: number }> {
  return page.evaluate(async (changes) => {
    const flux = document.getElementById("flux") as HTMLInputElement;
    const html = document.documentElement;
    const shown: number[] = [];
    const frame: number[] = [];
    for (let i = 0; i < changes; ++i) {
      const before = html.dataset.shown;
      const start = performance.now();
      flux.value = String(500 + (i & 1));
      flux.dispatchEvent(new Event("input"));
      await new Promise<void>((done) => {
        const watch = new MutationObserver(() => {
          if (html.dataset.shown !== before) {
            watch.disconnect();
            done();
          }
        });
        watch.observe(html, { attributes: true, attributeFilter: ["data-shown"] });
      });
      shown.push(performance.now() - start);
      await new Promise((done) => requestAnimationFrame(done));
      frame.push(performance.now() - start);
      // The frame drawn before the next change starts, so no change waits on the one before.
      await new Promise((done) => setTimeout(done, 30));
    }
    const median = (v: number[]) => v.sort((a, b) => a - b)[v.length >> 1]!;
    const measured = (name: string) => median(performance.getEntriesByName(name).slice(-changes).map((e) => e.duration));
    const split = { study: measured("explorer-study"), show: measured("explorer-show") };
    performance.clearMeasures();
    return { shown: median(shown), frame: median(frame), ...split };
  }, kChanges);
}

await PageChanges(); // warm-up
const desktop: number[] = [];
const shown: number[] = [];
const frame: number[] = [];
const study: number[] = [];
const show: number[] = [];
for (let round = 0; round < kRounds; ++round) {
  const d = DesktopChange();
  if (d !== null) desktop.push(d);
  const w = await PageChanges();
  shown.push(w.shown);
  frame.push(w.frame);
  study.push(w.study);
  show.push(w.show);
}

// The fit: 50 critical angles from alpha = 6 and a = 0.08, each moved by a known part of its
// sigma.
const rows = execFileSync(kCli, ["--flux", "20:1000:20", "--height", "0.005", "--param", "alpha=6", "a=0.08", "-q"], { encoding: "utf8" })
  .trim().split("\n").slice(1).map((line) => line.split(","));
const angles = "flux,height,critical_angle,sigma_critical_angle\n" +
  rows.map((r, i) => `${r[0]},0.005,${(Number(r[10]) + ((i % 3) - 1) * 1e-5).toExponential(4)},2e-5`).join("\n") + "\n";
const anglesFile = join(tmpdir(), `caldeor-bench-angles-${process.pid}.csv`);
writeFileSync(anglesFile, angles);
await page.click("#fit-details summary");
await page.fill("#fit-free", "alpha,a");
// In the page, from the picker's change event until the tables are drawn: the observer's callback
// runs once the fit's answer is on the page, after the tables it draws in the same task. The
// figure from Playwright's side adds its own round trips to chromium and the polling of
// waitForFunction.
await page.evaluate(() => {
  const picker = document.getElementById("fit-file")!;
  const marks = window as unknown as { fitChosen: number; fitShown: number[] };
  marks.fitShown = [];
  picker.addEventListener("change", () => (marks.fitChosen = performance.now()), { capture: true });
  new MutationObserver(() => marks.fitShown.push(performance.now() - marks.fitChosen))
    .observe(document.documentElement, { attributes: true, attributeFilter: ["data-fitted"] });
});
async function PageFit(): Promise<{ outside: number; inside: number }> {
  const before = await page.evaluate(() => document.documentElement.dataset.fitted ?? "0");
  const start = await page.evaluate(() => performance.now());
  await page.setInputFiles("#fit-file", { name: "angles.csv", mimeType: "text/csv", buffer: Buffer.from(angles) });
  await page.waitForFunction((before) => (document.documentElement.dataset.fitted ?? "0") !== before, before, { timeout: 120000 });
  const outside = (await page.evaluate(() => performance.now())) - start;
  const inside = await page.evaluate(() => (window as unknown as { fitShown: number[] }).fitShown.at(-1)!);
  return { outside, inside };
}
function CliFit(): number {
  const start = performance.now();
  execFileSync(kCli, ["fit", "--measured", anglesFile, "--free", "alpha,a", "--format", "json"], { stdio: ["ignore", "pipe", "ignore"] });
  return performance.now() - start;
}
// The first fit, after the fit's section was opened (which starts its worker), then the rounds.
const firstFit = await PageFit();
const pageFits: number[] = [];
const pageFitsInside: number[] = [];
const cliFits: number[] = [];
for (let round = 0; round < kRounds; ++round) {
  cliFits.push(CliFit());
  const fit = await PageFit();
  pageFits.push(fit.outside);
  pageFitsInside.push(fit.inside);
}
await context.close();

const ready: number[] = [];
const firstVisit = new Set<string>();
for (let i = 0; i < 20; ++i) {
  const fresh = await session.browser.newContext();
  const p = await fresh.newPage();
  p.on("request", (request) => firstVisit.add(new URL(request.url()).pathname));
  await p.goto(session.base + "index.html");
  await p.waitForSelector("html[data-ready]");
  ready.push(await p.evaluate(() => performance.getEntriesByName("explorer-ready")[0]!.startTime));
  await fresh.close();
}
await session.close();

const gzip = (file: string) => gzipSync(readFileSync(join(kSite, file))).length;
const visited = [...firstVisit].map((path) => (path === "/" ? "index.html" : path.slice(1))).filter((f) => !f.endsWith(".map"));
const visitBytes = visited.reduce((sum, file) => sum + gzip(file), 0);
const kept = (readFileSync(join(kSite, "sw.js"), "utf8").match(/\[("[^\]]*")\]/)![1]!).split(",").map((f) => JSON.parse(f) as string).filter((f) => f !== "./");
const keptBytes = kept.reduce((sum, file) => sum + gzip(file), 0) + gzip("sw.js");

console.log(`Change of the flux to the charts in the page: median ${Median(shown).toFixed(2)} ms; to the next frame ${Median(frame).toFixed(2)} ms (medians of ${kRounds} rounds of ${kChanges} changes)`);
console.log(`  rounds, in the page:   ${shown.map((x) => x.toFixed(2)).join(" ")} ms`);
console.log(`  rounds, next frame:    ${frame.map((x) => x.toFixed(2)).join(" ")} ms`);
console.log(`  of which the worker's answer (ask to answer) ${Median(study).toFixed(2)} ms, the page's readouts and charts ${Median(show).toFixed(2)} ms`);
if (desktop.length > 0) {
  console.log(`  desktop explorer's ChangeBox/flux: median ${Median(desktop).toFixed(2)} ms, ratio page/desktop ${(Median(shown) / Median(desktop)).toFixed(2)}`);
  console.log(`  rounds, desktop:       ${desktop.map((x) => x.toFixed(2)).join(" ")} ms`);
}
console.log(`First visit from localhost to ready: median ${Median(ready).toFixed(1)} ms, max ${Math.max(...ready).toFixed(1)} ms (20 visits, empty cache)`);
console.log(`Transferred, gzip: first visit ${(visitBytes / 1024).toFixed(0)} KiB (${visited.sort().join(", ")}); everything the service worker keeps ${(keptBytes / 1024).toFixed(0)} KiB`);
console.log(`Fit of alpha and a to 50 angles: in the page (file chosen to tables drawn) ${Median(pageFitsInside).toFixed(1)} ms, caldeor-cli ${Median(cliFits).toFixed(1)} ms, ratio ${(Median(pageFitsInside) / Median(cliFits)).toFixed(2)} (medians of ${kRounds} taking turns)`);
console.log(`  from Playwright's side ${Median(pageFits).toFixed(1)} ms, ratio ${(Median(pageFits) / Median(cliFits)).toFixed(2)}`);
console.log(`  the first fit after the section opened: in the page ${firstFit.inside.toFixed(1)} ms, from Playwright's side ${firstFit.outside.toFixed(1)} ms`);
console.log(`  rounds, in the page: ${pageFitsInside.map((x) => x.toFixed(1)).join(" ")} ms; from Playwright: ${pageFits.map((x) => x.toFixed(0)).join(" ")} ms; caldeor-cli: ${cliFits.map((x) => x.toFixed(1)).join(" ")} ms`);
