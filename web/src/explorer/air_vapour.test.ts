// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import { AirConditions } from "./air_vapour.js";

test("the vapour box becomes the humidity, or the dew or frost point instead", () => {
  const rows: [string, Record<string, number>, "humidity" | "dew-point" | "frost-point", Record<string, number>][] = [
    ["half humidity", { temperature: 20, vapour: 50 }, "humidity", { temperature: 20, humidity: 0.5 }],
    // 100 % is saturated air, 1 to the study; a humidity above it is the study's to refuse.
    ["saturated", { vapour: 100 }, "humidity", { humidity: 1 }],
    ["above saturation, passed on", { vapour: 150 }, "humidity", { humidity: 1.5 }],
    ["a dew point", { temperature: 20, vapour: 10 }, "dew-point", { temperature: 20, humidity: 0, dewPoint: 10 }],
    ["a frost point below zero", { temperature: -10, vapour: -15 }, "frost-point", { temperature: -10, humidity: 0, frostPoint: -15 }],
    ["a dew point of 0 °C is a value, not none", { vapour: 0 }, "dew-point", { humidity: 0, dewPoint: 0 }],
    ["no vapour box: dry air", { temperature: 20 }, "dew-point", { temperature: 20, humidity: 0 }],
  ];
  for (const [name, boxes, vapour, air] of rows) assert.deepEqual(AirConditions(boxes, vapour), air, name);
});
