// SPDX-License-Identifier: GPL-3.0-or-later
import assert from "node:assert/strict";
import { test } from "node:test";
import en from "./messages/en.json" with { type: "json" };
import de from "./messages/de.json" with { type: "json" };
import fr from "./messages/fr.json" with { type: "json" };
import { type Catalog, type Language, Format, LanguageOf, Placeholders, ShownNumber, TypedNumber } from "./catalog.js";
import { StudyText } from "./study_text.js";

const kTranslations: [Language, Catalog][] = [["de", de], ["fr", fr]];

test("every English message has a German and a French one with the same placeholders", () => {
  for (const [language, catalog] of kTranslations) {
    assert.deepEqual(Object.keys(catalog).sort(), Object.keys(en as Catalog).sort(), `${language}: the same keys`);
    for (const [key, message] of Object.entries(en as Catalog)) {
      const translated = catalog[key]!;
      const forms = typeof translated === "string" ? [translated] : Object.values(translated);
      assert.ok(forms.length > 0 && forms.every((form) => form !== undefined && form.trim() !== ""), `${language} ${key} is empty`);
      assert.deepEqual(Placeholders(translated), Placeholders(message), `${language} ${key}`);
      // A plural message has a form for every category the language's rules choose.
      if (typeof message !== "string") {
        assert.equal(typeof translated, "object", `${language} ${key} has plural forms`);
        const categories = new Intl.PluralRules(language).resolvedOptions().pluralCategories;
        for (const category of categories) assert.ok(category in (translated as object), `${language} ${key}: ${category}`);
      }
    }
  }
});

test("a plural form follows the language's rules", () => {
  // CLDR: English and German take "one" for 1 only; French for 0 and 1 too, and "many" for a
  // million.
  const rows: [Language, Catalog, number, string][] = [
    ["en", en as Catalog, 0, "0 iterations"],
    ["en", en as Catalog, 1, "1 iteration"],
    ["en", en as Catalog, 2, "2 iterations"],
    ["de", de, 0, "0 Iterationen"],
    ["de", de, 1, "1 Iteration"],
    ["de", de, 5, "5 Iterationen"],
    ["fr", fr, 0, "0 itération"],
    ["fr", fr, 1, "1 itération"],
    ["fr", fr, 2, "2 itérations"],
    ["fr", fr, 1000000, "1000000 itérations"],
  ];
  for (const [language, catalog, count, text] of rows) {
    assert.equal(Format(catalog, en as Catalog, language, "fit.iterationCount", { count }), text, `${language} ${count}`);
  }
});

test("numbers are shown with the language's separator and typed back in the point", () => {
  const rows: [string, Language, string][] = [
    ["0.005", "en", "0.005"],
    ["0.005", "de", "0,005"],
    ["500.634586040728", "fr", "500,634586040728"],
    ["-1.25E-5", "de", "-1,25E-5"],
    ["1e-05", "fr", "1e-05"],
    ["420", "de", "420"],
    ["wall", "de", "wall"],
    ["", "fr", ""],
    ["1.2.3", "de", "1.2.3"],
  ];
  for (const [text, language, shown] of rows) {
    assert.equal(ShownNumber(text, language), shown, `${text} in ${language}`);
    if (shown !== text || language !== "en") assert.equal(TypedNumber(shown, language), text.replaceAll(",", "."), `${shown} typed in ${language}`);
  }
  // In English a comma is no separator: the study rejects "0,005" with its own message.
  assert.equal(TypedNumber("0,005", "en"), "0,005");
});

test("the first of the browser's languages the explorer speaks is chosen", () => {
  const rows: [string[], Language][] = [
    [["de-DE", "en-US"], "de"],
    [["fr-CA"], "fr"],
    [["es-ES", "fr-FR", "de"], "fr"],
    [["pt-BR", "ja"], "en"],
    [[], "en"],
    [["DE_at"], "de"],
  ];
  for (const [languages, language] of rows) assert.equal(LanguageOf(languages), language, languages.join(","));
});

test("the study's messages are shown in the language, nested messages too", () => {
  // The desktop explorer's German and French wording of the same messages.
  const rows: [Language, Catalog, string, string][] = [
    ["de", de, "line 4, flux: 'hot' is not a valid floating point value", "Zeile 4, flux: „hot“ ist keine gültige Gleitkommazahl"],
    ["fr", fr, "line 4, flux: 'hot' is not a valid floating point value", "ligne 4, flux\u00a0: «\u00a0hot\u00a0» n'est pas une valeur à virgule flottante valide"],
    ["de", de, "line 2: unknown name 'T1'", "Zeile 2: unbekannter Name „T1“"],
    ["de", de, "'alpha' is already set on line 1", "„alpha“ ist schon in Zeile 1 gesetzt"],
    ["fr", fr, "the wall distance must be 0 m or more", "la distance du mur doit être de 0 m ou plus"],
    ["de", de, "angle: Floating point overflow", "angle: Gleitkommaüberlauf"],
    ["de", de, "something the table does not know", "something the table does not know"],
    // The fit's words, as the study writes them (study/fit.cpp).
    ["de", de, "converged: a further step would lower chi^2 by less than 1E-10", "konvergiert: ein weiterer Schritt würde chi^2 um weniger als 1E-10 senken"],
    ["fr", fr, "not converged within the limit of iterations", "non convergé dans la limite des itérations"],
    ["de", de, "not converged: iteration is not making progress towards solution", "nicht konvergiert: iteration is not making progress towards solution"],
    ["fr", fr, "alpha, a are not determined separately: their columns of the Jacobian are collinear, so the measurements fix only a combination of them",
      "alpha, a ne sont pas déterminés séparément\u00a0: leurs colonnes de la jacobienne sont colinéaires, les mesures n'en fixent donc qu'une combinaison"],
    // The link's refusals, composed by the page.
    ["de", de, "The link was refused: the link gives 'flux' twice", "Der Link wurde abgelehnt: der Link gibt „flux“ zweimal an"],
    ["en", en as Catalog, "line 4, flux: 'hot' is not a valid floating point value", "line 4, flux: 'hot' is not a valid floating point value"],
  ];
  for (const [language, catalog, message, text] of rows) {
    const t = (key: string, params: Record<string, string | number>) => Format(catalog, en as Catalog, language, key, params);
    assert.equal(StudyText(message, t), text, `${language}: ${message}`);
  }
});
