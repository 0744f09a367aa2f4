// SPDX-License-Identifier: GPL-3.0-or-later
// The page's picture after the computation scripts/screenshot makes in the desktop window (flux
// 500 W/m^2, height 5 mm, Enter), and both pictures side by side, to be looked at:
// build/web-test/caldeor-page.png and build/web-test/beside-desktop.png.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { OpenWindow, StartSession, Type, type Session } from "./support.js";

const kOut = process.env.CALDEOR_WEB_TEST_OUT ?? "build/web-test";
const kDesktop = process.env.CALDEOR_DESKTOP_SCREENSHOT ?? "docs/screenshot.png";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

// The width and height a PNG's header gives.
function PngSize(png: Buffer): [number, number] {
  return [png.readUInt32BE(16), png.readUInt32BE(20)];
}

test("the page's window beside the desktop window", async () => {
  mkdirSync(kOut, { recursive: true });
  const { page, context } = await OpenWindow(session);
  await Type(page, "Edit4", "500");
  await Type(page, "Edit12", "0.005");
  await page.keyboard.press("Enter");
  const shot = await page.locator("#Form2").screenshot({ path: `${kOut}/caldeor-page.png` });
  const desktop = readFileSync(kDesktop);
  assert.deepEqual(PngSize(shot), PngSize(desktop));

  const picture = (png: Buffer, caption: string) =>
    `<figure style="margin:0"><img src="data:image/png;base64,${png.toString("base64")}" alt=""><figcaption>${caption}</figcaption></figure>`;
  await page.setViewportSize({ width: 1200, height: 420 });
  await page.setContent(
    `<body style="margin:0;background:#fff;font:13px sans-serif"><div id="both" style="display:flex;gap:16px;padding:12px">` +
      picture(desktop, "The desktop window (Qt)") + picture(shot, "The page (chromium)") +
      `</div></body>`,
  );
  const beside = await page.locator("#both").screenshot();
  writeFileSync(`${kOut}/beside-desktop.png`, beside);
  await context.close();
});
