// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the charts' exports as SVG and PNG files.
import { Download } from "./files.js";

// --- exports of the charts ----------------------------------------------------------------
// A chart as a standalone SVG file, its colours written in from the page's current theme.
function ChartSvg(svg: SVGSVGElement): string {
  const copy = svg.cloneNode(true) as SVGSVGElement;
  copy.setAttribute("xmlns", "http://www.w3.org/2000/svg");
  const style = getComputedStyle(document.documentElement);
  const colour = (name: string) => style.getPropertyValue(name).trim();
  const sheet = document.createElementNS("http://www.w3.org/2000/svg", "style");
  sheet.textContent =
    `svg{background:${colour("--panel")};font-family:sans-serif}` +
    `.grid line{stroke:${colour("--grid")}}text{fill:${colour("--text")};font-size:12px}` +
    `.line{fill:none;stroke:${colour("--line")};stroke-width:2}.kept{stroke-width:1.5}` +
    [0, 1, 2, 3, 4].map((i) => `.kept-${i}{stroke:${colour(`--kept-${i}`)}}`).join("") +
    `.marker{stroke:${colour("--marker")};stroke-width:1.5;stroke-dasharray:5 4}.point{fill:${colour("--marker")}}` +
    `.marker-label{fill:${colour("--marker")};font-size:11px}`;
  copy.prepend(sheet);
  const box = copy.viewBox.baseVal;
  copy.setAttribute("width", String(box.width));
  copy.setAttribute("height", String(box.height));
  return new XMLSerializer().serializeToString(copy);
}

export async function ExportChart(id: string, format: "svg" | "png"): Promise<void> {
  const svg = document.getElementById(id) as unknown as SVGSVGElement;
  const text = ChartSvg(svg);
  if (format === "svg") {
    Download(`caldeor-${id}.svg`, "image/svg+xml", text);
    return;
  }
  const url = URL.createObjectURL(new Blob([text], { type: "image/svg+xml" }));
  const image = new Image();
  await new Promise<void>((done, failed) => {
    image.onload = () => done();
    image.onerror = () => failed(new Error("the chart could not be drawn as a picture"));
    image.src = url;
  });
  const box = svg.viewBox.baseVal;
  const canvas = document.createElement("canvas");
  canvas.width = box.width * 2;
  canvas.height = box.height * 2;
  const context = canvas.getContext("2d")!;
  context.scale(2, 2);
  context.drawImage(image, 0, 0);
  URL.revokeObjectURL(url);
  const blob = await new Promise<Blob | null>((done) => canvas.toBlob(done, "image/png"));
  if (blob === null) return;
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = `caldeor-${id}.png`;
  document.body.append(link);
  link.click();
  link.remove();
}
