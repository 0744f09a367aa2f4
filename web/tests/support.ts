// SPDX-License-Identifier: GPL-3.0-or-later
// What the site's tests share: the site served on a free loopback port, Debian's chromium
// headless through playwright-core, a page (the window's or the explorer's) that has loaded the
// core, axe-core's WCAG 2.1 A and AA rules, and the explorer's readouts beside caldeor-cli's.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { AddressInfo } from "node:net";
import { chromium, type Browser, type BrowserContext, type BrowserContextOptions, type Page } from "playwright-core";
import { Serve } from "../tools/serve.js";

export const kSite = process.env.CALDEOR_SITE ?? "build/web";
export const kChromium = process.env.CALDEOR_CHROMIUM ?? "/usr/bin/chromium";
export const kCli = process.env.CALDEOR_CLI ?? "build/web-native/cli/caldeor-cli";
export const kOut = process.env.CALDEOR_WEB_TEST_OUT ?? "build/web-test";

export interface Session {
  browser: Browser;
  base: string; // http://127.0.0.1:PORT/
  close(): Promise<void>;
}

export async function StartSession(): Promise<Session> {
  const server = await Serve(kSite, 0);
  const port = (server.address() as AddressInfo).port;
  const browser = await chromium.launch({
    executablePath: kChromium,
    headless: true,
    // A root user's chromium has no sandbox to start; the tests load only the site's own files.
    args: ["--no-sandbox", "--disable-gpu", "--font-render-hinting=none"],
  });
  return {
    browser,
    base: `http://127.0.0.1:${port}/`,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  requests: string[]; // every URL the page asked for
  errors: string[]; // uncaught exceptions and console errors
}

// A page of the site in a new context (or the one given), watched for its requests and errors;
// once <html> carries data-ready, unless ready is false.
async function OpenPage(
  session: Session,
  path: string,
  options: { context?: BrowserContext; contextOptions: BrowserContextOptions; ready: boolean; timeout: number },
): Promise<OpenedPage> {
  const context = options.context ?? (await session.browser.newContext(options.contextOptions));
  const page = await context.newPage();
  const requests: string[] = [];
  const errors: string[] = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.goto(session.base + path);
  if (options.ready) await page.waitForSelector("html[data-ready]", { timeout: options.timeout });
  return { context, page, requests, errors };
}

// The window's page, once <html> carries data-ready.
export async function OpenWindow(
  session: Session,
  options: { locale?: string; path?: string; ready?: boolean } = {},
): Promise<OpenedPage> {
  return OpenPage(session, options.path ?? "caldeor.html", {
    contextOptions: { locale: options.locale ?? "en-US", viewport: { width: 640, height: 420 }, deviceScaleFactor: 1 },
    ready: options.ready !== false,
    timeout: 10000,
  });
}

// Caldeor Explorer (index.html) with a link's fragment, once it shows its first case.
export async function OpenExplorer(
  session: Session,
  hash = "",
  options: { width?: number; height?: number; scheme?: "light" | "dark"; context?: BrowserContext } = {},
): Promise<OpenedPage> {
  return OpenPage(session, "index.html" + hash, {
    ...(options.context === undefined ? {} : { context: options.context }),
    contextOptions: {
      viewport: { width: options.width ?? 1280, height: options.height ?? 800 },
      colorScheme: options.scheme ?? "light",
      // The explorer follows the browser's language: the tests that open it read its English.
      locale: "en-US",
      deviceScaleFactor: 1,
    },
    ready: true,
    timeout: 15000,
  });
}

// Waits until the explorer has shown the answer to everything typed so far.
export async function Settled(page: Page): Promise<void> {
  let shown = await page.evaluate(() => document.documentElement.dataset.shown);
  for (;;) {
    await page.waitForTimeout(60);
    const now = await page.evaluate(() => document.documentElement.dataset.shown);
    if (now === shown) return;
    shown = now;
  }
}

export async function Fill(page: Page, box: string, text: string): Promise<void> {
  await page.fill(`#${box}`, text);
}

export const kColumns = [
  "flux", "height", "pressure", "angle", "Ts", "Th", "nh", "ns", "outcome", "critical_grid_angle",
  "critical_angle", "margin", "turning_height", "turning_distance", "floor_distance", "wall_height",
];

// The explorer's readouts, in caldeor-cli's columns.
export async function Readouts(page: Page): Promise<string[]> {
  return page.evaluate((columns) => columns.map((c) => document.querySelector(`td[data-column="${c}"]`)!.textContent ?? ""), kColumns);
}

// caldeor-cli's CSV row for a case, in the same columns.
export function CliRow(args: string[]): string[] {
  const out = execFileSync(kCli, [...args, "--format", "csv", "-q"], { encoding: "utf8" });
  const [header, row] = out.trim().split("\n");
  assert.equal(header, kColumns.join(","));
  return row!.split(",");
}

const kAxe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
interface Violation {
  id: string;
  help: string;
  nodes: { target: string[] }[];
}

// axe-core's violations of WCAG 2.1 A and AA on the page as it stands, one line each.
export async function AxeViolations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in globalThis))) await page.evaluate(kAxe);
  return page.evaluate(async () => {
    const axe = (globalThis as unknown as { axe: { run: (c: Document, o: object) => Promise<{ violations: Violation[] }> } }).axe;
    const result = await axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] } });
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
  });
}

// Types into a box as a user does: click into it, select all, type.
export async function Type(page: Page, box: string, text: string): Promise<void> {
  await page.click(`#${box}`, { clickCount: 3 });
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
}

export async function TextOf(page: Page, control: string): Promise<string> {
  return page.$eval(`#${control}`, (e) =>
    e instanceof HTMLInputElement ? e.value : (e.textContent ?? ""),
  );
}

// A click by the program, as the window's own tests click the buttons of the hidden page.
export async function ProgramClick(page: Page, button: string): Promise<void> {
  await page.$eval(`#${button}`, (b) => (b as HTMLButtonElement).click());
}

export async function SetText(page: Page, box: string, text: string): Promise<void> {
  await page.$eval(`#${box}`, (e, t) => ((e as HTMLInputElement).value = t), text);
}

// The error box's title and text while it is open, or null.
export async function OpenErrorBox(page: Page): Promise<{ title: string; text: string } | null> {
  return page.evaluate(() => {
    const box = document.querySelector<HTMLDialogElement>('dialog[role="alertdialog"]');
    if (box === null || !box.open) return null;
    return {
      title: box.querySelector(".title")?.textContent ?? "",
      text: box.querySelector(".text")?.textContent ?? "",
    };
  });
}

// A set dropped on the page, as a file dragged from the desktop.
export async function Drop(page: Page, name: string, text: string): Promise<void> {
  await page.evaluate(
    ([name, text]) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([text!], name!, { type: "text/plain" }));
      document.body.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
    },
    [name, text],
  );
}
