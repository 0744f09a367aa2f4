// SPDX-License-Identifier: GPL-3.0-or-later
// Caldeor Explorer's page: the observer's view, in a worker of its own.
import { DrawChart } from "./charts.js";
import type { EyeAnswer } from "./protocol.js";
import { $, InputBox, Boxes } from "./page.js";
import { Channel } from "./channel.js";
import { kMm, FillTable } from "./chart_view.js";
import { EyeDescription } from "./descriptions.js";

// --- the observer's view -----------------------------------------------------------------
// Asked for only while its section is open, after the case, one at a time, the newest only.
let eyeChannel: Channel | null = null;
let looking = false;
let lookWanted = false;
export let lastEye: EyeAnswer | null = null;

export function LookAgain(): void {
  if (!$<HTMLDetailsElement>("eye-details").open) return;
  if (looking) {
    lookWanted = true;
    return;
  }
  looking = true;
  lookWanted = false;
  const { boxes, parameters } = Boxes();
  const from = { text: InputBox("eye-from").value, unit: "mrad" };
  const to = { text: InputBox("eye-to").value, unit: "mrad" };
  eyeChannel ??= new Channel();
  eyeChannel.Ask<EyeAnswer>({ kind: "eye", boxes, parameters, from, to, width: 320, height: 240 }).then(
    (answer) => {
      looking = false;
      if (lookWanted) LookAgain();
      else ShowEye(answer);
    },
    (error: Error) => {
      looking = false;
      ShowEye({ message: error.message });
    },
  );
}

function ShowEye(answer: EyeAnswer): void {
  lastEye = answer;
  const canvas = $<HTMLCanvasElement>("eye-picture");
  const context = canvas.getContext("2d")!;
  const chart = $<HTMLElement>("eye-chart") as unknown as SVGSVGElement;
  if (answer.message !== undefined || answer.rgb === undefined) {
    $("eye-summary").textContent = answer.message ?? "";
    context.clearRect(0, 0, canvas.width, canvas.height);
    chart.replaceChildren();
  } else {
    const image = context.createImageData(answer.width!, answer.height!);
    for (let i = 0, j = 0; i < answer.rgb.length; i += 3, j += 4) {
      image.data[j] = answer.rgb[i]!;
      image.data[j + 1] = answer.rgb[i + 1]!;
      image.data[j + 2] = answer.rgb[i + 2]!;
      image.data[j + 3] = 255;
    }
    canvas.width = answer.width!;
    canvas.height = answer.height!;
    context.putImageData(image, 0, 0);
    const parts = [
      answer.vanishingLine === null ? "No ray meets the floor." : `Vanishing line: ${answer.vanishingLine} rad (the rays from it down meet the floor).`,
      answer.lowestHeight === null ? "" : `Lowest wall height seen: ${answer.lowestHeight} m.`,
      `Inverted bands: ${answer.bands}.`,
    ];
    $("eye-summary").textContent = parts.filter((p) => p !== "").join(" ");
    DrawChart(chart, {
      lines: [{ x: kMm(answer.angle!), y: kMm(answer.wallHeight!) }],
      xTitle: "ray's angle below the horizontal (mrad)",
      yTitle: "height on the wall (mm)",
      xFromZero: false,
    });
  }
  $("eye-chart-description").textContent = EyeDescription(answer);
  const table = document.querySelector<HTMLDetailsElement>('details[data-table="eye"]')!;
  if (table.open) FillTable(table);
}
