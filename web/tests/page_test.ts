// SPDX-License-Identifier: GPL-3.0-or-later
// The window's page in Debian's chromium, used as a person uses it: typed boxes, clicks, Tab
// and Enter. The expected texts are the window's (its own tests and the Run's rules worked by
// hand); the core's values beside them come from the native caldeor-cli.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  OpenErrorBox,
  OpenWindow,
  ProgramClick,
  SetText,
  StartSession,
  TextOf,
  Type,
  type Session,
} from "./support.js";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

const kWall = "Light Beam hits the wall";
const kFloor = "Light Beam hits the Floor";

describe("start-up", () => {
  test("shows only the Parameters tab, the start texts and the calibration", async () => {
    const { page, context, errors } = await OpenWindow(session);
    const tabs = await page.$$eval('[role="tab"]', (all) =>
      all.map((t) => ({ controls: t.getAttribute("aria-controls"), shown: !(t as HTMLElement).hidden && t.getClientRects().length > 0, text: t.textContent })),
    );
    assert.deepEqual(tabs, [
      { controls: "page1", shown: true, text: "Parameters" },
      { controls: "control", shown: false, text: "control" },
    ]);
    const texts: Record<string, string> = {};
    for (const box of ["Edit4", "Edit12", "Edit16", "Edit17", "Edit5", "Label26", "Label22", "Label23"]) {
      texts[box] = await TextOf(page, box);
    }
    assert.deepEqual(texts, {
      Edit4: "0", Edit12: "1", Edit16: "1", Edit17: "0", Edit5: "", Label26: "",
      Label22: "0.3", Label23: "2",
    });
    const calibration: string[] = [];
    for (const box of ["Edit1", "Edit3", "Edit2", "Edit6", "Edit8", "Edit7", "Edit13", "Edit18", "Edit14", "Edit15", "Edit9", "Edit10", "Edit11"]) {
      calibration.push(await TextOf(page, box));
    }
    assert.deepEqual(calibration, ["306.324", "2.5732", "0.032", "430", "0.193", "48", "0.1321", "0.03283", "0.3", "2", "0", "0", ""]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test("asks for no file outside the site", async () => {
    const { context, requests } = await OpenWindow(session);
    assert.ok(requests.length > 0);
    for (const url of requests) assert.ok(url.startsWith(session.base), url);
    await context.close();
  });
});

// Each row types its boxes (the others keep their start texts), clicks Run and reads the boxes.
const kRuns: { name: string; typed: Record<string, string>; expected: Record<string, string> }[] = [
  { name: "start texts", typed: {}, expected: { Edit5: "306.3", Edit12: "1", Edit16: "1", Edit17: "0", Label26: kWall } },
  { name: "negative flux clamps to 0", typed: { Edit4: "-5" }, expected: { Edit4: "0", Edit5: "306.3" } },
  { name: "flux above 1000 clamps", typed: { Edit4: "2500" }, expected: { Edit4: "1000", Edit5: "694.9" } },
  { name: "flux 1e3 is not rewritten", typed: { Edit4: "1e3" }, expected: { Edit4: "1e3", Edit5: "694.9" } },
  { name: "flux 100", typed: { Edit4: "100" }, expected: { Edit5: "345.2" } },
  { name: "flux 500 at 5 mm", typed: { Edit4: "500", Edit12: "0.005" }, expected: { Edit5: "500.6", Edit12: "0.005", Label26: kWall } },
  { name: "height 0 clamps up", typed: { Edit12: "0" }, expected: { Edit12: "0.001" } },
  { name: "height 5 clamps down", typed: { Edit12: "5" }, expected: { Edit12: "2" } },
  { name: "height to the millimetre", typed: { Edit12: "1.23456" }, expected: { Edit12: "1.235" } },
  { name: "height 0.0025 rounds up in extended precision", typed: { Edit12: "0.0025" }, expected: { Edit12: "0.003" } },
  { name: "pressure below Pmin", typed: { Edit16: "0.1" }, expected: { Edit16: "0.3" } },
  { name: "pressure above Pmax", typed: { Edit16: "3" }, expected: { Edit16: "2" } },
  { name: "pressure to 0.01 atm", typed: { Edit16: "1.237" }, expected: { Edit16: "1.24" } },
  { name: "negative angle", typed: { Edit17: "-1" }, expected: { Edit17: "0" } },
  { name: "angle above 0.05", typed: { Edit17: "0.2" }, expected: { Edit17: "0.05" } },
  { name: "angle to 1E-5", typed: { Edit17: "0.012345678" }, expected: { Edit17: "0.01235" } },
  { name: "angle below half a step", typed: { Edit17: "0.000004" }, expected: { Edit17: "0" } },
  { name: "angle of one step in scientific notation", typed: { Edit17: "0.00001" }, expected: { Edit17: "1E-5" } },
  { name: "just above the floor: wall", typed: { Edit4: "1000", Edit12: "0.002", Edit17: "0.003" }, expected: { Label26: kWall } },
  { name: "just above the floor: Floor", typed: { Edit4: "1000", Edit12: "0.002", Edit17: "0.004" }, expected: { Label26: kFloor } },
  { name: "spaces around a number", typed: { Edit4: "  12.5  " }, expected: { Edit4: "  12.5  ", Edit5: "311.2" } },
];

describe("Run", () => {
  for (const { name, typed, expected } of kRuns) {
    test(`typed and clicked: ${name}`, async () => {
      const { page, context } = await OpenWindow(session);
      for (const [box, text] of Object.entries(typed)) await Type(page, box, text);
      await page.click("#BitBtn1");
      for (const [control, text] of Object.entries(expected)) {
        assert.equal(await TextOf(page, control), text, control);
      }
      assert.equal(await OpenErrorBox(page), null);
      await context.close();
    });
  }

  test("Enter in a box runs as a click on Run does", async () => {
    const { page, context } = await OpenWindow(session);
    await Type(page, "Edit4", "500");
    await Type(page, "Edit16", "1.237");
    await page.keyboard.press("Enter");
    assert.equal(await TextOf(page, "Edit5"), "500.6");
    assert.equal(await TextOf(page, "Edit16"), "1.24");
    assert.equal(await TextOf(page, "Label26"), kWall);
    // In the read-only box too, and with the button focused.
    await SetText(page, "Edit4", "100");
    await page.focus("#Edit5");
    await page.keyboard.press("Enter");
    assert.equal(await TextOf(page, "Edit5"), "345.2");
    await SetText(page, "Edit4", "1000");
    await page.focus("#BitBtn1");
    await page.keyboard.press("Enter");
    assert.equal(await TextOf(page, "Edit5"), "694.9");
    await context.close();
  });

  test("Enter with Shift, Ctrl, Alt or Meta held clicks nothing", async () => {
    const { page, context } = await OpenWindow(session);
    await Type(page, "Edit4", "500");
    for (const key of ["Shift+Enter", "Control+Enter", "Alt+Enter", "Meta+Enter"]) {
      await page.focus("#Edit4");
      await page.keyboard.press(key);
      await page.focus("#BitBtn1");
      await page.keyboard.press(key);
    }
    assert.equal(await TextOf(page, "Edit5"), "");
    await context.close();
  });

  test("the surface temperature's box takes no typing", async () => {
    const { page, context } = await OpenWindow(session);
    await page.click("#Edit5");
    await page.keyboard.type("123");
    await page.keyboard.press("Backspace");
    assert.equal(await TextOf(page, "Edit5"), "");
    await page.click("#BitBtn1");
    await page.click("#Edit5");
    await page.keyboard.press("Backspace");
    assert.equal(await TextOf(page, "Edit5"), "306.3");
    await context.close();
  });
});

describe("keyboard", () => {
  test("Tab visits the tab and the inputs in the window's order", async () => {
    const { page, context } = await OpenWindow(session);
    const visited: string[] = [];
    await page.keyboard.press("Tab");
    visited.push(await page.evaluate(() => document.activeElement?.id ?? ""));
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => document.activeElement?.id ?? ""));
    }
    assert.deepEqual(visited, ["page1-tab", "Edit4", "BitBtn1", "Edit12", "Edit16", "Edit17", "Edit5"]);
    await context.close();
  });

  test("the calibration page, once the program shows it, is visited group by group", async () => {
    const { page, context } = await OpenWindow(session);
    // As the window's test shows the page: by the program, not by any key or click.
    await page.evaluate(() => {
      document.getElementById("page1")!.hidden = true;
      document.getElementById("control")!.hidden = false;
    });
    await page.focus("#Edit1");
    const visited: string[] = [];
    for (let i = 0; i < 14; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => document.activeElement?.id ?? ""));
    }
    assert.deepEqual(visited, ["Edit2", "Edit3", "Edit6", "Edit7", "Edit8", "BitBtn3", "Edit9", "Edit10", "BitBtn2", "Edit11", "Edit13", "Edit14", "Edit15", "Edit18"]);
    await context.close();
  });
});

describe("the hidden calibration page", () => {
  test("no key, click or assistive technology reaches it", async () => {
    const { page, context } = await OpenWindow(session);
    // Every Tab stop of a whole round, forwards.
    const stops = new Set<string>();
    for (let i = 0; i < 30; ++i) {
      await page.keyboard.press("Tab");
      stops.add(await page.evaluate(() => document.activeElement?.id ?? ""));
    }
    const onPage = await page.$$eval("#control [id]", (all) => all.map((e) => e.id));
    for (const id of onPage) assert.ok(!stops.has(id), id);
    // The tab's own keys and a click where a second tab would stand.
    await page.focus("#page1-tab");
    for (const key of ["ArrowRight", "ArrowLeft", "End", "Home", "Enter", " "]) await page.keyboard.press(key);
    // The keys that move between a window's pages, from a box and from the tab.
    for (const start of ["#Edit4", "#page1-tab"]) {
      for (const key of ["Control+Tab", "Control+Shift+Tab", "Control+PageDown", "Control+PageUp"]) {
        await page.focus(start);
        await page.keyboard.press(key);
      }
    }
    await page.mouse.click(120, 19);
    await page.mouse.click(150, 19, { button: "right" });
    assert.equal(await page.$eval("#control", (e) => (e as HTMLElement).hidden), true);
    assert.equal(await page.$eval("#page1", (e) => (e as HTMLElement).hidden), false);
    // The accessibility tree has one tab and none of the page's controls.
    const tree = await page.locator("body").ariaSnapshot();
    assert.match(tree, /tab "Parameters"/);
    assert.doesNotMatch(tree, /control|T0\(K\)|Tets|Change/);
    await context.close();
  });

  test("Change and the test run when their buttons are clicked", async () => {
    const { page, context } = await OpenWindow(session);
    await ProgramClick(page, "BitBtn2");
    assert.equal(await TextOf(page, "Edit11"), "306.324");
    await SetText(page, "Edit9", "100");
    await SetText(page, "Edit10", "0.01");
    await ProgramClick(page, "BitBtn2");
    assert.match(await TextOf(page, "Edit11"), /^340\.554074485/);

    await SetText(page, "Edit14", " 0.50");
    await ProgramClick(page, "BitBtn3");
    assert.equal(await TextOf(page, "Label22"), " 0.50");
    assert.equal(await TextOf(page, "Edit14"), " 0.50");
    await Type(page, "Edit16", "0.1");
    await page.click("#BitBtn1");
    assert.equal(await TextOf(page, "Edit16"), "0.5");

    // 3062.5 tenths round to the even 3062.
    await SetText(page, "Edit1", "306.25");
    await ProgramClick(page, "BitBtn3");
    await Type(page, "Edit4", "0");
    await page.click("#BitBtn1");
    assert.equal(await TextOf(page, "Edit5"), "306.2");
    assert.equal(await OpenErrorBox(page), null);
    await context.close();
  });
});

// Flux 100 and height 0.0004 first, then one bad box; as the window's own test.
const kFailures: { name: string; box: string; text: string; message: string; Ts: string }[] = [
  { name: "letters in the height", box: "Edit12", text: "abc", message: "'abc' is not a valid floating point value.", Ts: "345.2" },
  { name: "empty flux", box: "Edit4", text: "", message: "'' is not a valid floating point value.", Ts: "" },
  { name: "angle beyond the double range", box: "Edit17", text: "1E400", message: "Floating point overflow.", Ts: "345.2" },
];

describe("the error box", () => {
  for (const { name, box, text, message, Ts } of kFailures) {
    test(`shows the failure and keeps what was done: ${name}`, async () => {
      const { page, context } = await OpenWindow(session);
      await Type(page, "Edit4", "100");
      await Type(page, "Edit12", "0.0004");
      await Type(page, box, text);
      await page.click("#BitBtn1");
      assert.deepEqual(await OpenErrorBox(page), { title: "caldeor", text: message });
      const dialog = await page.$eval('dialog[role="alertdialog"]', (d) => ({
        modal: d.matches(":modal"),
        buttons: Array.from(d.querySelectorAll("button")).map((b) => b.textContent),
      }));
      assert.deepEqual(dialog, { modal: true, buttons: ["OK"] });
      assert.equal(await TextOf(page, "Edit5"), Ts);
      assert.equal(await TextOf(page, "Label26"), "");
      assert.equal(await TextOf(page, box), text);
      if (box !== "Edit12") assert.equal(await TextOf(page, "Edit12"), box === "Edit4" ? "0.0004" : "0.001");
      // The box has the focus; OK closes it and gives the focus back to where it was, the Run
      // button just clicked.
      assert.equal(await page.evaluate(() => document.activeElement?.closest("dialog") !== null), true);
      await page.keyboard.press("Enter");
      assert.equal(await OpenErrorBox(page), null);
      assert.equal(await page.evaluate(() => document.activeElement?.id), "BitBtn1");
      await Type(page, box, box === "Edit4" ? "100" : "0.001");
      await page.click("#BitBtn1");
      assert.equal(await OpenErrorBox(page), null);
      assert.equal(await TextOf(page, "Edit5"), "345.2");
      assert.match(await TextOf(page, "Label26"), /^Light Beam hits the /);
      await context.close();
    });
  }

  test("a long pasted text stays whole in its box and is shown shortened", async () => {
    const { page, context } = await OpenWindow(session);
    const typed = "7".repeat(99999) + "x";
    await page.focus("#Edit12");
    await page.evaluate((text) => {
      const box = document.getElementById("Edit12") as HTMLInputElement;
      box.select();
      document.execCommand("insertText", false, text);
    }, typed);
    await page.keyboard.press("Enter");
    assert.deepEqual(await OpenErrorBox(page), {
      title: "caldeor",
      text: `'${"7".repeat(60)}\u2026${"7".repeat(59)}x' is not a valid floating point value.` +
        `\n\nThe text is 100000 characters long; 99880 of them are left out at "\u2026".`,
    });
    assert.equal((await TextOf(page, "Edit12")).length, typed.length);
    await context.close();
  });

  test("a failed Change keeps the parameters read before the bad box", async () => {
    const { page, context } = await OpenWindow(session);
    await SetText(page, "Edit14", "0.5");
    await SetText(page, "Edit15", "x");
    await ProgramClick(page, "BitBtn3");
    assert.deepEqual(await OpenErrorBox(page), { title: "caldeor", text: "'x' is not a valid floating point value." });
    await page.click('dialog[role="alertdialog"] button');
    assert.equal(await TextOf(page, "Label22"), "0.5");
    assert.equal(await TextOf(page, "Label23"), "2");
    await Type(page, "Edit16", "0.1");
    await page.click("#BitBtn1");
    assert.equal(await TextOf(page, "Edit16"), "0.5");
    await context.close();
  });

  test("a failed test leaves its result box as it was", async () => {
    const { page, context } = await OpenWindow(session);
    await ProgramClick(page, "BitBtn2");
    await SetText(page, "Edit10", "h");
    await SetText(page, "Edit9", "q");
    await ProgramClick(page, "BitBtn2");
    // The height is read first.
    assert.deepEqual(await OpenErrorBox(page), { title: "caldeor", text: "'h' is not a valid floating point value." });
    assert.equal(await TextOf(page, "Edit11"), "306.324");
    await context.close();
  });
});

describe("the browser's language", () => {
  test("de-DE writes and reads numbers with a comma", async () => {
    const { page, context } = await OpenWindow(session, { locale: "de-DE" });
    assert.equal(await TextOf(page, "Edit1"), "306,324");
    assert.equal(await TextOf(page, "Label22"), "0,3");
    await Type(page, "Edit4", "500");
    await Type(page, "Edit12", "0,005");
    await page.keyboard.press("Enter");
    assert.equal(await TextOf(page, "Edit5"), "500,6");
    assert.equal(await TextOf(page, "Edit12"), "0,005");
    await Type(page, "Edit4", "12.5");
    await page.click("#BitBtn1");
    assert.deepEqual(await OpenErrorBox(page), { title: "caldeor", text: "'12.5' is not a valid floating point value." });
    await context.close();
  });
});
