// SPDX-License-Identifier: GPL-3.0-or-later
// The study's messages (and the worker's and the link's, which come as English text too) as the
// page shows them: one table of their English patterns, each with its message in the catalogs;
// a pattern's groups fill the message's placeholders in order. A group named `nested` holds a
// message of its own, translated in turn. A message no pattern knows is shown as it came.
//   StudyText("line 4, flux: 'hot' is not a valid floating point value", t)
//     -> "Zeile 4, flux: „hot“ ist keine gültige Gleitkommazahl" in German
import type { Params } from "./catalog.js";

interface Known {
  pattern: RegExp;
  key: string;
  names: string[]; // the placeholders, one for each group
  nested?: string;
}

const kKnown: Known[] = [
  // A file's name and what is wrong with it: the name may hold any character.
  { pattern: /^(.*): the file is larger than (\d+) bytes, which no target picture is$/s, key: "eye.pictureTooLarge", names: ["file", "bytes"] },
  { pattern: /^(.*): not a PNG picture$/s, key: "eye.notPng", names: ["file"] },
  { pattern: /^(.*): the picture is (\d+) x (\d+) pixels; a target takes at most (\d+) a side and (\d+) in all$/s, key: "eye.pictureTooBig", names: ["file", "width", "height", "side", "pixels"] },
  { pattern: /^(.*): the PNG picture cannot be read$/s, key: "eye.pngUnreadable", names: ["file"] },
  { pattern: /^line (\d+), ([^:' ]+): (.*)$/s, key: "study.lineName", names: ["line", "name", "message"], nested: "message" },
  { pattern: /^line (\d+): (.*)$/s, key: "study.line", names: ["line", "message"], nested: "message" },
  { pattern: /^The link was refused: (.*)$/s, key: "link.refused", names: ["message"], nested: "message" },
  { pattern: /^Top row's angle: (.*)$/s, key: "eye.topRowFailed", names: ["message"], nested: "message" },
  { pattern: /^Bottom row's angle: (.*)$/s, key: "eye.bottomRowFailed", names: ["message"], nested: "message" },
  { pattern: /^Picture's width: (.*)$/s, key: "eye.columnsFailed", names: ["message"], nested: "message" },
  { pattern: /^Picture's height: (.*)$/s, key: "eye.rowsFailed", names: ["message"], nested: "message" },
  { pattern: /^Target height: (.*)$/s, key: "eye.targetHeightFailed", names: ["message"], nested: "message" },
  { pattern: /^Stripe: (.*)$/s, key: "eye.stripeFailed", names: ["message"], nested: "message" },
  { pattern: /^dew point: (.*)$/s, key: "air.dewPointFailed", names: ["message"], nested: "message" },
  { pattern: /^frost point: (.*)$/s, key: "air.frostPointFailed", names: ["message"], nested: "message" },
  { pattern: /^'(.*)' is not a whole number of pixels, 2 \.\.\. (\d+)$/s, key: "eye.notSide", names: ["text", "most"] },
  { pattern: /^Open or drop a picture for the target\.$/, key: "eye.noTarget", names: [] },
  { pattern: /^kept case (\d+): (.*)$/s, key: "state.keptCase", names: ["number", "message"], nested: "message" },
  { pattern: /^the core did not load: (.*)$/s, key: "study.coreFailed", names: ["message"] },
  { pattern: /^converged: a further step would lower chi\^2 by less than (\S+) of its value per degree of freedom$/, key: "fit.reason.convergedPerDof", names: ["bound"] },
  { pattern: /^converged: a further step would lower chi\^2 by less than (\S+)$/, key: "fit.reason.converged", names: ["bound"] },
  { pattern: /^converged: no step lowers chi\^2 any further, and a further step would lower it by less than (\S+)$/, key: "fit.reason.convergedNoStep", names: ["bound"] },
  { pattern: /^converged to the model's resolution: what a further step might gain is below the study's own resolution of its values$/, key: "fit.reason.resolution", names: [] },
  { pattern: /^converged to the model's resolution: no step lowers chi\^2 any further, and what a further step might gain is below the study's own resolution of its values$/, key: "fit.reason.resolutionNoStep", names: [] },
  { pattern: /^not converged within the limit of iterations$/, key: "fit.reason.limit", names: [] },
  { pattern: /^not converged: no step lowers chi\^2, though the linearised model says it could fall by (\S+)$/, key: "fit.reason.noProgress", names: ["decrease"] },
  { pattern: /^not converged: (.*)$/s, key: "fit.reason.notConverged", names: ["message"] },
  { pattern: /^the measurements do not determine every free parameter at the start values$/, key: "fit.reason.undeterminedStart", names: [] },
  { pattern: /^the measurements do not determine every free parameter at the values reached$/, key: "fit.reason.undeterminedReached", names: [] },
  { pattern: /^(.*) is not determined: the measurements do not depend on it \(its column of the Jacobian is zero\)$/s, key: "fit.noInfluence", names: ["name"] },
  { pattern: /^(.*) is not determined: its column of the Jacobian depends on the others$/s, key: "fit.dependent", names: ["name"] },
  { pattern: /^(.*) are not determined separately: their columns of the Jacobian are collinear, so the measurements fix only a combination of them$/s, key: "fit.collinear", names: ["names"] },
  { pattern: /^([A-Za-z][A-Za-z0-9_]*): (.*)$/s, key: "study.named", names: ["name", "message"], nested: "message" },
  { pattern: /^'(.*)' is not a valid floating point value$/s, key: "study.notNumber", names: ["text"] },
  { pattern: /^'(.*)' is a range; one case takes one value$/s, key: "study.range", names: ["text"] },
  { pattern: /^'(.*)' is not a range START:STOP:STEP of three numbers$/s, key: "study.notRange", names: ["text"] },
  { pattern: /^expected name = value, found '(.*)'$/s, key: "study.expectedPair", names: ["text"] },
  { pattern: /^no name before '='$/s, key: "study.noName", names: [] },
  { pattern: /^unknown name '(.*)'$/s, key: "study.unknownName", names: ["name"] },
  { pattern: /^'(.*)' is already set on line (\d+)$/s, key: "study.setTwice", names: ["name", "line"] },
  { pattern: /^Floating point overflow$/, key: "study.overflow", names: [] },
  { pattern: /^Floating point division by zero$/, key: "study.divisionByZero", names: [] },
  { pattern: /^Invalid floating point operation$/, key: "study.invalidOperation", names: [] },
  { pattern: /^'(.*)' has more digits than its box can hold$/s, key: "study.tooManyDigits", names: ["text"] },
  { pattern: /^the wall distance must be 0 m or more$/, key: "study.wallNegative", names: [] },
  { pattern: /^A box holds a rejected value\.$/, key: "study.boxRejected", names: [] },
  { pattern: /^Set a wall to see a picture on it\.$/, key: "eye.noWall", names: [] },
  { pattern: /^the link's state is (\d+) characters long, more than (\d+)$/, key: "link.tooLong", names: ["length", "most"] },
  { pattern: /^'(.*)' in the link is not name=value$/s, key: "link.notPair", names: ["text"] },
  { pattern: /^the link's value of '(.*)' is not a text$/s, key: "link.notText", names: ["name"] },
  { pattern: /^the link names no input or parameter '(.*)'$/s, key: "link.unknownName", names: ["name"] },
  { pattern: /^the link gives '(.*)' twice$/s, key: "link.twice", names: ["name"] },
  { pattern: /^the link's (\w+) '(.*)' is no number a box can hold$/s, key: "link.notNumber", names: ["name", "text"] },
];

export function StudyText(message: string, translate: (key: string, params: Params) => string, depth = 0): string {
  if (message === "") return message;
  for (const known of kKnown) {
    const match = known.pattern.exec(message);
    if (match === null) continue;
    const params: Params = {};
    known.names.forEach((name, i) => {
      const part = match[i + 1] ?? "";
      // Nested messages go a few levels deep at most: "line 4, flux: ...".
      params[name] = name === known.nested && depth < 4 ? StudyText(part, translate, depth + 1) : part;
    });
    return translate(known.key, params);
  }
  return message;
}
