// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the page draws it: the layout caldeor_window_layout reads off the real
// window, and the page's HTML made from it. Every control becomes an element whose id is its
// name, placed in CSS pixels from the corner of its container's box; within a container the
// elements stand in the window's tab order, so Tab visits them as it visits the window's.

export type ControlClass =
  | "TForm2"
  | "TPageControl"
  | "TTabSheet"
  | "TGroupBox"
  | "TLabel"
  | "TEdit"
  | "TBitBtn";

export interface Control {
  name: string;
  class: ControlClass;
  parent: string; // the nearest named container, "" for the window
  x: number;
  y: number;
  width: number;
  height: number;
  caption?: string; // labels, buttons, groups, pages, the window
  text?: string; // edit boxes: the first text
  readOnly?: boolean;
  default?: boolean; // the button Enter clicks
  glyph?: string; // the button's glyph, a PNG beside the layout
  focusControl?: string; // the box a label names
  announces?: boolean; // a label whose changes are announced
  tabIndex?: number; // a page's place among the tabs
  tabVisible?: boolean;
  active?: boolean; // the page shown
}

export interface Layout {
  font: { family: string; pixelSize: number };
  controls: Control[];
  focusChain: string[]; // the controls Tab visits, in order, on whichever page they are
}

export function ChildrenOf(layout: Layout, parent: string): Control[] {
  return layout.controls.filter((c) => c.parent === parent);
}

// The window's controls in the order the page holds them: within each container by the focus
// chain, a label just before the box it names, another label after the control created before
// it, and a container where its first focusable control stands.
export function DomOrder(layout: Layout, parent: string): Control[] {
  const children = ChildrenOf(layout, parent);
  const chain = new Map(layout.focusChain.map((name, i) => [name, i] as const));
  const descendantsKey = (c: Control): number => {
    const own = chain.get(c.name);
    if (own !== undefined) return own;
    let best = Infinity;
    for (const child of ChildrenOf(layout, c.name)) best = Math.min(best, descendantsKey(child));
    return best;
  };
  const keys = new Map<string, number>();
  let previous = -Infinity;
  for (const c of children) {
    let key: number;
    if (c.class === "TLabel") {
      const named = c.focusControl !== undefined ? chain.get(c.focusControl) : undefined;
      key = named !== undefined ? named - 0.5 : previous + 0.25;
    } else if (c.class === "TTabSheet") {
      key = c.tabIndex ?? descendantsKey(c);
    } else {
      key = descendantsKey(c);
    }
    keys.set(c.name, key);
    if (Number.isFinite(key)) previous = key;
  }
  return children
    .map((c, i) => ({ c, i }))
    .sort((p, q) => keys.get(p.c.name)! - keys.get(q.c.name)! || p.i - q.i)
    .map((p) => p.c);
}

export function EscapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
}

function Place(c: Control, sized: boolean): string {
  const size = sized ? `;width:${c.width}px;height:${c.height}px` : "";
  return `style="left:${c.x}px;top:${c.y}px${size}"`;
}

export const kTabId = (page: string): string => `${page}-tab`;

function ControlHtml(layout: Layout, c: Control, indent: string): string {
  const inner = (): string =>
    DomOrder(layout, c.name)
      .map((child) => ControlHtml(layout, child, indent + "  "))
      .join("");
  const caption = EscapeHtml(c.caption ?? "");
  const id = `id="${EscapeHtml(c.name)}"`;
  switch (c.class) {
    case "TForm2":
      return (
        `${indent}<form ${id} class="TForm2" aria-label="${caption}" ` +
        `style="width:${c.width}px;height:${c.height}px" autocomplete="off" novalidate inert>\n` +
        inner() +
        `${indent}</form>\n`
      );
    case "TPageControl": {
      const pages = DomOrder(layout, c.name);
      const tabs = pages
        .map((page) => {
          const shown = page.active === true;
          return (
            `${indent}    <div role="tab" id="${kTabId(page.name)}" aria-controls="${page.name}" ` +
            `aria-selected="${shown}" tabindex="${shown ? 0 : -1}"` +
            `${page.tabVisible === true ? "" : " hidden"}>${EscapeHtml(page.caption ?? "")}</div>\n`
          );
        })
        .join("");
      return (
        `${indent}<div ${id} class="TPageControl" ${Place(c, true)}>\n` +
        `${indent}  <div class="tabs" role="tablist">\n${tabs}${indent}  </div>\n` +
        inner() +
        `${indent}</div>\n`
      );
    }
    case "TTabSheet":
      return (
        `${indent}<div ${id} class="TTabSheet" role="tabpanel" ` +
        `aria-labelledby="${kTabId(c.name)}" ${Place(c, true)}${c.active === true ? "" : " hidden"}>\n` +
        inner() +
        `${indent}</div>\n`
      );
    case "TGroupBox":
      return (
        `${indent}<fieldset ${id} class="TGroupBox" ${Place(c, true)}>\n` +
        `${indent}  <legend>${caption}</legend>\n` +
        inner() +
        `${indent}</fieldset>\n`
      );
    case "TLabel": {
      const live = c.announces === true ? ' role="status"' : "";
      if (c.focusControl !== undefined) {
        return `${indent}<label ${id} class="TLabel" for="${c.focusControl}" ${Place(c, false)}${live}>${caption}</label>\n`;
      }
      return `${indent}<span ${id} class="TLabel" ${Place(c, false)}${live}>${caption}</span>\n`;
    }
    case "TEdit":
      return (
        `${indent}<input ${id} class="TEdit" type="text" value="${EscapeHtml(c.text ?? "")}" ` +
        `${Place(c, true)}${c.readOnly === true ? " readonly" : ""} spellcheck="false">\n`
      );
    case "TBitBtn":
      return (
        `${indent}<button ${id} class="TBitBtn" type="${c.default === true ? "submit" : "button"}" ` +
        `${Place(c, true)}><img src="glyphs/${EscapeHtml(c.glyph ?? "")}" alt="" width="16" ` +
        `height="16"><span>${caption}</span></button>\n`
      );
  }
}

// The whole page: the window, the error box, and the place for a message when the core does
// not load. Every URL is relative, so the site works from any folder of any static server.
export function PageHtml(layout: Layout): string {
  const form = layout.controls.find((c) => c.class === "TForm2");
  if (form === undefined) throw new Error("the layout has no window");
  const title = EscapeHtml(form.caption ?? "");
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title}</title>
<link rel="icon" href="caldeor.svg" type="image/svg+xml">
<link rel="stylesheet" href="caldeor.css">
<script src="caldeor-core.js" defer></script>
<script src="caldeor.js" type="module"></script>
</head>
<body>
<main>
<h1 class="visually-hidden">${title}</h1>
<noscript><p class="load-failure">${title} needs JavaScript, which this browser does not run for this page.</p></noscript>
<p id="load-failure" class="load-failure" role="alert" hidden></p>
${ControlHtml(layout, form, "")}</main>
<dialog id="error-box" role="alertdialog" aria-modal="true" aria-labelledby="error-box-title" aria-describedby="error-box-text">
  <div class="title" id="error-box-title"></div>
  <div class="body">
    <svg class="icon" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true"><circle cx="16" cy="16" r="15" fill="#d32f2f"/><path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></svg>
    <p class="text" id="error-box-text"></p>
  </div>
  <form method="dialog" class="buttons"><button class="ok" value="ok" autofocus>OK</button></form>
</dialog>
</body>
</html>
`;
}
