// SPDX-License-Identifier: GPL-3.0-or-later
// The page against the window's layout as caldeor_window_layout read it off the real window:
// every control, its element, its container, its place and size in CSS pixels from the corner
// of its container's box, and each label as wide as the window's, since both draw the same
// Tahoma-metric font.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import type { Layout } from "../src/layout.js";
import { OpenWindow, StartSession, type Session } from "./support.js";

const kLayout = JSON.parse(
  readFileSync(process.env.CALDEOR_LAYOUT ?? "build/web-native/layout/layout.json", "utf8"),
) as Layout;

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

const kElements: Record<string, string> = {
  TForm2: "FORM",
  TPageControl: "DIV",
  TTabSheet: "DIV",
  TGroupBox: "FIELDSET",
  TEdit: "INPUT",
  TBitBtn: "BUTTON",
};

test("the layout names every control of the window", () => {
  const names = kLayout.controls.map((c) => c.name).sort();
  const expected = [
    "Form2", "pagec", "page1", "control",
    ...[1, 2, 3, 4, 5].map((i) => `GroupBox${i}`),
    ...Array.from({ length: 27 }, (_, i) => `Label${i + 1}`),
    ...Array.from({ length: 18 }, (_, i) => `Edit${i + 1}`),
    ...[1, 2, 3].map((i) => `BitBtn${i}`),
  ].sort();
  assert.deepEqual(names, expected);
});

test("every control stands where the window has it", async () => {
  const { page, context } = await OpenWindow(session);
  // The hidden page is measured shown, as the window lays it out whether shown or not.
  const measured = await page.evaluate(() => {
    const result: Record<string, { tag: string; container: string; x: number; y: number; width: number; height: number; legend?: string; type?: string; readOnly?: boolean }> = {};
    const measure = () => {
      for (const element of document.querySelectorAll<HTMLElement>("#Form2 [id], #Form2")) {
        if (element.getClientRects().length === 0 || element.getAttribute("role") === "tab") continue;
        let container = element.parentElement;
        while (container !== null && container.id === "") container = container.parentElement;
        const box = element.getBoundingClientRect();
        const corner = container?.getBoundingClientRect() ?? new DOMRect(box.x, box.y);
        result[element.id] = {
          tag: element.tagName,
          container: element.id === "Form2" ? "" : (container?.id ?? ""),
          x: box.x - corner.x,
          y: box.y - corner.y,
          width: box.width,
          height: box.height,
          ...(element instanceof HTMLFieldSetElement ? { legend: element.querySelector(":scope > legend")?.textContent ?? "" } : {}),
          ...(element instanceof HTMLButtonElement ? { type: element.type } : {}),
          ...(element instanceof HTMLInputElement ? { readOnly: element.readOnly } : {}),
        };
      }
    };
    measure();
    document.getElementById("page1")!.hidden = true;
    document.getElementById("control")!.hidden = false;
    measure();
    return result;
  });
  for (const control of kLayout.controls) {
    const element = measured[control.name];
    assert.ok(element !== undefined, `${control.name} has no element`);
    const where = `${control.name}: ${JSON.stringify(element)}`;
    if (control.class === "TLabel") {
      assert.ok(element.tag === "LABEL" || element.tag === "SPAN", where);
    } else {
      assert.equal(element.tag, kElements[control.class], where);
    }
    assert.equal(element.container, control.parent === "Form2" && control.class === "TPageControl" ? "Form2" : control.parent, where);
    assert.equal(element.x, control.x, where);
    assert.equal(element.y, control.y, where);
    if (control.class === "TLabel") {
      // Labels size themselves to their text: the same font gives the same width, to the
      // window's rounding of each glyph's advance to a whole pixel (2 px over the longest
      // caption). An empty label has no width to compare.
      if ((control.caption ?? "") !== "") {
        assert.ok(Math.abs(element.width - control.width) <= 2, `${where} (the window's ${control.width})`);
      }
    } else {
      assert.equal(element.width, control.width, where);
      assert.equal(element.height, control.height, where);
    }
    if (control.class === "TGroupBox") assert.equal(element.legend, control.caption, where);
    if (control.class === "TBitBtn") assert.equal(element.type, control.default === true ? "submit" : "button", where);
    if (control.class === "TEdit") assert.equal(element.readOnly, control.readOnly === true, where);
  }
  await context.close();
});

test("the buttons show their captions beside the window's glyphs", async () => {
  const { page, context } = await OpenWindow(session);
  const buttons = await page.$$eval(".TBitBtn", (all) =>
    all.map((b) => {
      const image = b.querySelector("img")!;
      return { id: b.id, text: b.textContent, glyph: image.getAttribute("src"), loaded: image.complete && image.naturalWidth === 32 };
    }),
  );
  const byId = Object.fromEntries(buttons.map((b) => [b.id, b]));
  for (const control of kLayout.controls.filter((c) => c.class === "TBitBtn")) {
    assert.deepEqual(byId[control.name], { id: control.name, text: control.caption, glyph: `glyphs/${control.glyph}`, loaded: true });
  }
  await context.close();
});

test("the page draws the Tahoma-metric font it carries", async () => {
  const { page, context } = await OpenWindow(session);
  const loaded = await page.evaluate(async () => {
    await document.fonts.ready;
    return document.fonts.check('11px "Caldeor Tahoma"') &&
      Array.from(document.fonts).some((f) => f.family.includes("Caldeor Tahoma") && f.status === "loaded");
  });
  assert.equal(loaded, true);
  await context.close();
});
