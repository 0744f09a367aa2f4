// SPDX-License-Identifier: GPL-3.0-or-later
// The explorer in German and French on Qt's offscreen platform: a change of language reaches
// the menus, tabs, readouts and plots at once; numbers on screen take the language's decimal
// comma while set files keep the point; the study's messages and the steps to undo are shown in
// the language. That no text is cut or elided is language_layout_test.cpp's.
#include "explorer/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QValueAxis>
#include <QtTest>

#include "explorer/eye_view_dialog.h"
#include "explorer/failure_text.h"
#include "explorer/fit_dialog.h"
#include "explorer/plot_data_dialog.h"
#include "explorer/themed_chart_view.h"
#include "explorer_test_support.h"
#include "study/calibration_presets.h"

using namespace caldeor;
using namespace caldeor::explorer;

// Drives a real explorer window through its own controls, switches the language from the menu and
// compares what the widgets then say with literal German, French and English texts. Qt Test calls
// init before and cleanup after each test function and each data row, so window_ is opened anew
// for every row. A slot ending in _data fills a table, and the slot of the same name then runs
// once per row and fetches its columns by name. The tests of saved settings and saved sets also
// replace window_ halfway through, to see what a later window makes of what the earlier one
// stored.
class LanguageTest : public QObject, public ExplorerFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartTests(QStringLiteral("Caldeor Explorer language tests")); }
  void init() { OpenWindow(); }
  // A failed QCOMPARE or QVERIFY returns from the test at once, skipping any switch back to
  // English at its end; cleanup still runs then, so the next test does not depend on the last one
  // having passed.
  void cleanup() { CloseWindowInEnglish(); }

  void menuChangesTheLanguageAtOnce_data();
  void menuChangesTheLanguageAtOnce();
  void languageChoiceIsRemembered();
  void setSavedInGermanOpensInEnglish();
  void studyMessagesAreShownInTheLanguage_data();
  void studyMessagesAreShownInTheLanguage();
  void badSetIsRefusedInTheLanguage();
  void plotDataFollowsTheCaseInTheLanguage();
  void presetsAreNamedInTheLanguageAndTakenByTheirOwnName();
  void stepsToUndoAreNamedInTheLanguageShown_data();
  void stepsToUndoAreNamedInTheLanguageShown();

 private:
  // The name has to be that of a chart view that exists, as the result of Find is used at once.
  // The chart stays the view's own.
  QChart* Chart(const char* name) const { return Find<QChartView>(name)->chart(); }
};

// Every row has to stream its values in the order and with the types of the columns declared here;
// a plain literal goes into a QString column as UTF-8.
void LanguageTest::menuChangesTheLanguageAtOnce_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QStringList>("menus");
  QTest::addColumn<QStringList>("tabs");
  QTest::addColumn<QString>("tsCaption");  // the caption of the Th readout
  QTest::addColumn<QString>("wallOutcome");
  QTest::addColumn<QString>("profileTitle");
  QTest::addColumn<QString>("mapTitle");
  QTest::addColumn<QString>("beamDescription");  // how the beam plot's description starts
  QTest::addColumn<QChar>("decimal");
  QTest::addColumn<QStringList>("dialogs");  // the fit's, the plot data's, the eye view's
  // The ampersands mark the keyboard mnemonics. QAction::text() and tabText() return them with the
  // text, so a mnemonic moved to another letter fails the comparison too.
  QTest::newRow("German")
      << "de" << QStringList{"&Datei", "&Bearbeiten", "&Einstellungen", "Werk&zeuge", "&Hilfe"}
      << QStringList{"&Werte", "&Kalibrierung", "&Vergleich"} << "Luft am Strahl (Th)"
      << "Lichtstrahl trifft die Wand"
      << "Luft über dem Boden"
      << "Grenzwinkel über dem Wärmestrom"
      << "Strahl: zur Wand zurückgebogen; Umkehrpunkt " << QChar(',')
      << QStringList{"An Messungen anpassen", "Diagrammdaten", "Was das Auge sieht"};
  QTest::newRow("French") << "fr"
                          << QStringList{"&Fichier", "&Édition", "&Paramètres", "&Outils", "&Aide"}
                          << QStringList{"&Lectures", "É&talonnage", "&Comparaison"}
                          << "Air au faisceau (Th)"
                          << "Le faisceau lumineux atteint le mur"
                          << "Air au-dessus du sol"
                          << "Angle critique selon le flux"
                          << QStringLiteral(
                                 "Faisceau\u00a0: renvoyé vers le mur\u00a0; point de "
                                 "retour ")
                          << QChar(',')
                          << QStringList{"Ajuster aux mesures", "Données des diagrammes",
                                         "Ce que voit l'œil"};
}

// Records the window's texts in English, changes the language, then reads the same widgets again
// without reopening anything, and finally goes back to English. A text set only when its widget is
// made would keep its old words and fail here.
void LanguageTest::menuChangesTheLanguageAtOnce() {
  QFETCH(QString, code);
  QFETCH(QStringList, menus);
  QFETCH(QStringList, tabs);
  QFETCH(QString, tsCaption);
  QFETCH(QString, wallOutcome);
  QFETCH(QString, profileTitle);
  QFETCH(QString, mapTitle);
  QFETCH(QString, beamDescription);
  QFETCH(QChar, decimal);
  QFETCH(QStringList, dialogs);
  // Dialogs made before the change follow it too.
  QList<QDialog*> made{window_->ShowFitDialog(), window_->ShowPlotData(), window_->ShowEyeView()};
  // A case bent back to the wall: 500 W/m², 5 mm, the angle of 2 mrad.
  Type("flux", "500");
  Type("height", "0.005");
  Type("angle", "0.002");
  QCOMPARE(Readout("outcome"), QStringLiteral("Light Beam hits the wall"));
  // Taken after the case is typed and before the language changes: these are the texts that the
  // translated numbers are measured against.
  const QString english = Readout("ts");
  const QString englishHeight = Find<QDoubleSpinBox>("height")->text();
  QStringList englishMenus;
  for (QAction* menu : window_->menuBar()->actions()) englishMenus << menu->text();
  QCOMPARE(englishMenus, (QStringList{"&File", "&Edit", "&Settings", "Too&ls", "&Help"}));
  // Counted after the typing, which records steps of its own, so that any difference later can
  // only come from the change of language.
  const int steps = window_->UndoStack()->count();

  // The temporary QByteArray lives until the end of the whole statement, so the pointer from
  // constData() is valid during the call.
  ChooseLanguage(code.toLatin1().constData());
  QStringList shown;
  for (QAction* menu : window_->menuBar()->actions()) shown << menu->text();
  QCOMPARE(shown, menus);
  auto* sideTabs = Find<QTabWidget>("side_tabs");
  QStringList tabTexts;
  for (int i = 0; i < sideTabs->count(); ++i) tabTexts << sideTabs->tabText(i);
  QCOMPARE(tabTexts, tabs);
  // The caption is checked through the label's accessible name, so what a screen reader announces
  // has to be translated as well.
  QCOMPARE(Find<QLabel>("readout_th")->accessibleName(), tsCaption);
  QCOMPARE(Readout("outcome"), wallOutcome);
  QCOMPARE(Chart("beam_plot")->title(), wallOutcome);
  QCOMPARE(Chart("profile_plot")->title(), profileTitle);
  QCOMPARE(Chart("map_plot")->title(), mapTitle);
  const QString description = Find<QChartView>("beam_plot")->accessibleDescription();
  // Only the start is compared, up to where the table's text ends; the whole description is
  // printed on failure.
  QVERIFY2(description.startsWith(beamDescription), qPrintable(description));
  // The same digits, with the language's separator: "500.630172081455 K" -> "500,630172081455 K".
  QCOMPARE(Readout("ts"), QString(english).replace('.', decimal));
  // replace() changes its string in place, so it works on a copy of the const English text. Equal
  // results mean that the separator is the sole difference: no digit is rounded away and no group
  // separator added.
  QCOMPARE(Find<QDoubleSpinBox>("height")->text(), QString(englishHeight).replace('.', decimal));
  // The titles come in the order the dialogs were put into the list: fit, plot data, eye view. The
  // dialogs column keeps the same order.
  QStringList titles;
  for (QDialog* dialog : made) titles << dialog->windowTitle();
  QCOMPARE(titles, dialogs);
  // A language is a way of showing: nothing to undo.
  QCOMPARE(window_->UndoStack()->count(), steps);

  // The way back matters as well: the English texts have to return in widgets that have already
  // been translated once.
  ChooseLanguage("en");
  QStringList back;
  for (QAction* menu : window_->menuBar()->actions()) back << menu->text();
  QCOMPARE(back, englishMenus);
  QCOMPARE(Readout("outcome"), QStringLiteral("Light Beam hits the wall"));
  QCOMPARE(Chart("profile_plot")->title(), QStringLiteral("Air above the floor"));
}

void LanguageTest::languageChoiceIsRemembered() {
  ChooseLanguage("fr");
  // Read through a fresh QSettings object, so the choice has to be stored by the time
  // ChooseLanguage returns, not only when the window closes.
  QCOMPARE(QSettings().value("language").toString(), QStringLiteral("fr"));
  QCOMPARE(SavedLanguage(), Language::French);
  // The next window starts in it, with its entry checked.
  window_.reset();
  // Applied before the window is constructed, with no choice made in its menu, so the French menu
  // and the checked entry below can come only from the saved setting.
  ApplyLanguage(SavedLanguage());
  window_ = std::make_unique<ExplorerWindow>();
  QCOMPARE(window_->menuBar()->actions().first()->text(), QStringLiteral("&Fichier"));
  QVERIFY(window_->findChild<QAction*>("language_fr")->isChecked());
  QVERIFY(!window_->findChild<QAction*>("language_system")->isChecked());
  // Following the system is a choice of its own: it reads back as System, not as the language the
  // system happens to have.
  ChooseLanguage("system");
  QCOMPARE(SavedLanguage(), Language::System);
}

// Types a case with decimal commas, saves it, and opens the file in a new English window. The
// set's text has to be the same in both, while the readouts differ in their separator alone.
void LanguageTest::setSavedInGermanOpensInEnglish() {
  ChooseLanguage("de");
  // Typed as a German types: decimal commas in the boxes.
  Type("flux", "500");
  Type("height", "0,007");
  Type("angle", "0,00315");
  TypeParameter("hAa", "2,5");
  // The typed "2,5" has to arrive as 2.5 and "0,007" as 0.007; a comma skipped as a group
  // separator would give 25 and 7 instead.
  QCOMPARE(window_->Parameters().hAa, 2.5);
  QCOMPARE(window_->Study()->conditions.h, 0.007);
  const std::string german = window_->SetText();
  const QString path = files_.filePath("german.caldeor");
  QString error;
  QVERIFY2(window_->SaveSet(path, &error), qPrintable(error));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  // The line break belongs to the check: it pins the end of the number, so 0.007 written with
  // stray further digits would fail.
  QVERIFY2(text.contains("height = 0.007\n"), qPrintable(text));
  QVERIFY2(text.contains("angle = 0.00315\n"), qPrintable(text));
  QVERIFY2(text.contains("hAa = 2.5"), qPrintable(text));
  // A digit, a comma and a digit anywhere in the file would be a decimal comma, so this also
  // covers the values not named above.
  QVERIFY2(!text.contains(QRegularExpression("\\d,\\d")), qPrintable(text));
  const QString germanTurning = Readout("turning_height");

  ChooseLanguage("en");
  window_.reset();
  // Cleared once the old window is gone, so nothing stored up to then can hand the German case to
  // the next window.
  QSettings().clear();
  window_ = std::make_unique<ExplorerWindow>();
  // Shows that the new window starts with another set; without this, the equality after OpenSet
  // could hold even if the file had not been read.
  QVERIFY(window_->SetText() != german);
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  QCOMPARE(window_->SetText(), german);
  QCOMPARE(window_->Parameters().hAa, 2.5);
  QCOMPARE(Readout("turning_height"), QString(germanTurning).replace(',', '.'));
}

// Each row pairs a message in the study's English with the text to be shown. The variable parts,
// such as line numbers, names and quoted input, have to come through unchanged inside the
// translated sentence.
void LanguageTest::studyMessagesAreShownInTheLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("message");  // as the study writes it
  QTest::addColumn<QString>("shown");
  const QChar nbsp(0x00a0);
  QTest::newRow("German: a measurement's line, nested")
      << "de"
      << "line 4, flux: 'hot' is not a valid floating point value"
      << "Zeile 4, flux: „hot“ ist keine gültige Gleitkommazahl";
  // arg() replaces every %1 at once, so the single no-break space lands before the colon and
  // inside both guillemets.
  QTest::newRow("French: a measurement's line, nested")
      << "fr"
      << "line 4, flux: 'hot' is not a valid floating point value"
      << QStringLiteral(
             "ligne 4, flux%1: «%1hot%1» n'est pas une valeur à virgule flottante "
             "valide")
             .arg(nbsp);
  // This message ends in a full stop, unlike the nested ones above, and the translation has to
  // keep it.
  QTest::newRow("German: a set's line, its name and the reason")
      << "de"
      << "line 2: h: 'x' is not a valid floating point value."
      << "Zeile 2: h: „x“ ist keine gültige Gleitkommazahl.";
  QTest::newRow("German: an unknown name") << "de"
                                           << "line 3: unknown name 'colour'"
                                           << "Zeile 3: unbekannter Name „colour“";
  QTest::newRow("French: set twice")
      << "fr"
      << "line 5: 'JQ' is already set on line 1"
      << QStringLiteral("ligne 5%1: «%1JQ%1» est déjà fixé à la ligne 1").arg(nbsp);
  QTest::newRow("German: the arithmetic's own") << "de"
                                                << "Floating point overflow."
                                                << "Gleitkommaüberlauf.";
  // A quoted "%2" is the user's text: it stays as typed.
  QTest::newRow("German: a quote that looks like an argument")
      << "de"
      << "'%2 %1' is not a valid floating point value"
      << "„%2 %1“ ist keine gültige Gleitkommazahl";
  // An unknown message is passed on as it is, so the user still gets the reason rather than an
  // empty text.
  QTest::newRow("German: a message no pattern knows stays English") << "de"
                                                                    << "the moon is not a floor"
                                                                    << "the moon is not a floor";
  QTest::newRow("English: the study's own words")
      << "en"
      << "line 4, flux: 'hot' is not a valid floating point value"
      << "line 4, flux: 'hot' is not a valid floating point value";
}

void LanguageTest::studyMessagesAreShownInTheLanguage() {
  QFETCH(QString, code);
  QFETCH(QString, message);
  QFETCH(QString, shown);
  ChooseLanguage(code.toLatin1().constData());
  // The language is not an argument: StudyMessageText goes by the one in force when it is called,
  // which is why it is chosen first.
  QCOMPARE(StudyMessageText(message), shown);
}

void LanguageTest::badSetIsRefusedInTheLanguage() {
  ChooseLanguage("de");
  const QString path = files_.filePath("bad.caldeor");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("flux = 500\nheight = warm\n");
  // Closing writes out the buffered text; before that, LoadSet could find the file empty.
  file.close();
  QString error;
  QVERIFY(!window_->LoadSet(path, &error));
  // The message starts with the bare file name, without its folder, followed by the translated
  // reason.
  QCOMPARE(error,
           QStringLiteral("bad.caldeor: Zeile 2: height: „warm“ ist keine gültige Gleitkommazahl"));
}

// Tools > Plot data: each plot's points as a table, in the language's numbers, kept up with
// the case while it is shown.
void LanguageTest::plotDataFollowsTheCaseInTheLanguage() {
  ChooseLanguage("de");
  Type("flux", "500");
  Type("height", "0,005");
  Type("angle", "0,002");
  PlotDataDialog* data = window_->ShowPlotData();
  QCoreApplication::processEvents();
  auto* table = data->findChild<QTableView*>("beam_plot_data");
  QVERIFY(table);
  // The model is fetched once and used again after the height changes, so it has to be updated in
  // place, not exchanged for a new one.
  QAbstractItemModel* model = table->model();
  QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Abstand (m)"));
  // The columns differ in unit: distance is in metres and height in millimetres, so a typed height
  // of 0,005 m appears as 5 in the first row.
  QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Höhe (mm)"));
  QVERIFY(model->rowCount() > 10);
  // The beam leaves its source at 0 m and 5 mm.
  QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("0"));
  QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("5"));
  // Further along, fractions of a metre with the decimal comma.
  const QString along = model->index(1, 0).data().toString();
  QVERIFY2(along.startsWith(QStringLiteral("0,")), qPrintable(along));
  Type("height", "0,008");
  // 0,008 m is 8 mm. The dialog has stayed open and nothing was refreshed by hand.
  QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("8"));
  QCOMPARE(table->accessibleDescription(), Find<QChartView>("beam_plot")->accessibleDescription());
  // Equality with the plot's description would also hold if both were still English, so the German
  // start is checked separately.
  QVERIFY(table->accessibleDescription().startsWith(QStringLiteral("Strahl: ")));
  QCOMPARE(table->accessibleName(), QStringLiteral("Strahl-Diagramm als Tabelle"));
}

void LanguageTest::presetsAreNamedInTheLanguageAndTakenByTheirOwnName() {
  ChooseLanguage("fr");
  auto* presets = Find<QComboBox>("physics_preset");
  QVERIFY(presets);
  // The item's data holds the preset's English name in every language, while its text is
  // translated. Looking it up by data gives the right row whatever is shown, or -1 if there is
  // none.
  const int dry = presets->findData(QStringLiteral("Dry air, 633 nm"));
  QVERIFY(dry >= 0);
  QCOMPARE(presets->itemText(dry), QStringLiteral("Air sec, 633 nm"));
  presets->setCurrentIndex(dry);
  QTest::mouseClick(Find<QAbstractButton>("apply_physics_preset"), Qt::LeftButton);
  // Found by its English name although the window is in French; the expected value comes from the
  // preset itself, not from a number repeated here.
  const CalibrationPreset* preset = FindPreset("Dry air, 633 nm");
  QVERIFY(preset);
  QCOMPARE(window_->Parameters().a, preset->parameters.at("a"));
  QCOMPARE(window_->Parameters().b, 0.0);
}

// The steps column follows the stack's indexes, 0 being the oldest. The undo and redo texts are a
// translated word followed by a translated step, so the preset's text appears again in redo.
void LanguageTest::stepsToUndoAreNamedInTheLanguageShown_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QStringList>("steps");  // oldest first: a value, a file, a preset
  QTest::addColumn<QString>("undo");       // Edit > Undo, with the preset undone
  QTest::addColumn<QString>("redo");
  QTest::addColumn<QString>("eyeStep");   // the eye view's own step
  QTest::addColumn<QString>("newStep");   // one recorded after the change
  QTest::addColumn<QString>("bareUndo");  // Edit > Undo with nothing to undo
  const QChar nbsp(0x00a0);
  QTest::newRow("German") << "de"
                          << QStringList{"flux ändern", "steps.caldeor öffnen",
                                         "Vorgabe „Trockene Luft, 633 nm“"}
                          << "Rückgängig: steps.caldeor öffnen"
                          << "Wiederherstellen: Vorgabe „Trockene Luft, 633 nm“"
                          << "Den Blick des Auges ändern"
                          << "height ändern"
                          << "Rückgängig";
  QTest::newRow("French")
      << "fr"
      << QStringList{"Modifier flux", "Ouvrir steps.caldeor",
                     QStringLiteral("Préréglage «%1Air sec, 633 nm%1»").arg(nbsp)}
      << QStringLiteral("Annuler%1: Ouvrir steps.caldeor").arg(nbsp)
      << QStringLiteral("Rétablir%1: Préréglage «%1Air sec, 633 nm%1»").arg(nbsp)
      << "Modifier la vue de l'œil"
      << "Modifier height"
      << "Annuler";
}

// Steps recorded in English, then the language changed: Edit > Undo and Redo and every step
// below them speak the new language, and English again after it.
void LanguageTest::stepsToUndoAreNamedInTheLanguageShown() {
  QFETCH(QString, code);
  QFETCH(QStringList, steps);
  QFETCH(QString, undo);
  QFETCH(QString, redo);
  QFETCH(QString, eyeStep);
  QFETCH(QString, newStep);
  QFETCH(QString, bareUndo);
  Type("flux", "750");
  const QString path = files_.filePath("steps.caldeor");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Both values differ from those typed before and after: flux goes from 750 to 100, and height
  // from 0.01 to 0.02 later, so each typing is a real change that records a step.
  file.write("flux = 100\nheight = 0.01\n");
  file.close();
  QString error;
  QVERIFY2(window_->OpenSet(path, &error), qPrintable(error));
  QVERIFY2(window_->ApplyCalibrationPreset("Dry air, 633 nm", &error), qPrintable(error));
  QUndoStack* stack = window_->UndoStack();
  // Leaves three steps on the stack with the last one undone, so that Undo names the opened file
  // and Redo the preset, and both texts can be checked together.
  stack->undo();
  EyeViewDialog* eye = window_->ShowEyeView();
  Find<QDoubleSpinBox>("view_from")->setValue(0.004);
  // The eye view keeps an undo stack of its own as a child of the dialog. Its step must not turn
  // up in the window's stack, whose list below still has three entries.
  auto* eyeSteps = eye->findChild<QUndoStack*>();
  QVERIFY(eyeSteps);
  QCOMPARE(eyeSteps->undoText(), QStringLiteral("Change the eye's view"));

  // Found by position, since the texts are what changes: Edit is the second menu, and Undo and
  // Redo are its first two entries. Moving them in the menu means changing these indexes.
  QMenu* edit = window_->menuBar()->actions().at(1)->menu();
  QAction* undoAction = edit->actions().at(0);
  QAction* redoAction = edit->actions().at(1);
  // count() includes the undone steps, so the preset's name is listed even while it waits to be
  // redone.
  const auto names = [stack] {
    QStringList shown;
    for (int i = 0; i < stack->count(); ++i) shown << stack->text(i);
    return shown;
  };
  const QStringList english{"Change flux", "Open steps.caldeor", "Preset Dry air, 633 nm"};
  QCOMPARE(names(), english);
  QCOMPARE(undoAction->text(), QStringLiteral("Undo Open steps.caldeor"));
  QCOMPARE(redoAction->text(), QStringLiteral("Redo Preset Dry air, 633 nm"));

  ChooseLanguage(code.toLatin1().constData());
  // These are the steps recorded in English, not new ones, so each has to form its name from the
  // language in force instead of keeping the words it was recorded with.
  QCOMPARE(names(), steps);
  QCOMPARE(undoAction->text(), undo);
  QCOMPARE(redoAction->text(), redo);
  QCOMPARE(eyeSteps->undoText(), eyeStep);
  // Redone, a step keeps its new name; one recorded now is named in the language too.
  stack->redo();
  // After the redo all three steps are done, so the stack's undo text is that of index 2, the
  // preset.
  QCOMPARE(stack->undoText(), steps.at(2));
  // Undone once more, so that the next typing takes the preset's place.
  stack->undo();
  QCOMPARE(redoAction->text(), redo);
  // The locale writes the number as the box expects it, "0,02" in German and French. Recording a
  // step drops the undone ones after it, so the preset leaves the stack and the count stays at
  // three.
  Type("height", window_->locale().toString(0.02));
  QCOMPARE(stack->undoText(), newStep);

  ChooseLanguage("en");
  // The last step was recorded in the other language and still has to read as English now; the
  // preset is gone for good.
  QCOMPARE(names(), (QStringList{"Change flux", "Open steps.caldeor", "Change height"}));
  QCOMPARE(undoAction->text(), QStringLiteral("Undo Change height"));
  QCOMPARE(eyeSteps->undoText(), QStringLiteral("Change the eye's view"));
  // With nothing left to undo, the bare word.
  while (stack->canUndo()) stack->undo();
  QCOMPARE(undoAction->text(), QStringLiteral("Undo"));
  // With the stack empty no step's name changes, so the action has to take up the new language by
  // itself.
  ChooseLanguage(code.toLatin1().constData());
  QCOMPARE(undoAction->text(), bareUndo);
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc file is included after it because the Q_OBJECT class is declared in this source file, not
// in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
