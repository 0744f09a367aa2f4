// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer's charts in plain SVG: a line chart with round axes, drawn anew from its data.
//   DrawChart(svg, {lines: [{x, y}], xTitle: "x (m)", yTitle: "z (mm)"})
// Colours come from the page's style sheet (classes line, kept-N, marker, point, grid), so the
// charts follow the theme; what tells the lines apart without colour (dashes, the markers'
// labels, the point's shape) is drawn here.

const kSvg = "http://www.w3.org/2000/svg";

export interface Series {
  x: ArrayLike<number>;
  y: ArrayLike<number>;
  className?: string; // "line" by default
  dash?: string; // the line's dashes, as stroke-dasharray: "6 3"; solid without
  data?: Record<string, string>; // the path's data-* attributes
}
export interface Chart {
  lines: Series[];
  points?: { x: number; y: number; label: string }[];
  verticals?: { x: number; label: string }[];
  horizontals?: { y: number; label: string }[];
  xTitle: string;
  yTitle: string;
  xFromZero?: boolean; // the x axis starts at 0 (true unless said)
}

export interface Frame {
  left: number;
  top: number;
  width: number;
  height: number;
  x0: number;
  x1: number;
  y0: number;
  y1: number;
}

// Round tick values covering [low, high]: 0, 0.2, ..., 1 for [0.03, 0.97].
export function NiceTicks(low: number, high: number, count = 5): number[] {
  if (!(high > low)) {
    const d = Math.abs(low) > 0 ? Math.abs(low) * 0.1 : 1;
    return NiceTicks(low - d, high + d, count);
  }
  const raw = (high - low) / count;
  const power = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 2.5, 5, 10].map((m) => m * power).find((s) => s >= raw) ?? 10 * power;
  const ticks: number[] = [];
  for (let v = Math.floor(low / step) * step; v <= high + step * 1e-9; v += step) {
    ticks.push(Number(v.toPrecision(12)));
  }
  if (ticks[ticks.length - 1]! < high) ticks.push(Number((ticks[ticks.length - 1]! + step).toPrecision(12)));
  return ticks;
}

function Element(name: string, attributes: Record<string, string | number>, text?: string): SVGElement {
  const element = document.createElementNS(kSvg, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

function Finite(values: ArrayLike<number>): number[] {
  return Array.from(values).filter((v) => Number.isFinite(v));
}

export function DrawChart(svg: SVGSVGElement, chart: Chart, width = 480, height = 300): Frame {
  const xs = chart.lines.flatMap((l) => Finite(l.x)).concat((chart.verticals ?? []).map((v) => v.x));
  const ys = chart.lines.flatMap((l) => Finite(l.y)).concat((chart.horizontals ?? []).map((h) => h.y));
  for (const p of chart.points ?? []) {
    xs.push(p.x);
    ys.push(p.y);
  }
  const xZero = chart.xFromZero === false ? [] : [0];
  const xTicks = NiceTicks(Math.min(...xs, ...xZero), Math.max(...xs, ...xZero));
  const yTicks = NiceTicks(Math.min(...ys, 0), Math.max(...ys, 0));
  const frame: Frame = {
    left: 64,
    top: 12,
    width: width - 64 - 16,
    height: height - 12 - 48,
    x0: xTicks[0]!,
    x1: xTicks[xTicks.length - 1]!,
    y0: yTicks[0]!,
    y1: yTicks[yTicks.length - 1]!,
  };
  const X = (x: number) => frame.left + ((x - frame.x0) / (frame.x1 - frame.x0)) * frame.width;
  const Y = (y: number) => frame.top + frame.height - ((y - frame.y0) / (frame.y1 - frame.y0)) * frame.height;
  svg.replaceChildren();
  svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
  const grid = Element("g", { class: "grid" });
  for (const t of xTicks) {
    grid.append(Element("line", { x1: X(t), x2: X(t), y1: frame.top, y2: frame.top + frame.height }));
    grid.append(Element("text", { x: X(t), y: frame.top + frame.height + 16, "text-anchor": "middle" }, TickText(t)));
  }
  for (const t of yTicks) {
    grid.append(Element("line", { x1: frame.left, x2: frame.left + frame.width, y1: Y(t), y2: Y(t) }));
    grid.append(Element("text", { x: frame.left - 6, y: Y(t) + 4, "text-anchor": "end" }, TickText(t)));
  }
  svg.append(grid);
  svg.append(
    Element("text", { class: "title", x: frame.left + frame.width / 2, y: height - 8, "text-anchor": "middle" }, chart.xTitle),
    Element("text", { class: "title", x: 14, y: frame.top + frame.height / 2, "text-anchor": "middle",
      transform: `rotate(-90 14 ${frame.top + frame.height / 2})` }, chart.yTitle),
  );
  // Each marker named beside it, so that it is told from the curves without its colour.
  for (const v of chart.verticals ?? []) {
    svg.append(Element("line", { class: "marker", x1: X(v.x), x2: X(v.x), y1: frame.top, y2: frame.top + frame.height }));
    const right = X(v.x) > frame.left + frame.width * 0.75;
    svg.append(Element("text", { class: "marker-label", x: X(v.x) + (right ? -4 : 4), y: frame.top + 12,
      "text-anchor": right ? "end" : "start" }, v.label));
  }
  for (const h of chart.horizontals ?? []) {
    svg.append(Element("line", { class: "marker", x1: frame.left, x2: frame.left + frame.width, y1: Y(h.y), y2: Y(h.y) }));
    const low = Y(h.y) < frame.top + 16;
    svg.append(Element("text", { class: "marker-label", x: frame.left + frame.width - 4, y: Y(h.y) + (low ? 14 : -4),
      "text-anchor": "end" }, h.label));
  }
  for (const line of chart.lines) {
    let d = "";
    for (let i = 0; i < line.x.length; ++i) {
      const x = line.x[i]!, y = line.y[i]!;
      if (!Number.isFinite(x) || !Number.isFinite(y)) continue;
      d += `${d === "" ? "M" : "L"}${X(x).toFixed(2)},${Y(y).toFixed(2)}`;
    }
    const attributes: Record<string, string> = { class: line.className ?? "line", d };
    if (line.dash !== undefined) attributes["stroke-dasharray"] = line.dash;
    const path = Element("path", attributes);
    for (const [key, value] of Object.entries(line.data ?? {})) path.dataset[key] = value;
    svg.append(path);
  }
  for (const p of chart.points ?? []) {
    const dot = Element("circle", { class: "point", cx: X(p.x), cy: Y(p.y), r: 5 });
    dot.append(Element("title", {}, p.label));
    svg.append(dot);
  }
  return frame;
}

function TickText(t: number): string {
  return Math.abs(t) >= 1e5 || (Math.abs(t) < 1e-3 && t !== 0) ? t.toExponential(1) : String(t);
}

// The data value at an x in the chart's own coordinates (viewBox units).
export function XAt(frame: Frame, x: number): number {
  return frame.x0 + ((x - frame.left) / frame.width) * (frame.x1 - frame.x0);
}
