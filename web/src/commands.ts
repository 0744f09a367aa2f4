// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers on the page: FormCreate, and a click on Run, Change or the test. Each
// runs to its end inside the event that starts it, as the window's do: the core computes
// synchronously, the page takes every text the command wrote, and a failure's message goes to
// the error box after them.
import type { Core, Parameters, RunState, Texts } from "./core.js";

// The texts of the page's boxes and labels by control name (PageTexts on the page).
export interface Boxes {
  Text(name: string): string;
  SetText(name: string, text: string): void;
  Texts(names: readonly string[]): Texts;
  SetTexts(texts: Texts): void;
}

// The boxes each command reads.
export const kRunBoxes = ["Edit4", "Edit12", "Edit16", "Edit17"] as const;
export const kTestBoxes = ["Edit9", "Edit10"] as const;

export class Unit2 {
  Parameters: Parameters; // the calibration in use
  LastRun: RunState | null = null; // the values of the most recent Run

  constructor(
    private readonly core: Core,
    private readonly boxes: Boxes,
    private readonly separator: string,
    private readonly showFailure: (message: string) => void,
  ) {
    this.Parameters = core.Defaults();
  }

  // Each default is assigned and shown at once, in the calibration table's order; a pressure
  // bound's label repeats its box as soon as the box is shown.
  FormCreate(): void {
    for (const entry of this.core.CalibrationTable()) {
      this.Parameters[entry.name] = entry.defaultValue;
      this.boxes.SetText(entry.control, this.core.NumberText(entry.defaultValue, this.separator));
      if (entry.mirror !== null) this.boxes.SetText(entry.mirror, this.boxes.Text(entry.control));
    }
  }

  // "Run".
  BitBtn1Click(): void {
    const texts = this.boxes.Texts(kRunBoxes);
    const result = this.core.Run(texts, this.Parameters, this.separator, this.LastRun);
    this.boxes.SetTexts(result.texts);
    this.LastRun = result.run;
    if (result.message !== null) this.showFailure(result.message);
  }

  // "Tets": the air temperature for a test flux and height.
  BitBtn2Click(): void {
    const result = this.core.Test(this.boxes.Texts(kTestBoxes), this.Parameters, this.separator);
    this.boxes.SetTexts(result.texts);
    if (result.message !== null) this.showFailure(result.message);
  }

  // "Change": the calibration boxes into the model.
  BitBtn3Click(): void {
    const controls = this.core.CalibrationTable().map((entry) => entry.control);
    const result = this.core.Change(this.boxes.Texts(controls), this.Parameters, this.separator);
    this.boxes.SetTexts(result.texts);
    this.Parameters = result.parameters;
    if (result.message !== null) this.showFailure(result.message);
  }
}
