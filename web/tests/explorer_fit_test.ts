// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's fit of measurements in Debian's chromium: the page shows caldeor-cli fit's
// JSON report number for number, for a file chosen by the picker or dropped, and the study's
// messages for bad files; the fit's worker starts before the first file arrives; and the
// screenshots of a fit, light and dark.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { BrowserContext, Page } from "playwright-core";
import { Drop, Fill, kCli, kOut, OpenExplorer, StartSession, type Session } from "./support.js";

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

// caldeor-cli's JSON report with each number as the text the CLI wrote for it.
function WithNumberTexts(raw: string): any {
  let out = "";
  for (let i = 0; i < raw.length;) {
    const c = raw[i]!;
    if (c === '"') {
      let j = i + 1;
      while (raw[j] !== '"') j += raw[j] === "\\" ? 2 : 1;
      out += raw.slice(i, j + 1);
      i = j + 1;
    } else if (c === "-" || (c >= "0" && c <= "9")) {
      const number = /^-?[0-9][0-9.eE+-]*/.exec(raw.slice(i))![0];
      out += JSON.stringify(number);
      i += number.length;
    } else {
      out += c;
      ++i;
    }
  }
  return JSON.parse(out);
}

// The fit shown on the page, each table as its cells' texts.
async function ShownFit(page: Page): Promise<{ summary: string; parameters: string[][]; correlation: string[][]; residuals: string[][] }> {
  return page.evaluate(() => {
    const cells = (id: string) => [...document.querySelectorAll(`#${id} tbody tr`)].map((tr) => [...tr.querySelectorAll("th, td")].map((cell) => cell.textContent ?? ""));
    return {
      summary: document.getElementById("fit-summary")!.textContent ?? "",
      parameters: cells("fit-parameters"),
      correlation: document.getElementById("fit-correlation-region")!.hidden ? [] : cells("fit-correlation"),
      residuals: cells("fit-residuals"),
    };
  });
}

// What the page must show for caldeor-cli fit's JSON report (numbers as the CLI's texts).
function ExpectedFit(json: any): { summary: string; parameters: string[][]; correlation: string[][]; residuals: string[][] } {
  const names: string[] = json.parameters.map((p: any) => p.name);
  const text = (x: string | null) => x ?? "";
  return {
    // The reason as the CLI's report gives it, which begins with the status where it is one.
    summary: `${json.reason}, ${json.iterations} iterations; chi² ${json.chi2} with ${json.degrees_of_freedom} degrees of freedom` +
      (json.undetermined.length > 0 ? `; ${json.undetermined.join("; ")}` : "") + ".",
    parameters: json.parameters.map((p: any) => [p.name, p.start, text(p.value), text(p.error), p.unit]),
    correlation: json.correlation === null ? [] : json.correlation.map((row: string[], a: number) => [names[a]!, ...row]),
    residuals: json.residuals.map((r: any) => [r.line, r.flux, r.height, r.pressure, r.angle, r.quantity, r.measured, text(r.model), r.sigma, text(r.residual)]),
  };
}

test("a fit of measurements shows caldeor-cli fit's JSON, number for number, by the picker and by dropping", async () => {
  const { page, context } = await Open();
  // Critical angles at ten fluxes from alpha = 6 and a = 0.08, each moved by a known part of
  // its sigma, as a measurement would be; and surface temperatures without sigmas, whose
  // errors are scaled by chi^2.
  const rows = execFileSync(kCli, ["--flux", "100:1000:100", "--height", "0.005", "--param", "alpha=6", "a=0.08", "-q"], { encoding: "utf8" })
    .trim().split("\n").slice(1).map((line) => line.split(","));
  const angles = "flux,height,critical_angle,sigma_critical_angle\n" +
    rows.map((r, i) => `${r[0]},0.005,${(Number(r[10]) + (i % 3 - 1) * 1e-5).toExponential(4)},2e-5`).join("\n") + "\n";
  const temperatures = "flux,height,Ts\n" +
    rows.map((r, i) => `${r[0]},0.004,${(Number(r[4]) + (i % 5 - 2) * 0.05).toFixed(3)}`).join("\n") + "\n";
  const cases = [
    { name: "angles.csv", csv: angles, free: "alpha,a" },
    { name: "temperatures.csv", csv: temperatures, free: "T0,alpha" },
  ];
  await page.click("#fit-details summary");
  let lastJson: any = null;
  for (const c of cases) {
    const file = join(tmpdir(), `caldeor-${process.pid}-${c.name}`);
    writeFileSync(file, c.csv);
    const raw = execFileSync(kCli, ["fit", "--measured", file, "--free", c.free, "--format", "json"], { encoding: "utf8" }).toString();
    const json = WithNumberTexts(raw);
    assert.equal(json.status, "converged", c.name);
    await Fill(page, "fit-free", c.free);
    const ways: [string, () => Promise<void>][] = [
      ["picker", () => page.setInputFiles("#fit-file", { name: c.name, mimeType: "text/csv", buffer: Buffer.from(c.csv) })],
      // Dropped on the fit's section, and anywhere else on the page, where the header's
      // measured column tells it from a set.
      ...["fit", "readouts"].map((target): [string, () => Promise<void>] => [`drop on #${target}`, () => page.evaluate(([text, name, target]) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([text!], name!, { type: "text/csv" }));
        document.getElementById(target!)!.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }, [c.csv, c.name, target])]),
    ];
    for (const [way, fit] of ways) {
      const before = await page.evaluate(() => document.documentElement.dataset.fitted ?? "0");
      await fit();
      await page.waitForFunction((before) => (document.documentElement.dataset.fitted ?? "0") !== before, before, { timeout: 60000 });
      assert.deepEqual(await ShownFit(page), ExpectedFit(json), `${c.name}, ${way}`);
      assert.equal(await page.textContent("#fit-message"), "", `${c.name}, ${way}`);
      // The flux box is not a set's: a dropped measurement file leaves it.
      assert.equal(await page.inputValue("#flux"), "0", `${c.name}, ${way}`);
    }
    lastJson = JSON.parse(raw);
  }
  // The fitted set goes into the calibration, each box's text reading back as the fit's double.
  await page.click("#fit-use");
  await page.waitForFunction((alpha) => Number((document.getElementById("alpha") as HTMLInputElement).value) === alpha, lastJson.set.alpha);
  assert.equal(Number(await page.inputValue("#T0")), lastJson.set.T0);
  // Bad files get the study's messages with their lines, chosen or dropped anywhere.
  const bad: [string, RegExp][] = [
    ["flux,critical_angle,colour\n100,0.001,red\n", /^bad\.csv: .*colour/],
    ["flux,critical_angle\n100,abc\n", /^bad\.csv: line 2, critical_angle: 'abc' is not a valid floating point value$/],
    ["flux,critical_angle\n", /^bad\.csv: /],
  ];
  for (const [text, message] of bad) {
    for (const way of ["picker", "drop"]) {
      const before = await page.evaluate(() => document.documentElement.dataset.fitted ?? "0");
      if (way === "picker") await page.setInputFiles("#fit-file", { name: "bad.csv", mimeType: "text/csv", buffer: Buffer.from(text) });
      else await Drop(page, "bad.csv", text);
      await page.waitForFunction((before) => (document.documentElement.dataset.fitted ?? "0") !== before, before);
      assert.match((await page.textContent("#fit-message")) ?? "", message, `${text} ${way}`);
      assert.equal((await ShownFit(page)).residuals.length, 0, `${text} ${way}`);
    }
  }
  await context.close();
});

// The fit's worker and its core load before the first file arrives, so that the first fit does
// not wait for them: once the fit's section opens, or once a file is dragged over the page; and
// a fit afterwards runs in that worker, starting no other.
test("the fit's worker starts when its section opens or a file is dragged over the page", async () => {
  const ways: [string, (page: Page) => Promise<unknown>][] = [
    ["the section opened", (page) => page.click("#fit-details summary")],
    ["a file dragged over the readouts", (page) => page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(["flux,critical_angle\n"], "angles.csv", { type: "text/csv" }));
      document.getElementById("readouts")!.dispatchEvent(new DragEvent("dragenter", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    })],
  ];
  for (const [way, warm] of ways) {
    const { page, context } = await Open();
    // The study's worker alone, until then.
    assert.equal(page.workers().length, 1, way);
    const started = page.waitForEvent("worker");
    await warm(page);
    const fitWorker = await started;
    assert.match(fitWorker.url(), /explorer-worker\.js$/, way);
    const before = await page.evaluate(() => document.documentElement.dataset.fitted ?? "0");
    await page.setInputFiles("#fit-file", { name: "bad.csv", mimeType: "text/csv", buffer: Buffer.from("flux,critical_angle\n100,abc\n") });
    await page.waitForFunction((before) => (document.documentElement.dataset.fitted ?? "0") !== before, before);
    assert.match((await page.textContent("#fit-message")) ?? "", /^bad\.csv: line 2, critical_angle: /, way);
    assert.equal(page.workers().length, 2, way);
    await context.close();
  }
});

test("the screenshots of a fit at a desktop's size, light and dark", async () => {
  mkdirSync(kOut, { recursive: true });
  const rows = execFileSync(kCli, ["--flux", "100:1000:100", "--height", "0.005", "--param", "alpha=6", "a=0.08", "-q"], { encoding: "utf8" })
    .trim().split("\n").slice(1).map((line) => line.split(","));
  const csv = "flux,height,critical_angle,sigma_critical_angle\n" +
    rows.map((r, i) => `${r[0]},0.005,${(Number(r[10]) + (i % 3 - 1) * 1e-5).toExponential(4)},2e-5`).join("\n") + "\n";
  for (const scheme of ["light", "dark"] as const) {
    const { page, context } = await Open("", { width: 1280, height: 800, scheme });
    await page.click("#fit-details summary");
    await Fill(page, "fit-free", "alpha,a");
    const before = await page.evaluate(() => document.documentElement.dataset.fitted ?? "0");
    await page.setInputFiles("#fit-file", { name: "angles.csv", mimeType: "text/csv", buffer: Buffer.from(csv) });
    await page.waitForFunction((before) => (document.documentElement.dataset.fitted ?? "0") !== before, before, { timeout: 60000 });
    await page.evaluate(() => {
      (document.activeElement as HTMLElement | null)?.blur();
      document.getElementById("fit")!.scrollIntoView({ block: "start" });
    });
    assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= 1280, scheme);
    await page.screenshot({ path: `${kOut}/explorer-fit-${scheme}.png` });
    await context.close();
  }
});
