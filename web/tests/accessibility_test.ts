// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core over the page as it stands after start-up, after a Run, and with the error box open:
// no violation of WCAG 2.1 A or AA.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import { OpenErrorBox, OpenWindow, StartSession, Type, type Session } from "./support.js";

const kAxe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

interface Violation {
  id: string;
  help: string;
  nodes: { target: string[] }[];
}

async function Violations(page: Page): Promise<string[]> {
  await page.addScriptTag({ content: kAxe });
  const violations = await page.evaluate(async () => {
    const axe = (globalThis as unknown as { axe: { run: (c: Document, o: object) => Promise<{ violations: Violation[] }> } }).axe;
    const result = await axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
    });
    return result.violations;
  });
  return violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`);
}

test("the page after start-up", async () => {
  const { page, context } = await OpenWindow(session);
  assert.deepEqual(await Violations(page), []);
  await context.close();
});

test("the page after a Run", async () => {
  const { page, context } = await OpenWindow(session);
  await Type(page, "Edit4", "500");
  await page.keyboard.press("Enter");
  assert.deepEqual(await Violations(page), []);
  await context.close();
});

test("the page with the error box open", async () => {
  const { page, context } = await OpenWindow(session);
  await Type(page, "Edit4", "abc");
  await page.keyboard.press("Enter");
  assert.notEqual(await OpenErrorBox(page), null);
  assert.deepEqual(await Violations(page), []);
  await context.close();
});
