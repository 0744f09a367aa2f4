// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core over the page as it stands after start-up, after a Run, and with the error box open:
// no violation of WCAG 2.1 A or AA.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { AxeViolations as Violations, OpenErrorBox, OpenWindow, StartSession, Type, type Session } from "./support.js";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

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
