// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer remembers, in the site's localStorage, the state last shown and the kept
// cases: a visit without a link takes them back, a link wins over them, and a stored state or
// kept case that is broken or hostile is dropped with a note and nothing of it runs. Copy
// readouts puts the readouts on the clipboard, a tab-separated line each.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import type { BrowserContext, Page } from "playwright-core";
import { CliRow, Fill, kColumns, OpenExplorer, Readouts, Settled, StartSession, type Session } from "./support.js";

const kStateKey = "caldeor-explorer.state.v1";
const kKeptKey = "caldeor-explorer.kept.v1";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

function NewContext(): Promise<BrowserContext> {
  // The explorer follows the browser's language: these tests read its English.
  return session.browser.newContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, locale: "en-US" });
}

// The explorer opened again in the same browser, as a later visit.
async function Visit(context: BrowserContext, hash = ""): Promise<{ page: Page; errors: string[] }> {
  const { page, errors } = await OpenExplorer(session, hash, { context });
  await Settled(page);
  return { page, errors };
}

async function DifferencesRow(page: Page, column: string): Promise<string[]> {
  return page.$$eval(`#differences tbody tr`, (rows, column) => {
    // A row by its column; its header is the readout's name in the page's language.
    const found = rows.find((r) => (r as HTMLElement).dataset.column === column)!;
    return [...found.querySelectorAll("td")].map((td) => td.textContent ?? "");
  }, column);
}

test("a visit without a link takes back the case and the kept cases; a link wins", async () => {
  const context = await NewContext();
  const { page: first } = await Visit(context, "#flux=300&height=0.005&angle=0.0055");
  await first.click("#keep");
  await Fill(first, "flux", "700");
  await Fill(first, "wall", "6.5");
  await Settled(first);
  const hash = await first.evaluate(() => location.hash);
  const readouts = await Readouts(first);
  await first.close();

  const { page: again, errors } = await Visit(context);
  assert.equal(await again.evaluate(() => location.hash), hash);
  assert.deepEqual(await Readouts(again), readouts);
  assert.equal(await again.inputValue("#wall"), "6.5");
  assert.equal(await again.isHidden("#alert"), true);
  assert.equal(await again.locator("#kept-list li").count(), 1);
  assert.equal(await again.locator("#beam-chart path.kept").count(), 1);
  assert.deepEqual(await DifferencesRow(again, "flux"), ["700", "300", "-400"]);
  assert.deepEqual(await DifferencesRow(again, "outcome"), ["wall", "floor", "≠"]);
  assert.deepEqual(errors, []);
  await again.close();

  // A link's state wins over the remembered one; the kept cases still come back.
  const { page: linked } = await Visit(context, "#flux=450&height=0.004&angle=0.003");
  assert.deepEqual((await Readouts(linked)).slice(0, 4), ["450", "0.004", "1", "0.003"]);
  assert.equal(await linked.locator("#kept-list li").count(), 1);
  // Forgotten, the next visit starts from the defaults with no kept case.
  await linked.click("#forget");
  assert.equal(await linked.evaluate((keys) => keys.map((k) => localStorage.getItem(k)), [kStateKey, kKeptKey]).then((v) => v.join()), ",");
  await linked.close();
  const plain = await OpenExplorer(session);
  const defaults = await Readouts(plain.page);
  await plain.context.close();
  const { page: forgotten } = await Visit(context);
  assert.deepEqual(await Readouts(forgotten), defaults);
  assert.equal(await forgotten.isHidden("#kept"), true);
  await context.close();
});

test("a broken or hostile remembered state is dropped with a note, and the defaults are shown", async () => {
  const plain = await OpenExplorer(session);
  const defaults = await Readouts(plain.page);
  await plain.context.close();
  const rows: [string, RegExp][] = [
    ["#flux=<script>window.hit=1</script>", /no number a box can hold/],
    ["<img src=x onerror=\"window.hit=1\">", /names no input or parameter/],
    ["#flux=" + "1".repeat(1e6), /1000006 characters long/],
    ["#flux=1e400", /./],
    ["#T1=300", /names no input or parameter 'T1'/],
    ["{\"flux\": 500", /is not name=value/],
  ];
  for (const [stored, reason] of rows) {
    const shown = stored.slice(0, 40);
    const context = await NewContext();
    await context.addInitScript(([key, value]) => {
      // Only before the page's first visit reads it.
      if (sessionStorage.getItem("planted") === null) {
        localStorage.setItem(key!, value!);
        sessionStorage.setItem("planted", "1");
      }
    }, [kStateKey, stored]);
    const { page, errors } = await Visit(context);
    const alert = (await page.textContent("#alert")) ?? "";
    assert.match(alert, /^The state kept from the last visit was dropped: /, shown);
    assert.match(alert, reason, shown);
    assert.match(alert, /The explorer starts from the defaults\.$/, shown);
    assert.equal(await page.evaluate(() => (window as unknown as { hit?: number }).hit), undefined, shown);
    assert.deepEqual(await Readouts(page), defaults, shown);
    assert.notEqual(await page.evaluate((key) => localStorage.getItem(key), kStateKey), stored, shown);
    assert.deepEqual(errors, [], shown);
    await context.close();
  }
});

test("remembered kept cases are refused one by one if broken", async () => {
  const good = { link: "#flux=300&height=0.005&angle=0.0055", label: "1: JQ 300, h 0.005, P 1, Teta 0.0055" };
  const rows: [string, RegExp, number][] = [
    [JSON.stringify({ kept: [good, { link: "#flux=<script>window.hit=1</script>", label: "2" }, good] }), /kept case 2: .*no number a box can hold/, 2],
    [JSON.stringify({ kept: [{ link: "#flux=1e400", label: "1" }, good] }), /kept case 1: /, 1],
    [JSON.stringify({ kept: [good, { link: "#flux=300", label: "<img src=x onerror=\"window.hit=1\">" }] }), /kept case 2: its label/, 1],
    ["{\"kept\": [" + JSON.stringify(good), /The kept cases from the last visit were dropped: it is not JSON/, 0],
    ["x".repeat(1e6), /The kept cases from the last visit were dropped: it is 1000000 characters long/, 0],
  ];
  for (const [stored, note, count] of rows) {
    const shown = stored.slice(0, 60);
    const context = await NewContext();
    await context.addInitScript(([key, value]) => {
      if (sessionStorage.getItem("planted") === null) {
        localStorage.setItem(key!, value!);
        sessionStorage.setItem("planted", "1");
      }
    }, [kKeptKey, stored]);
    const { page, errors } = await Visit(context, "#flux=700&height=0.005&angle=0.0055");
    assert.match((await page.textContent("#alert")) ?? "", note, shown);
    assert.equal(await page.locator("#kept-list li").count(), count, shown);
    assert.equal(await page.locator("#beam-chart path.kept").count(), count, shown);
    if (count > 0) assert.deepEqual((await DifferencesRow(page, "flux")).slice(0, 3), ["700", "300", "-400"], shown);
    assert.equal(await page.evaluate(() => (window as unknown as { hit?: number }).hit), undefined, shown);
    assert.deepEqual(errors, [], shown);
    await context.close();
  }
});

test("Copy readouts puts caldeor-cli's texts on the clipboard, a tab-separated line each", async () => {
  const context = await NewContext();
  await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: session.base });
  const { page } = await Visit(context, "#flux=500&height=0.005&angle=0.002&wall=4");
  const cli = CliRow(["--flux", "500", "--height", "0.005", "--angle", "0.002", "--wall", "4"]);
  // The readouts' units, as the explorer's table shows them beside each text.
  const units = ["W/m²", "m", "atm", "rad", "K", "K", "", "", "", "rad", "rad", "rad", "m", "m", "m", "m"];
  const expected = kColumns.map((column, i) => `${column}\t${cli[i]}${cli[i] !== "" && units[i] !== "" ? "\t" + units[i] : ""}\n`).join("");
  assert.match(expected, /^flux\t500\tW\/m²\nheight\t0\.005\tm\npressure\t1\tatm\nangle\t0\.002\trad\n/);
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.click("#copy-readouts");
  await page.waitForFunction(() => /copied/.test(document.getElementById("status")!.textContent ?? ""));
  assert.equal(await clipboard(), expected);
  // Ctrl+Shift+C outside the boxes does the same; inside a box it is the box's own.
  await page.evaluate(() => navigator.clipboard.writeText("before"));
  await page.focus("#flux");
  await page.keyboard.press("Control+Shift+C");
  await page.waitForTimeout(200);
  assert.equal(await clipboard(), "before");
  await page.focus("#copy-link");
  await page.keyboard.press("Control+Shift+C");
  await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t !== "before"));
  assert.equal(await clipboard(), expected);
  await context.close();
});
