// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { DomOrder, EscapeHtml, PageHtml, type Control, type Layout } from "./layout.js";

function Make(name: string, cls: Control["class"], parent: string, extra: Partial<Control> = {}): Control {
  return { name, class: cls, parent, x: 1, y: 2, width: 30, height: 20, ...extra };
}

// A window in the shape of the real one: two groups created in the order opposite to their tab
// order, boxes created out of their tab order, a label naming its box and one that names none.
const kLayout: Layout = {
  font: { family: "Tahoma", pixelSize: 11 },
  controls: [
    Make("Form2", "TForm2", "", { caption: "Caldeor" }),
    Make("pagec", "TPageControl", "Form2"),
    Make("page1", "TTabSheet", "pagec", { caption: "One", tabIndex: 0, tabVisible: true, active: true }),
    Make("GroupBox9", "TGroupBox", "page1", { caption: "Late" }),
    Make("Edit9", "TEdit", "GroupBox9", { text: "" }),
    Make("GroupBox1", "TGroupBox", "page1", { caption: "Early" }),
    Make("Label1", "TLabel", "GroupBox1", { caption: "a<b", focusControl: "Edit2" }),
    Make("Edit2", "TEdit", "GroupBox1", { text: "\"2\"" }),
    Make("Label3", "TLabel", "GroupBox1", { caption: "unit" }),
    Make("Edit1", "TEdit", "GroupBox1", { text: "1", readOnly: true }),
    Make("BitBtn1", "TBitBtn", "GroupBox1", { caption: "Run", default: true, glyph: "BitBtn1.png" }),
    Make("page2", "TTabSheet", "pagec", { caption: "Two", tabIndex: 1, tabVisible: false }),
  ],
  focusChain: ["pagec", "Edit1", "BitBtn1", "Edit2", "Edit9"],
};

test("DomOrder puts the groups and boxes in the focus chain's order", () => {
  assert.deepEqual(
    DomOrder(kLayout, "page1").map((c) => c.name),
    ["GroupBox1", "GroupBox9"],
  );
  // Label1 stands before the box it names; Label3, naming none, after the control created
  // before it.
  assert.deepEqual(
    DomOrder(kLayout, "GroupBox1").map((c) => c.name),
    ["Edit1", "BitBtn1", "Label1", "Edit2", "Label3"],
  );
});

test("DomOrder keeps the pages in the order of their tabs", () => {
  assert.deepEqual(DomOrder(kLayout, "pagec").map((c) => c.name), ["page1", "page2"]);
});

test("EscapeHtml leaves no markup", () => {
  assert.equal(EscapeHtml(`<a href="x">'&'</a>`), "&#60;a href=&#34;x&#34;&#62;&#39;&#38;&#39;&#60;/a&#62;");
});

test("PageHtml gives each control its element, place and behaviour", () => {
  const html = PageHtml(kLayout);
  assert.match(html, /<form id="Form2" [^>]*inert>/);
  assert.match(html, /<fieldset id="GroupBox1" class="TGroupBox" style="left:1px;top:2px;width:30px;height:20px">\s*<legend>Early<\/legend>/);
  assert.match(html, /<label id="Label1" class="TLabel" for="Edit2" style="left:1px;top:2px">a&#60;b<\/label>/);
  assert.match(html, /<input id="Edit1" [^>]*readonly/);
  assert.match(html, /<input id="Edit2" class="TEdit" type="text" value="&#34;2&#34;"/);
  assert.match(html, /<button id="BitBtn1" class="TBitBtn" type="submit" [^>]*><img src="glyphs\/BitBtn1.png" alt=""/);
  assert.match(html, /<div role="tab" id="page2-tab" aria-controls="page2" aria-selected="false" tabindex="-1" hidden>Two<\/div>/);
  assert.match(html, /<div id="page2" class="TTabSheet" role="tabpanel" aria-labelledby="page2-tab" [^>]* hidden>/);
  // Every URL is relative.
  for (const [, url] of html.matchAll(/(?:src|href)="([^"]*)"/g)) {
    assert.doesNotMatch(url!, /^(\/|[a-z]+:)/, url);
  }
});
