// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer with a screen reader and the keyboard alone, in Debian's chromium: the
// charts' descriptions against caldeor-cli's values; axe-core with each dialog and section open,
// light and dark; the charts' lines and marks against their background and told apart without
// colour; and a walk through the whole page by Tab, Enter, Escape and the arrow keys.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import { AxeViolations, CliRow, Fill, kColumns, OpenExplorer, Settled, StartSession, type Session } from "./support.js";

let session: Session;
before(async () => {
  session = await StartSession();
});
after(async () => {
  await session.close();
});

// Three significant digits of a value, as a person rounds it: 0.637169 -> "0.637".
function Three(x: number): string {
  return Math.abs(x) >= 1000 ? String(Math.round(x)) : String(Number(x.toPrecision(3)));
}

function Cli(args: string[]): Record<string, string> {
  const row = CliRow(args);
  return Object.fromEntries(kColumns.map((c, i) => [c, row[i]!]));
}

async function Description(page: Page, chart: string): Promise<string> {
  return page.$eval(`#${chart}`, (svg) => document.getElementById(svg.getAttribute("aria-describedby")!)!.textContent ?? "");
}

test("the charts' descriptions say caldeor-cli's values for the case shown", async () => {
  const cases: { name: string; hash: string; args: string[]; beam: (r: Record<string, string>) => string }[] = [
    {
      name: "bent back, no wall",
      hash: "#flux=500&height=0.004&angle=0.002",
      args: ["--flux", "500", "--height", "0.004", "--angle", "0.002"],
      beam: (r) => `Beam: bent back to the wall; turning point ${Three(Number(r.turning_height) * 1000)} mm at ` +
        `${Three(Number(r.turning_distance))} m; critical angle ${Three(Number(r.critical_angle) * 1000)} mrad`,
    },
    {
      name: "bent back to a wall at 4 m",
      hash: "#flux=500&height=0.004&angle=0.002&wall=4",
      args: ["--flux", "500", "--height", "0.004", "--angle", "0.002", "--wall", "4"],
      beam: (r) => `Beam: bent back to the wall; turning point ${Three(Number(r.turning_height) * 1000)} mm at ` +
        `${Three(Number(r.turning_distance))} m; critical angle ${Three(Number(r.critical_angle) * 1000)} mrad; ` +
        `meets the wall at 4 m at the height ${Three(Number(r.wall_height) * 1000)} mm`,
    },
    {
      name: "reaches the floor before a wall at 2 m",
      hash: "#flux=200&height=0.004&angle=0.006&wall=2",
      args: ["--flux", "200", "--height", "0.004", "--angle", "0.006", "--wall", "2"],
      beam: (r) => `Beam: reaches the floor at ${Three(Number(r.floor_distance))} m; critical angle ${Three(Number(r.critical_angle) * 1000)} mrad`,
    },
  ];
  for (const c of cases) {
    const { page, context } = await OpenExplorer(session, c.hash);
    const row = Cli(c.args);
    assert.equal(await Description(page, "beam-chart"), c.beam(row), c.name);
    // The air's profile runs from the floor to 1.25 times the beam's height, 5 mm: n - 1 from
    // the floor's to that height's, which caldeor-cli gives as nh with the height 0.005.
    const top = Cli(c.args.map((a, i) => (c.args[i - 1] === "--height" ? "0.005" : a)));
    const turning = row.turning_height === "" ? "" : `turning height ${Three(Number(row.turning_height) * 1000)} mm; `;
    assert.equal(await Description(page, "profile-chart"),
      `Air above the floor: ${Three(Number(row.Ts))} K at the floor, ${Three(Number(row.Th))} K at the beam's height 4 mm; ` +
      `${turning}n − 1 from ${Three((Number(row.ns) - 1) * 1e6)} to ${Three((Number(top.nh) - 1) * 1e6)} millionths`, c.name);
    const ends = [Cli(["--flux", "0", "--height", "0.004"]), Cli(["--flux", "1000", "--height", "0.004"])];
    assert.equal(await Description(page, "curve-chart"),
      `Critical angle against the flux: ${Three(Number(ends[0]!.critical_angle) * 1000)} mrad at 0 W/m² rising to ` +
      `${Three(Number(ends[1]!.critical_angle) * 1000)} mrad at 1000 W/m²; this case at ${row.flux} W/m² and ` +
      `${Three(Number(row.angle) * 1000)} mrad. A click or the arrow keys set the flux.`, c.name);
    await context.close();
  }
  // The desktop explorer's example, rounded by hand from caldeor-cli --flux 500 --height 0.005
  // --angle 0.002: turning_height 0.00436203068699353, turning_distance 0.637169611918149,
  // critical_angle 0.00566860718006067.
  const { page, context } = await OpenExplorer(session, "#flux=500&height=0.005&angle=0.002");
  const example = "Beam: bent back to the wall; turning point 4.36 mm at 0.637 m; critical angle 5.67 mrad";
  assert.equal(await Description(page, "beam-chart"), example);
  // A rejected value leaves the charts, and so their words, at the last case, even when the
  // charts are drawn again without their kept cases.
  await page.click("#keep");
  await Fill(page, "flux", "abc");
  await Settled(page);
  await page.click("#clear-kept");
  assert.equal(await Description(page, "beam-chart"), example);
  await context.close();
});

test("the readouts read as name, value and unit", async () => {
  const { page, context } = await OpenExplorer(session, "#flux=500&height=0.005&angle=0.002");
  const rows = await page.$$eval("#readout-rows tr", (trs) => trs.map((tr) => [...(tr as HTMLTableRowElement).cells].map((c) => c.textContent)));
  const expected: Record<string, [string, string]> = {
    flux: ["500", "W/m²"], height: ["0.005", "m"], angle: ["0.002", "rad"], Ts: ["500.634586040728", "K"],
    nh: ["1.00034551394341", ""], outcome: ["wall", ""], turning_distance: ["0.637169611918149", "m"],
  };
  for (const [name, [value, unit]] of Object.entries(expected)) {
    assert.deepEqual(rows.find((r) => r[0] === name), [name, value, unit], name);
  }
  await context.close();
});

// The browser's own accessibility tree, as a screen reader gets it (Chrome's DevTools protocol).
interface AXNode {
  ignored: boolean;
  role?: { value: string };
  name?: { value: string };
  description?: { value: string };
  properties?: { name: string; value: { value: unknown } }[];
}
async function AccessibleOf(page: Page, selector: string): Promise<{ role: string; name: string; description: string }> {
  const cdp = await page.context().newCDPSession(page);
  const { root } = (await cdp.send("DOM.getDocument", { depth: 0 })) as { root: { nodeId: number } };
  const { nodeId } = (await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector })) as { nodeId: number };
  const { nodes } = (await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false })) as { nodes: AXNode[] };
  await cdp.detach();
  const node = nodes[0]!;
  return { role: node.role?.value ?? "", name: node.name?.value ?? "", description: node.description?.value ?? "" };
}

test("every control has a name and a role in the browser's accessibility tree", async () => {
  const { page, context } = await OpenExplorer(session, "#flux=500&height=0.005&angle=0.002&wall=4");
  await page.click("#keep");
  for (const summary of await page.$$("details:not([open]) > summary")) await summary.click();
  await page.waitForFunction(() => (document.getElementById("eye-summary")!.textContent ?? "") !== "");
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = (await cdp.send("Accessibility.getFullAXTree")) as { nodes: AXNode[] };
  const focusable = nodes.filter((n) => !n.ignored && n.properties?.some((p) => p.name === "focusable" && p.value.value === true));
  assert.ok(focusable.length > 40, `${focusable.length} focusable nodes`);
  const unnamed = focusable
    .filter((n) => (n.name?.value ?? "").trim() === "" || ["generic", "none", ""].includes(n.role?.value ?? ""))
    .map((n) => `${n.role?.value}: '${n.name?.value ?? ""}'`);
  assert.deepEqual(unnamed, []);
  await cdp.detach();
  // What a screen reader says of a few: each box with its unit, the charts with what they show.
  const rows: [string, string, string, string | RegExp][] = [
    ["#flux", "textbox", "Heat flux JQ", "W/m²"],
    ["#wall", "textbox", "Wall at (empty: none)", "m"],
    ["#angle-unit", "combobox", "Unit of the angle", ""],
    ["#alpha", "textbox", "alpha", ""],
    ["#open-file", "button", "Open set…", ""],
    ["#beam-chart", "image", "The beam from the side", /^Beam: bent back to the wall; turning point 4\.36 mm at 0\.637 m; critical angle 5\.67 mrad; meets the wall at 4 m/],
    ["#profile-chart", "image", "The air above the floor", /^Air above the floor: 501 K at the floor, 477 K at the beam's height 5 mm; turning height 4\.36 mm; /],
    ["#curve-chart", "slider", "The critical angle against the flux (click or use the arrow keys to choose a flux)", /this case at 500 W\/m² and 2 mrad\. /],
    ['button[data-export="beam-chart:svg"]', "button", "SVG", "The beam from the side"],
    ["#eye-chart", "image", "Where each ray meets the wall", /^Wall height against the ray's angle: \d+ rays from -4 to 28 mrad; /],
    ["#open-guide", "button", "Guide", ""],
  ];
  for (const [selector, role, name, description] of rows) {
    const node = await AccessibleOf(page, selector);
    assert.equal(node.role, role, selector);
    assert.equal(node.name, name, selector);
    if (typeof description === "string") assert.equal(node.description, description, selector);
    else assert.match(node.description, description, selector);
  }
  await context.close();
});

for (const scheme of ["light", "dark"] as const) {
  test(`axe-core finds no WCAG 2.1 AA violation with each dialog and section open, ${scheme}`, async () => {
    const { page, context } = await OpenExplorer(session, "#flux=300&height=0.005&angle=0.0055&wall=4", { scheme });
    const states: [string, () => Promise<void>][] = [
      ["start", async () => {}],
      ["guide", () => page.click("#open-guide")],
      ["about", async () => {
        await page.keyboard.press("Escape");
        await page.click("#open-about");
      }],
      ["kept cases, every section and table open, a fit's message", async () => {
        await page.keyboard.press("Escape");
        await page.click("#keep");
        await Fill(page, "flux", "700");
        await Settled(page);
        await page.click("#keep");
        for (const summary of await page.$$("details:not([open]) > summary")) await summary.click();
        await page.setInputFiles("#fit-file", { name: "bad.csv", mimeType: "text/csv", buffer: Buffer.from("flux,critical_angle\n") });
        await page.waitForFunction(() => (document.getElementById("fit-message")!.textContent ?? "") !== "");
        await page.waitForFunction(() => (document.getElementById("eye-summary")!.textContent ?? "") !== "");
      }],
      ["a fit's result", async () => {
        // Critical angles that caldeor-cli computes with alpha = 6, fitted for alpha.
        const csv = "flux,height,critical_angle,sigma_critical_angle\n" +
          ["200", "500", "800"].map((flux) => `${flux},0.005,${Cli(["--flux", flux, "--param", "alpha=6"]).critical_angle},2e-5`).join("\n") + "\n";
        await page.setInputFiles("#fit-file", { name: "angles.csv", mimeType: "text/csv", buffer: Buffer.from(csv) });
        await page.waitForSelector("#fit-parameters tbody tr", { timeout: 60000 });
      }],
    ];
    for (const [state, reach] of states) {
      await reach();
      await page.waitForTimeout(100);
      assert.deepEqual(await AxeViolations(page), [], state);
    }
    await context.close();
  });
}

// WCAG 2.1's relative luminance and contrast of colours as the page computes them ("rgb(...)").
function Luminance(colour: string): number {
  const [r, g, b] = colour.match(/[\d.]+/g)!.slice(0, 3).map((c) => {
    const s = Number(c) / 255;
    return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  }) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function Contrast(a: string, b: string): number {
  const [x, y] = [Luminance(a), Luminance(b)];
  return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
}

test("the contrast of known colours", () => {
  // Worked by hand: white on black is 21:1, a colour on itself 1:1, #767676 on white 4.54:1
  // (the lightest grey that passes AA for text).
  const rows: [string, string, number][] = [
    ["rgb(255, 255, 255)", "rgb(0, 0, 0)", 21],
    ["rgb(11, 87, 208)", "rgb(11, 87, 208)", 1],
    ["rgb(118, 118, 118)", "rgb(255, 255, 255)", 4.54],
  ];
  for (const [a, b, ratio] of rows) assert.ok(Math.abs(Contrast(a, b) - ratio) < 0.01, `${a} on ${b}`);
});

for (const scheme of ["light", "dark"] as const) {
  test(`the charts' lines and marks stand out at 3:1, their texts at 4.5:1, and differ without colour, ${scheme}`, async () => {
    const { page, context } = await OpenExplorer(session, "#flux=300&height=0.005&angle=0.0055&wall=4", { scheme });
    // Five kept cases beside the current one: every style of line drawn.
    for (const flux of ["400", "500", "600", "700", "800", "900"]) {
      await page.click("#keep");
      await Fill(page, "flux", flux);
      await Settled(page);
    }
    await page.click("#eye-details summary");
    await page.waitForFunction(() => document.querySelector("#eye-chart path") !== null);
    // The eye's fan too, its rays to the wall and to the floor.
    await page.check("#ray-fan");
    await page.waitForFunction(() => document.querySelectorAll("#beam-chart path.fan-wall").length > 0 && document.querySelectorAll("#beam-chart path.fan-floor").length > 0);
    const drawn = await page.evaluate(() => {
      const items: { chart: string; what: string; colour: string; behind: string; text: boolean; dash: string }[] = [];
      for (const svg of document.querySelectorAll<SVGSVGElement>("figure svg")) {
        const behind = getComputedStyle(svg.closest("figure")!).backgroundColor;
        for (const item of svg.querySelectorAll<SVGElement>("path, line.marker, circle, text")) {
          const style = getComputedStyle(item);
          const text = item.tagName === "text";
          items.push({
            chart: svg.id,
            what: `${item.tagName}.${item.getAttribute("class") ?? ""} ${item.textContent ?? ""}`.trim(),
            colour: text || item.tagName === "circle" ? style.fill : style.stroke,
            behind,
            text,
            dash: style.strokeDasharray,
          });
        }
      }
      // The kept cases' samples in their list, on the page.
      const page = getComputedStyle(document.body).backgroundColor;
      for (const item of document.querySelectorAll<SVGElement>("#kept-list path")) {
        items.push({ chart: "kept-list", what: item.getAttribute("class")!, colour: getComputedStyle(item).stroke, behind: page, text: false, dash: "" });
      }
      return items;
    });
    const faint = drawn
      .filter((d) => Contrast(d.colour, d.behind) < (d.text ? 4.5 : 3))
      .map((d) => `${d.chart} ${d.what}: ${d.colour} on ${d.behind}, ${Contrast(d.colour, d.behind).toFixed(2)}`);
    assert.deepEqual(faint, []);
    // The current case and the five kept ones, each with dashes of its own.
    for (const chart of ["beam-chart", "profile-chart", "curve-chart"]) {
      const dashes = drawn.filter((d) => d.chart === chart && d.what.startsWith("path.line")).map((d) => d.dash);
      assert.equal(dashes.length, 6, chart);
      assert.equal(new Set(dashes).size, 6, `${chart}: ${dashes.join(" | ")}`);
    }
    // Each marker line named beside it.
    const labels = drawn.filter((d) => d.what.startsWith("text.marker-label")).map((d) => `${d.chart} ${d.what.replace("text.marker-label ", "")}`);
    assert.deepEqual(labels, ["beam-chart wall", "profile-chart beam height", "curve-chart the case's angle", "eye-chart vanishing line"]);
    // The fan's rays to the floor are dashed, those to the wall solid.
    const fan = drawn.filter((d) => d.chart === "beam-chart" && d.what.startsWith("path.fan"));
    assert.ok(fan.every((d) => (d.what.startsWith("path.fan fan-floor") ? d.dash !== "none" : d.dash === "none")), fan.map((d) => `${d.what} ${d.dash}`).join(" | "));
    await context.close();
  });
}

// The element that has the focus, as a test can name it, with whether it is on the screen and
// drawn with a focus ring (its own, or its label's for a file picker hidden behind its label).
async function Focused(page: Page): Promise<{ name: string; visible: boolean; ring: boolean; inDialog: string | null }> {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    if (element === null || element === document.body) return { name: "body", visible: false, ring: false, inDialog: null };
    const shown = element.matches(".visually-hidden") ? document.querySelector<HTMLElement>(`label[for="${element.id}"]`)! : element;
    const box = shown.getBoundingClientRect();
    const visible = box.width > 0 && box.height > 0 && box.bottom > 0 && box.top < innerHeight && box.right > 0 && box.left < innerWidth;
    const style = getComputedStyle(shown);
    const ring = style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2;
    const name = element.id !== "" ? `#${element.id}` : `${element.tagName.toLowerCase()}[${Array.prototype.indexOf.call(document.getElementsByTagName("*"), element)}]`;
    return { name, visible, ring, inDialog: element.closest("dialog")?.id ?? null };
  });
}

// What Tab can reach on the page as it stands: the enabled controls that are rendered.
async function Reachable(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const names: string[] = [];
    const selector = "button, input, select, summary, [tabindex='0'], a[href]";
    for (const element of document.querySelectorAll<HTMLElement>(selector)) {
      if ((element as HTMLButtonElement).disabled || element.closest("dialog:not([open])") !== null) continue;
      const shown = element.matches(".visually-hidden") ? document.querySelector(`label[for="${element.id}"]`)! : element;
      if (shown.getClientRects().length === 0) continue;
      names.push(element.id !== "" ? `#${element.id}` : `${element.tagName.toLowerCase()}[${Array.prototype.indexOf.call(document.getElementsByTagName("*"), element)}]`);
    }
    return names;
  });
}

// Presses Tab until the focus is on the element named, and returns what was passed.
async function TabTo(page: Page, name: string, most = 400): Promise<string[]> {
  const passed: string[] = [];
  for (let i = 0; i < most; ++i) {
    await page.keyboard.press("Tab");
    const focused = await Focused(page);
    passed.push(focused.name);
    if (focused.name === name) return passed;
  }
  throw new Error(`Tab never reached ${name}; it passed ${passed.join(" ")}`);
}

test("the whole explorer works from the keyboard, with the focus always seen", async () => {
  const { page, context, errors } = await OpenExplorer(session, "#flux=300&height=0.005&angle=0.0055&wall=4", { width: 1280, height: 800 });
  // Keep case by Tab and Enter, and every section and table opened from its summary by Enter.
  await TabTo(page, "#keep");
  await page.keyboard.press("Enter");
  for (const summary of await page.$$("details > summary")) {
    await summary.focus();
    await page.keyboard.press("Enter");
    assert.equal(await summary.evaluate((s) => (s.parentElement as HTMLDetailsElement).open), true, await summary.textContent() ?? "");
  }
  assert.equal(await page.isVisible("#kept"), true);
  await page.waitForFunction(() => (document.getElementById("eye-summary")!.textContent ?? "") !== "");
  await Settled(page);
  // Then one walk from the top: each control reached once, on the screen and ringed.
  await page.evaluate(() => {
    // Tab goes on from the page's title.
    const title = document.querySelector("h1")!;
    title.tabIndex = -1;
    title.focus();
    title.removeAttribute("tabindex");
  });
  const reachable = await Reachable(page);
  const reached: string[] = [];
  for (let i = 0; i < reachable.length + 20; ++i) {
    await page.keyboard.press("Tab");
    const focused = await Focused(page);
    if (focused.name === "body" || reached.includes(focused.name)) break;
    reached.push(focused.name);
    assert.ok(focused.visible, `${focused.name} is on the screen when focused`);
    assert.ok(focused.ring, `${focused.name} shows its focus`);
  }
  assert.deepEqual([...reached].sort(), [...reachable].sort());

  // The guide and About: opened by Enter, the focus kept inside, closed by Escape, the focus back
  // on the button that opened each.
  for (const [button, dialog] of [["#open-guide", "guide"], ["#open-about", "about"]] as const) {
    await page.focus(button);
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval(`#${dialog}`, (d) => (d as HTMLDialogElement).open), true, dialog);
    for (let i = 0; i < 4; ++i) {
      const focused = await Focused(page);
      assert.ok(focused.name === "body" || focused.inDialog === dialog, `${dialog}: the focus left it for ${focused.name}`);
      if (focused.name !== "body") assert.ok(focused.ring, `${dialog}: ${focused.name} shows its focus`);
      await page.keyboard.press("Tab");
    }
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval(`#${dialog}`, (d) => (d as HTMLDialogElement).open), false, dialog);
    assert.equal((await Focused(page)).name, button, dialog);
    // and its Close button by Enter too.
    await page.keyboard.press("Enter");
    await page.focus(`#${dialog} .close-dialog`);
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval(`#${dialog}`, (d) => (d as HTMLDialogElement).open), false, dialog);
  }

  // The sections close as they opened, the inner ones first.
  for (const summary of (await page.$$("details > summary")).reverse()) {
    await summary.focus();
    await page.keyboard.press("Enter");
    assert.equal(await summary.evaluate((s) => (s.parentElement as HTMLDetailsElement).open), false, await summary.textContent() ?? "");
  }

  // A value entered by the keyboard: the live region tells the new outcome once.
  await page.focus("#wall");
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Delete");
  await Settled(page);
  await page.waitForTimeout(1000);
  await page.evaluate(() => {
    const w = window as unknown as { said: string[] };
    w.said = [];
    new MutationObserver(() => w.said.push(document.getElementById("announcement")!.textContent ?? ""))
      .observe(document.getElementById("announcement")!, { childList: true, characterData: true, subtree: true });
  });
  await page.focus("#flux");
  await page.keyboard.press("Control+A");
  await page.keyboard.type("612");
  await page.keyboard.press("Enter");
  await Settled(page);
  await page.waitForTimeout(1500);
  const said = await page.evaluate(() => (window as unknown as { said: string[] }).said);
  const row = Cli(["--flux", "612", "--height", "0.005", "--angle", "0.0055"]);
  assert.equal(row.outcome, "wall");
  assert.deepEqual(said, [`Beam: bent back to the wall; turning point ${Three(Number(row.turning_height) * 1000)} mm at ` +
    `${Three(Number(row.turning_distance))} m; critical angle ${Three(Number(row.critical_angle) * 1000)} mrad`]);

  // The flux chosen on the curve by its keys: up 10, Page Up 100, Home 0, End 1000.
  const keys: [string, string][] = [["ArrowRight", "622"], ["ArrowUp", "632"], ["PageUp", "732"], ["ArrowLeft", "722"], ["PageDown", "622"], ["Home", "0"], ["End", "1000"]];
  await page.focus("#curve-chart");
  for (const [key, flux] of keys) {
    await page.keyboard.press(key);
    await page.waitForFunction((flux) => document.querySelector('td[data-column="flux"]')?.textContent === flux, flux);
    assert.equal(await page.getAttribute("#curve-chart", "aria-valuenow"), flux, key);
    assert.match(await Description(page, "curve-chart"), new RegExp(`this case at ${flux} W/m²`), key);
  }
  assert.deepEqual(errors, []);
  await context.close();
});
