// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: the site served on a free loopback port, Debian's chromium
// headless through playwright-core, and a page that has loaded the core.
import type { AddressInfo } from "node:net";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import { Serve } from "../tools/serve.js";

export const kSite = process.env.CALDEOR_SITE ?? "build/web";
export const kChromium = process.env.CALDEOR_CHROMIUM ?? "/usr/bin/chromium";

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

// The window's page, once <html> carries data-ready.
export async function OpenWindow(
  session: Session,
  options: { locale?: string; path?: string; ready?: boolean } = {},
): Promise<OpenedPage> {
  const context = await session.browser.newContext({
    locale: options.locale ?? "en-US",
    viewport: { width: 640, height: 420 },
    deviceScaleFactor: 1,
  });
  const page = await context.newPage();
  const requests: string[] = [];
  const errors: string[] = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.goto(session.base + (options.path ?? "caldeor.html"));
  if (options.ready !== false) await page.waitForSelector("html[data-ready]", { timeout: 10000 });
  return { context, page, requests, errors };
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
