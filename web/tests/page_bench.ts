// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures beside the desktop window's, in one run:
// - a click on Run with a new flux until every box and the label hold their new texts, in
//   chromium (headless) against caldeor_window_bench's BM_RunClick (Qt, offscreen), in rounds
//   that take turns;
// - the page ready (data-ready on <html>) after a load from localhost, from the navigation's
//   start, with an empty cache each time.
import { execFileSync } from "node:child_process";
import { OpenWindow, StartSession } from "./support.js";

const kWindowBench = process.env.CALDEOR_WINDOW_BENCH ?? "build/web-bench/bench/caldeor_window_bench";
const kRounds = 5;
const kClicks = 20000;

function Median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
}

function DesktopClick(): number {
  const json = execFileSync(kWindowBench, ["--benchmark_filter=BM_RunClick", "--benchmark_format=json", "--benchmark_min_time=0.5"], {
    encoding: "utf8",
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    stdio: ["ignore", "pipe", "ignore"],
  });
  const run = (JSON.parse(json) as { benchmarks: { name: string; real_time: number; time_unit: string }[] }).benchmarks.find((b) => b.name.startsWith("BM_RunClick"))!;
  if (run.time_unit !== "us") throw new Error(`unexpected unit ${run.time_unit}`);
  return run.real_time;
}

const session = await StartSession();
const { page, context } = await OpenWindow(session);
await page.fill("#Edit12", "0.005");

// Chromium's clock has a coarse tick, so clicks are timed in a batch, and the batch of the same
// flux changes without clicks is taken off.
async function PageClick(): Promise<number> {
  return page.evaluate((clicks) => {
    const flux = document.getElementById("Edit4") as HTMLInputElement;
    const run = document.getElementById("BitBtn1") as HTMLButtonElement;
    const fluxes = ["500", "501"];
    let start = performance.now();
    for (let i = 0; i < clicks; ++i) {
      flux.value = fluxes[i & 1]!;
      run.click();
    }
    const withClicks = performance.now() - start;
    start = performance.now();
    for (let i = 0; i < clicks; ++i) flux.value = fluxes[i & 1]!;
    const withoutClicks = performance.now() - start;
    if (!document.getElementById("Label26")!.textContent) throw new Error("the run showed nothing");
    return ((withClicks - withoutClicks) * 1000) / clicks;
  }, kClicks);
}

await PageClick(); // warm-up: the wasm compiled to its optimised tier
const desktop: number[] = [];
const web: number[] = [];
for (let round = 0; round < kRounds; ++round) {
  desktop.push(DesktopClick());
  web.push(await PageClick());
}
await context.close();

const ready: number[] = [];
for (let i = 0; i < 20; ++i) {
  const opened = await OpenWindow(session);
  ready.push(await opened.page.evaluate(() => performance.getEntriesByName("caldeor-ready")[0]!.startTime));
  await opened.context.close();
}
await session.close();

const d = Median(desktop);
const w = Median(web);
console.log(`Run click, new flux: page ${w.toFixed(2)} us, desktop window ${d.toFixed(2)} us, ratio ${(w / d).toFixed(2)} (medians of ${kRounds} rounds taking turns)`);
console.log(`  rounds, page:    ${web.map((x) => x.toFixed(2)).join(" ")} us`);
console.log(`  rounds, desktop: ${desktop.map((x) => x.toFixed(2)).join(" ")} us`);
console.log(`Page ready after load from localhost: median ${Median(ready).toFixed(1)} ms, max ${Math.max(...ready).toFixed(1)} ms (20 loads, empty cache)`);
