// SPDX-License-Identifier: GPL-3.0-or-later
// A browser without WebAssembly, or a core that does not load, gets a message in the page and
// a window that takes no input; a core that loads marks <html> with data-ready.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import type { AddressInfo } from "node:net";
import { Serve } from "../tools/serve.js";
import { StartSession, kSite, type Session } from "./support.js";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

async function Outcome(page: Page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready !== undefined || !document.getElementById("load-failure")!.hidden);
  return page.evaluate(() => ({
    ready: document.documentElement.dataset.ready !== undefined,
    message: document.getElementById("load-failure")!.hidden ? null : document.getElementById("load-failure")!.textContent,
    inert: (document.getElementById("Form2") as HTMLFormElement).inert,
  }));
}

const kCases: { name: string; prepare: (page: Page) => Promise<unknown>; message: RegExp }[] = [
  {
    name: "no WebAssembly",
    prepare: (page) => page.addInitScript(() => { delete (globalThis as { WebAssembly?: unknown }).WebAssembly; }),
    message: /^Caldeor cannot start: this browser does not run WebAssembly\.$/,
  },
  {
    name: "the wasm file missing",
    prepare: (page) => page.route("**/caldeor-core.wasm", (route) => route.fulfill({ status: 404, body: "" })),
    message: /^Caldeor cannot start: its core, caldeor-core\.wasm, did not load \(.+\)\. Reload the page to try again\.$/,
  },
  {
    name: "the wasm file damaged",
    prepare: (page) => page.route("**/caldeor-core.wasm", (route) => route.fulfill({ status: 200, contentType: "application/wasm", body: "not wasm" })),
    message: /^Caldeor cannot start: its core, caldeor-core\.wasm, did not load/,
  },
  {
    name: "the core's script missing",
    prepare: (page) => page.route("**/caldeor-core.js", (route) => route.fulfill({ status: 404, body: "" })),
    message: /^Caldeor cannot start: its core, caldeor-core\.js, did not load\./,
  },
];

for (const { name, prepare, message } of kCases) {
  test(`a message in the page: ${name}`, async () => {
    const context = await session.browser.newContext({ locale: "en-US" });
    const page = await context.newPage();
    await prepare(page);
    await page.goto(session.base + "caldeor.html");
    const outcome = await Outcome(page);
    assert.equal(outcome.ready, false);
    assert.match(outcome.message ?? "", message);
    assert.equal(outcome.inert, true);
    assert.equal(await page.locator("#load-failure").isVisible(), true);
    await context.close();
  });
}

test("the message in the browser's language", async () => {
  const context = await session.browser.newContext({ locale: "de-DE" });
  const page = await context.newPage();
  await page.addInitScript(() => { delete (globalThis as { WebAssembly?: unknown }).WebAssembly; });
  await page.goto(session.base + "caldeor.html");
  const outcome = await Outcome(page);
  assert.equal(outcome.message, "Caldeor kann nicht starten: Dieser Browser führt kein WebAssembly aus.");
  assert.equal(await page.$eval("#load-failure", (e) => e.getAttribute("lang")), "de");
  await context.close();
});

test("a core that loads: ready, no message, the window takes input", async () => {
  const context = await session.browser.newContext({ locale: "en-US" });
  const page = await context.newPage();
  await page.goto(session.base + "caldeor.html");
  assert.deepEqual(await Outcome(page), { ready: true, message: null, inert: false });
  await context.close();
});

test("the site works from its index and from a subfolder of the server", async () => {
  const server = await Serve(kSite, 0, "/tools/caldeor/");
  const base = `http://127.0.0.1:${(server.address() as AddressInfo).port}/`;
  const context = await session.browser.newContext({ locale: "en-US" });
  // The index is the explorer (index.html); the window is caldeor.html beside it.
  for (const address of [session.base, `${base}tools/caldeor/`]) {
    for (const page of ["", "caldeor.html"]) {
      const tab = await context.newPage();
      const requests: string[] = [];
      tab.on("request", (request) => requests.push(request.url()));
      await tab.goto(address + page);
      await tab.waitForSelector("html[data-ready]");
      assert.equal(tab.url().split("#")[0], address + page);
      for (const url of requests) assert.ok(url.startsWith(address), url);
      await tab.close();
    }
  }
  await context.close();
  await new Promise((done) => server.close(done));
});
