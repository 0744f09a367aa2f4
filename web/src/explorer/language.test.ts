// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { BeamDescription, CurveDescription } from "./descriptions.js";
import { UseLanguage } from "./language.js";
import type { Language } from "./catalog.js";
import type { CaseCharts } from "./protocol.js";

after(() => UseLanguage("en"));

const kCharts = (failure: string): CaseCharts => ({
  path: { x: new Float64Array(), z: new Float64Array() },
  profile: { z: new Float64Array(), T: new Float64Array(), n: new Float64Array() },
  curve: failure === ""
    ? { flux: Float64Array.from([0, 500, 1000]), critical: Float64Array.from([1.4e-7, 0.0045, 0.0061]), failure }
    : { flux: Float64Array.from([0, 500]), critical: Float64Array.from([NaN, NaN]), failure },
  values: { h: 0.005, JQ: 500, Teta: 0.002, criticalAngle: 0.0045, Ts: 500, Th: 477, wall: null, floor: false },
});
// caldeor-cli's columns, flux ... wall_height: a beam bent back, turning 4.36 mm high at 0.637 m.
const kFields = ["500", "0.005", "1", "0.002", "500", "477", "1", "1", "wall", "0.00567", "0.00566860718", "0",
  "0.00436203", "0.6371696", "", ""];

test("the charts' descriptions speak the page's language, in the desktop explorer's words and with its decimal comma", () => {
  const rows: [Language, string, string, string][] = [
    ["de",
      "Strahl: zur Wand zurückgebogen; Umkehrpunkt 4,36 mm bei 0,637 m; Grenzwinkel 5,67 mrad",
      "Grenzwinkel über dem Wärmestrom: 0,00014 mrad bei 0 W/m², steigend auf 6,1 mrad bei 1000 W/m²; " +
        "dieser Fall bei 500 W/m² und 2 mrad. Ein Klick oder die Pfeiltasten setzen den Wärmestrom.",
      "Grenzwinkel über dem Wärmestrom: keine Kurve; Gleitkommaüberlauf. Ein Klick oder die Pfeiltasten setzen den Wärmestrom."],
    ["fr",
      "Faisceau\u00a0: renvoyé vers le mur\u00a0; point de retour 4,36 mm à 0,637 m\u00a0; angle critique 5,67 mrad",
      "Angle critique selon le flux\u00a0: 0,00014 mrad à 0 W/m², montant à 6,1 mrad à 1000 W/m²\u00a0; " +
        "ce cas à 500 W/m² et 2 mrad. Un clic ou les flèches fixent le flux.",
      "Angle critique selon le flux\u00a0: aucune courbe\u00a0; Dépassement de capacité en virgule flottante. Un clic ou les flèches fixent le flux."],
    ["en",
      "Beam: bent back to the wall; turning point 4.36 mm at 0.637 m; critical angle 5.67 mrad",
      "Critical angle against the flux: 0.00014 mrad at 0 W/m² rising to 6.1 mrad at 1000 W/m²; this case at 500 W/m² and 2 mrad. " +
        "A click or the arrow keys set the flux.",
      "Critical angle against the flux: no curve; Floating point overflow. A click or the arrow keys set the flux."],
  ];
  for (const [language, beam, curve, noCurve] of rows) {
    UseLanguage(language);
    assert.equal(BeamDescription(kFields, kCharts("")), beam, language);
    assert.equal(CurveDescription(kCharts("")), curve, language);
    assert.equal(CurveDescription(kCharts("Floating point overflow")), noCurve, language);
  }
});
