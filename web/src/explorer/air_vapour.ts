// SPDX-License-Identifier: GPL-3.0-or-later
// The air helper's boxes as caldeor-cli calibrate refractivity takes its options: the vapour
// box is the relative humidity in percent (--humidity, given to the study as 0 ... 1), or
// instead the dew point or the frost point in °C (--dew-point, --frost-point), with no humidity.
//   AirConditions({temperature: 20, vapour: 50}, "humidity") -> {temperature: 20, humidity: 0.5}
import type { Vapour } from "./protocol.js";

export function AirConditions(boxes: Record<string, number>, vapour: Vapour): Record<string, number> {
  const { vapour: given, ...air } = boxes;
  if (given === undefined) return { ...air, humidity: 0 };
  if (vapour === "dew-point") return { ...air, humidity: 0, dewPoint: given };
  if (vapour === "frost-point") return { ...air, humidity: 0, frostPoint: given };
  return { ...air, humidity: given / 100 };
}
