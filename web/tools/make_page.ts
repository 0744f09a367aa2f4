// SPDX-License-Identifier: GPL-3.0-or-later
// make_page LAYOUT.json OUT.html: the page's HTML from the window's layout.
import { readFileSync, writeFileSync, renameSync } from "node:fs";
import { PageHtml, type Layout } from "../src/layout.js";

const [layoutPath, outPath] = process.argv.slice(2);
if (layoutPath === undefined || outPath === undefined) {
  process.stderr.write("usage: make_page LAYOUT.json OUT.html\n");
  process.exit(2);
}
const layout = JSON.parse(readFileSync(layoutPath, "utf8")) as Layout;
// Written whole or not at all.
writeFileSync(`${outPath}.part`, PageHtml(layout));
renameSync(`${outPath}.part`, outPath);
