<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Caldeor Explorer %1&lt;/h3&gt;&lt;p&gt;The beam, the air above a heated floor and where the beam flips.&lt;/p&gt;&lt;p&gt;Copyright © the Caldeor developers.&lt;br&gt;Caldeor is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). There is NO WARRANTY, to the extent permitted by law.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Caldeor Explorer %1&lt;/h3&gt;&lt;p&gt;Der Strahl, die Luft über einem beheizten Boden und wo der Strahl kippt.&lt;/p&gt;&lt;p&gt;Copyright © die Caldeor-Entwickler.&lt;br&gt;Caldeor ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Caldeor Explorer</source>
        <translation>Über Caldeor Explorer</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::AirHelpersDialog</name>
    <message>
        <source>Calibrations from the physics of air</source>
        <translation>Kalibrierungen aus der Physik der Luft</translation>
    </message>
    <message>
        <source>Refractivity: a, with b = 0</source>
        <translation>Brechzahl: a, mit b = 0</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Modified Edlén</source>
        <translation>Modifizierte Edlén-Gleichung</translation>
    </message>
    <message>
        <source>Vacuum wavelength</source>
        <translation>Vakuumwellenlänge</translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Apply a and b</source>
        <translation>a und b übernehmen</translation>
    </message>
    <message>
        <source>Heat transfer: T0 and alpha</source>
        <translation>Wärmeübergang: T0 und alpha</translation>
    </message>
    <message>
        <source>Floor length</source>
        <translation>Bodenlänge</translation>
    </message>
    <message>
        <source>Floor width</source>
        <translation>Bodenbreite</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>Far air and surroundings</source>
        <translation>Ferne Luft und Umgebung</translation>
    </message>
    <message>
        <source>Heat flux of interest</source>
        <translation>Betrachteter Wärmestrom</translation>
    </message>
    <message>
        <source>Apply T0 and alpha</source>
        <translation>T0 und alpha übernehmen</translation>
    </message>
    <message>
        <source>By dew or frost point</source>
        <translation>Über den Tau- oder Reifpunkt</translation>
    </message>
    <message>
        <source>Where the vapour saturates: over water from 0 °C (the dew point), over ice below (the frost point)</source>
        <translation>Wo der Dampf sättigt: über Wasser ab 0 °C (der Taupunkt), darunter über Eis (der Reifpunkt)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::BeamChart</name>
    <message>
        <source>Beam from its source</source>
        <translation>Strahl ab seiner Quelle</translation>
    </message>
    <message>
        <source>Beam plot</source>
        <translation>Strahl-Diagramm</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Straight in uniform air</source>
        <translation>Gerade in gleichförmiger Luft</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Umkehrpunkt</translation>
    </message>
    <message>
        <source>distance (m)</source>
        <translation>Abstand (m)</translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; turning point %1 mm at %2 m; critical angle %3 mrad</source>
        <translation>Strahl: zur Wand zurückgebogen; Umkehrpunkt %1 mm bei %2 m; Grenzwinkel %3 mrad</translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; critical angle %1 mrad</source>
        <translation>Strahl: zur Wand zurückgebogen; Grenzwinkel %1 mrad</translation>
    </message>
    <message>
        <source>Beam: reaches the floor at %1 m; critical angle %2 mrad</source>
        <translation>Strahl: erreicht den Boden bei %1 m; Grenzwinkel %2 mrad</translation>
    </message>
    <message>
        <source>Beam: reaches the floor; critical angle %1 mrad</source>
        <translation>Strahl: erreicht den Boden; Grenzwinkel %1 mrad</translation>
    </message>
    <message>
        <source>%1; meets the wall at %2 m at the height %3 mm</source>
        <translation>%1; trifft die Wand bei %2 m in der Höhe %3 mm</translation>
    </message>
    <message>
        <source>Beam: no case; %1</source>
        <translation>Strahl: kein Fall; %1</translation>
    </message>
    <message>
        <source>Eye&apos;s rays to the floor</source>
        <translation>Strahlen des Auges zum Boden</translation>
    </message>
    <message>
        <source>Eye&apos;s rays to the wall</source>
        <translation>Strahlen des Auges zur Wand</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::CalibrationPanel</name>
    <message>
        <source>air temperature far above the floor</source>
        <translation>Lufttemperatur weit über dem Boden</translation>
    </message>
    <message>
        <source>heat-transfer coefficient between floor and air</source>
        <translation>Wärmeübergangskoeffizient zwischen Boden und Luft</translation>
    </message>
    <message>
        <source>decay height of the first profile term</source>
        <translation>Abklinghöhe des ersten Profilterms</translation>
    </message>
    <message>
        <source>amplitude of the first profile term</source>
        <translation>Amplitude des ersten Profilterms</translation>
    </message>
    <message>
        <source>decay height of the second profile term</source>
        <translation>Abklinghöhe des zweiten Profilterms</translation>
    </message>
    <message>
        <source>amplitude of the second profile term</source>
        <translation>Amplitude des zweiten Profilterms</translation>
    </message>
    <message>
        <source>linear pressure coefficient of the air&apos;s refractivity</source>
        <translation>linearer Druckkoeffizient der Brechzahl der Luft</translation>
    </message>
    <message>
        <source>quadratic pressure coefficient of the air&apos;s refractivity</source>
        <translation>quadratischer Druckkoeffizient der Brechzahl der Luft</translation>
    </message>
    <message>
        <source>lowest pressure a computation accepts</source>
        <translation>kleinster Druck, den eine Rechnung annimmt</translation>
    </message>
    <message>
        <source>highest pressure a computation accepts</source>
        <translation>größter Druck, den eine Rechnung annimmt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Grundwerte</translation>
    </message>
    <message>
        <source>All ten parameters as the window starts with them</source>
        <translation>Alle zehn Parameter, wie das Fenster mit ihnen startet</translation>
    </message>
    <message>
        <source>W&amp;indow defaults</source>
        <translation>Werte des &amp;Fensters</translation>
    </message>
    <message>
        <source>a = 0.1321 K/atm and b = 0.03283 K/atm², the window&apos;s own refractivity</source>
        <translation>a = 0,1321 K/atm und b = 0,03283 K/atm², die Brechzahl des Fensters</translation>
    </message>
    <message>
        <source>&amp;Dry air</source>
        <translation>Tr&amp;ockene Luft</translation>
    </message>
    <message>
        <source>a = 0.0800 K/atm, b = 0: dry air&apos;s refractivity, n − 1 ≈ 2.93·10⁻⁴ at 0 °C and 1 atm, visible light</source>
        <translation>a = 0,0800 K/atm, b = 0: Brechzahl trockener Luft, n − 1 ≈ 2,93·10⁻⁴ bei 0 °C und 1 atm, sichtbares Licht</translation>
    </message>
    <message>
        <source>a and b:</source>
        <translation>a und b:</translation>
    </message>
    <message>
        <source>Calibration message</source>
        <translation>Meldung zur Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration warnings</source>
        <translation>Warnungen zur Kalibrierung</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Cannot write %1: the plot has no picture</source>
        <translation>%1 kann nicht geschrieben werden: das Diagramm hat kein Bild</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ComparisonPanel</name>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation>Für den Vergleich &amp;merken</translation>
    </message>
    <message>
        <source>Keep this case: its inputs, parameters and results</source>
        <translation>Diesen Fall merken: seine Eingaben, Parameter und Ergebnisse</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Remove the kept case whose column is selected</source>
        <translation>Den gemerkten Fall löschen, dessen Spalte gewählt ist</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exportieren…</translation>
    </message>
    <message>
        <source>The kept cases in caldeor-cli&apos;s columns</source>
        <translation>Die gemerkten Fälle in den Spalten von caldeor-cli</translation>
    </message>
    <message>
        <source>Kept cases beside this case</source>
        <translation>Gemerkte Fälle neben diesem Fall</translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation>Die ganze Tabelle auswählen</translation>
    </message>
    <message>
        <source>Export the kept cases</source>
        <translation>Die gemerkten Fälle exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>This case failed: there is nothing to keep.</source>
        <translation>Dieser Fall ist gescheitert: es gibt nichts zu merken.</translation>
    </message>
    <message>
        <source>This case</source>
        <translation>Dieser Fall</translation>
    </message>
    <message>
        <source>%1 − this</source>
        <translation>%1 − dieser</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>verschieden</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ExplorerWindow</name>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Read&amp;outs</source>
        <translation>&amp;Werte</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>Compariso&amp;n</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Beam plot</source>
        <translation>&amp;Strahl-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Profile plot</source>
        <translation>&amp;Profil-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>As &amp;%1…</source>
        <translation>Als &amp;%1…</translation>
    </message>
    <message>
        <source>As &amp;CSV…</source>
        <translation>Als &amp;CSV…</translation>
    </message>
    <message>
        <source>Its path as &amp;CSV…</source>
        <translation>Seinen Weg als &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Copy readouts</source>
        <translation>Werte &amp;kopieren</translation>
    </message>
    <message>
        <source>Restore &amp;default parameters</source>
        <translation>&amp;Grundwerte der Parameter</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>Werk&amp;zeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About Caldeor Explorer</source>
        <translation>&amp;Über Caldeor Explorer</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation>Das Diagramm exportieren</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>Export the map</source>
        <translation>Die Karte exportieren</translation>
    </message>
    <message>
        <source>Export the beam path</source>
        <translation>Den Strahlweg exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation>Für den Vergleich &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Remove all kept cases</source>
        <translation>Alle gemerkten Fälle &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Fit to measurements…</source>
        <translation>An Messungen &amp;anpassen…</translation>
    </message>
    <message>
        <source>No preset %1</source>
        <translation>Keine Vorgabe %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>The last state could not be restored (%1); the window starts from the defaults.</source>
        <translation>Der letzte Zustand konnte nicht wiederhergestellt werden (%1); das Fenster startet mit den Grundwerten.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1: the window&apos;s state will not be kept at quit.</source>
        <translation>Die Einstellungen können nicht nach %1 geschrieben werden: der Zustand des Fensters wird beim Beenden nicht behalten.</translation>
    </message>
    <message>
        <source>Plot &amp;data…</source>
        <translation>Diagramm&amp;daten…</translation>
    </message>
    <message>
        <source>Not in this build: the fit needs GSL</source>
        <translation>Nicht in diesem Build: die Anpassung braucht GSL</translation>
    </message>
    <message>
        <source>&amp;What the eye sees…</source>
        <translation>&amp;Was das Auge sieht…</translation>
    </message>
    <message>
        <source>Show the e&amp;ye&apos;s ray fan</source>
        <translation>Strahlenfächer des Auges &amp;zeigen</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Vorgabe „%1“</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::EyeViewDialog</name>
    <message>
        <source>Change the eye&apos;s view</source>
        <translation>Den Blick des Auges ändern</translation>
    </message>
    <message>
        <source>What the eye sees</source>
        <translation>Was das Auge sieht</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>Bild ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>&amp;PNG exportieren…</translation>
    </message>
    <message>
        <source>Export rays as &amp;CSV…</source>
        <translation>Strahlen als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Top row&apos;s angle:</source>
        <translation>Winkel der obersten Zeile:</translation>
    </message>
    <message>
        <source>Bottom row&apos;s angle:</source>
        <translation>Winkel der untersten Zeile:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Target height:</source>
        <translation>Höhe des Ziels:</translation>
    </message>
    <message>
        <source>Stripe:</source>
        <translation>Streifen:</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ein Bild öffnen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Export the picture</source>
        <translation>Das Bild exportieren</translation>
    </message>
    <message>
        <source>Export the rays</source>
        <translation>Die Strahlen exportieren</translation>
    </message>
    <message>
        <source>Cannot take %1: it has %2 x %3 pixels; a target has at most %4 a side</source>
        <translation>%1 kann nicht genommen werden: es hat %2 x %3 Pixel; ein Ziel hat höchstens %4 je Seite</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No case to look through.</source>
        <translation>Kein Fall zum Hindurchsehen.</translation>
    </message>
    <message>
        <source>Set a wall to see a picture on it.</source>
        <translation>Setzen Sie eine Wand, um ein Bild darauf zu sehen.</translation>
    </message>
    <message>
        <source>Open or drop a picture for the target.</source>
        <translation>Öffnen oder ziehen Sie ein Bild für das Ziel hierher.</translation>
    </message>
    <message>
        <source>Vanishing line: %1 mrad.</source>
        <translation>Fluchtlinie: %1 mrad.</translation>
    </message>
    <message>
        <source>No ray meets the floor.</source>
        <translation>Kein Strahl trifft den Boden.</translation>
    </message>
    <message>
        <source>Lowest wall height seen: %1 m.</source>
        <translation>Tiefste gesehene Wandhöhe: %1 m.</translation>
    </message>
    <message>
        <source>Inverted bands: %1.</source>
        <translation>Umgekehrte Bänder: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 on the wall at %2 m, between %3 and %4 mrad below the horizontal. %5</source>
        <translation>%1 an der Wand bei %2 m, zwischen %3 und %4 mrad unter der Waagrechten. %5</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it holds %1 bytes; a parameter set holds at most %2</source>
        <translation>sie enthält %1 Bytes; ein Parametersatz enthält höchstens %2</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes, the most a parameter set holds</source>
        <translation>sie enthält mehr als %1 Bytes, das Höchste, was ein Parametersatz enthält</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the data could not be formed</source>
        <translation>%1 kann nicht geschrieben werden: die Daten konnten nicht gebildet werden</translation>
    </message>
    <message>
        <source>it holds %1 bytes; a fit takes at most %2</source>
        <translation>sie enthält %1 Bytes; eine Anpassung nimmt höchstens %2</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes, the most a fit takes</source>
        <translation>sie enthält mehr als %1 Bytes, das Höchste, was eine Anpassung nimmt</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::FitDialog</name>
    <message>
        <source>Fit to measurements</source>
        <translation>An Messungen anpassen</translation>
    </message>
    <message>
        <source>&amp;Open measurements…</source>
        <translation>Messungen ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>No measurements loaded</source>
        <translation>Keine Messungen geladen</translation>
    </message>
    <message>
        <source>Free parameters</source>
        <translation>Freie Parameter</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Cancel fit</source>
        <translation>Anpassung a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>Take the fitted parameters: one step to undo</source>
        <translation>Die angepassten Parameter übernehmen: ein Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>fitted</source>
        <translation>angepasst</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation>Die ganze Tabelle auswählen</translation>
    </message>
    <message>
        <source>Open measurements</source>
        <translation>Messungen öffnen</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Fit of %1</source>
        <translation>Anpassung von %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 measured values in %3 rows</source>
        <translation>%1: %2 Messwerte in %3 Zeilen</translation>
    </message>
    <message>
        <source>Choose at least one free parameter.</source>
        <translation>Wählen Sie mindestens einen freien Parameter.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Anpassung läuft…</translation>
    </message>
    <message>
        <source>Iteration %1, χ² %2</source>
        <translation>Iteration %1, χ² %2</translation>
    </message>
    <message>
        <source>%1 iterations</source>
        <translation>%1 Iterationen</translation>
    </message>
    <message>
        <source>%1.
χ² = %2 with %3 degrees of freedom</source>
        <translation>%1.
χ² = %2 bei %3 Freiheitsgraden</translation>
    </message>
    <message>
        <source>; no sigma given, so the errors are scaled by √(χ²/dof)</source>
        <translation>; kein Sigma angegeben, daher sind die Fehler mit √(χ²/dof) skaliert</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>The fit&apos;s result</source>
        <translation>Das Ergebnis der Anpassung</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::GuideDialog</name>
    <message>
        <source>Caldeor Explorer Guide</source>
        <translation>Anleitung zu Caldeor Explorer</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Caldeor Explorer&lt;/h2&gt;&lt;p&gt;A light beam leaves its source at the height &lt;i&gt;h&lt;/i&gt; above a heated floor, slanting down at the angle &lt;i&gt;Teta&lt;/i&gt; below the horizontal. The warm air near the floor bends it: either the beam still reaches the floor, or it turns before the floor and goes on to the wall. Type a heat flux, a height, a pressure and an angle; every value counts once it is entered (Return, leaving the box, the arrow keys or the wheel), and each box then shows the value a Run stores.&lt;/p&gt;&lt;h3&gt;The plots&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Beam from its source&lt;/b&gt;: the beam&apos;s height in millimetres against the distance from its source in metres, with the floor, the turning point, the wall when one is set, and dashed the straight line the beam would follow in air of one temperature. The title says where the beam ends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Air above the floor&lt;/b&gt;: the air&apos;s temperature (bottom axis) and its refractivity (n&amp;nbsp;−&amp;nbsp;1 in millionths, top axis) against the height, from the floor to a little above the beam, with the beam&apos;s height dashed and the turning height dotted.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle against the flux&lt;/b&gt;: at the current height and pressure, the angle above which the beam reaches the floor, for every flux from 0 to 1000 W/m². Above the curve the beam reaches the floor; below it, it is bent back to the wall. The point is the current case. A click in the plot, or its arrow keys, sets the flux and the angle.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The model in words&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The floor&apos;s surface temperature &lt;i&gt;Ts&lt;/i&gt; is the far air&apos;s temperature &lt;i&gt;T0&lt;/i&gt; plus the flux divided by the heat-transfer coefficient: Ts = T0 + JQ / alpha.&lt;/li&gt;&lt;li&gt;The air follows a reference profile of two decaying exponentials over &lt;i&gt;T0&lt;/i&gt;: at a height &lt;i&gt;s&lt;/i&gt; of that profile the air is T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). The floor sits where the profile is as warm as the floor itself; that offset &lt;i&gt;z0&lt;/i&gt; is found by bisection, 31 halvings of the bracket −5 … 10 m. The air at the height &lt;i&gt;h&lt;/i&gt; above the floor has the profile&apos;s temperature at h + z0.&lt;/li&gt;&lt;li&gt;The refractive index falls as the air warms: n = 1 + (a·P + b·P²) / T, with the pressure &lt;i&gt;P&lt;/i&gt; in atm and the temperature &lt;i&gt;T&lt;/i&gt; in K.&lt;/li&gt;&lt;li&gt;Along a ray in layered air, n·cos(angle) stays the same. The beam therefore turns before the floor, and hits the wall, when nh·cos(Teta) is larger than ns, the index at the floor; otherwise it hits the floor. A factor of 1 + 10⁻¹⁴ on the cosine makes the equal case, a level beam in air of one temperature, count as the wall.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The readouts&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt; and &lt;b&gt;Air at the beam (Th)&lt;/b&gt;: the floor&apos;s and the beam&apos;s air temperatures.&lt;/li&gt;&lt;li&gt;&lt;b&gt;nh&lt;/b&gt; and &lt;b&gt;ns&lt;/b&gt;: the refractive indices at the beam and at the floor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outcome&lt;/b&gt;: the sentence the Caldeor window shows for the same case.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical grid angle&lt;/b&gt;: the smallest angle a Run accepts (a multiple of 10⁻⁵ rad) at which the beam reaches the floor; none when even 0.05 rad is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle θc&lt;/b&gt;: the angle at which nh·cos(θc) equals ns exactly; &lt;b&gt;Margin&lt;/b&gt; is the beam&apos;s angle minus θc, negative when the beam is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Turning height&lt;/b&gt; and &lt;b&gt;Distance to the turning point&lt;/b&gt;: where a bent-back beam is lowest. &lt;b&gt;Distance to the floor&lt;/b&gt;: where a beam that reaches the floor meets it. &lt;b&gt;At the wall&lt;/b&gt;: the height at which the beam meets the wall, when one is set.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Main values carry 15 significant digits, as the Caldeor window writes numbers; the grey column repeats them in other units with six. The choosers beside the angle and the pressure, and above the readouts, set the units a value is typed and shown in; files always hold the Run&apos;s own: rad, atm and K.&lt;/p&gt;&lt;h3&gt;Calibration and files&lt;/h3&gt;&lt;p&gt;The calibration panel holds the model&apos;s ten parameters. A value that is not a number is marked and changes nothing. File ▸ Save writes the set, parameters and inputs, in the format &lt;tt&gt;caldeor-cli --params&lt;/tt&gt; reads; Edit ▸ Undo takes back any change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Caldeor Explorer&lt;/h2&gt;&lt;p&gt;Ein Lichtstrahl verlässt seine Quelle in der Höhe &lt;i&gt;h&lt;/i&gt; über einem beheizten Boden und fällt im Winkel &lt;i&gt;Teta&lt;/i&gt; unter der Waagrechten schräg ab. Die warme Luft nahe am Boden biegt ihn: Entweder erreicht der Strahl den Boden trotzdem, oder er kehrt vor dem Boden um und läuft weiter zur Wand. Geben Sie einen Wärmestrom, eine Höhe, einen Druck und einen Winkel ein; jeder Wert zählt, sobald er eingegeben ist (Eingabetaste, Verlassen des Feldes, Pfeiltasten oder Mausrad), und jedes Feld zeigt dann den Wert, den ein Run speichert.&lt;/p&gt;&lt;h3&gt;Die Diagramme&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Strahl ab seiner Quelle&lt;/b&gt;: die Höhe des Strahls in Millimetern über dem Abstand von seiner Quelle in Metern, mit dem Boden, dem Umkehrpunkt, der Wand, wenn eine gesetzt ist, und gestrichelt der Geraden, der der Strahl in Luft einer einzigen Temperatur folgen würde. Der Titel sagt, wo der Strahl endet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Luft über dem Boden&lt;/b&gt;: die Temperatur der Luft (untere Achse) und ihre Brechzahl (n&amp;nbsp;−&amp;nbsp;1 in Millionsteln, obere Achse) über der Höhe, vom Boden bis etwas über den Strahl, mit der Höhe des Strahls gestrichelt und der Umkehrhöhe gepunktet.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grenzwinkel über dem Wärmestrom&lt;/b&gt;: bei der aktuellen Höhe und dem aktuellen Druck der Winkel, oberhalb dessen der Strahl den Boden erreicht, für jeden Wärmestrom von 0 bis 1000 W/m². Oberhalb der Kurve erreicht der Strahl den Boden; unterhalb wird er zur Wand zurückgebogen. Der Punkt ist der aktuelle Fall. Ein Klick in das Diagramm oder seine Pfeiltasten setzen den Wärmestrom und den Winkel.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Das Modell in Worten&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Die Oberflächentemperatur des Bodens &lt;i&gt;Ts&lt;/i&gt; ist die Temperatur der fernen Luft &lt;i&gt;T0&lt;/i&gt; plus der Wärmestrom geteilt durch den Wärmeübergangskoeffizienten: Ts = T0 + JQ / alpha.&lt;/li&gt;&lt;li&gt;Die Luft folgt einem Bezugsprofil aus zwei abklingenden Exponentialfunktionen über &lt;i&gt;T0&lt;/i&gt;: in einer Höhe &lt;i&gt;s&lt;/i&gt; dieses Profils hat die Luft T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). Der Boden liegt dort, wo das Profil so warm ist wie der Boden selbst; dieser Versatz &lt;i&gt;z0&lt;/i&gt; wird durch Bisektion gefunden, mit 31 Halbierungen des Intervalls −5 … 10 m. Die Luft in der Höhe &lt;i&gt;h&lt;/i&gt; über dem Boden hat die Temperatur des Profils bei h + z0.&lt;/li&gt;&lt;li&gt;Die Brechzahl sinkt, wenn die Luft wärmer wird: n = 1 + (a·P + b·P²) / T, mit dem Druck &lt;i&gt;P&lt;/i&gt; in atm und der Temperatur &lt;i&gt;T&lt;/i&gt; in K.&lt;/li&gt;&lt;li&gt;Entlang eines Strahls in geschichteter Luft bleibt n·cos(Winkel) gleich. Der Strahl kehrt daher vor dem Boden um und trifft die Wand, wenn nh·cos(Teta) größer ist als ns, die Brechzahl am Boden; sonst trifft er den Boden. Ein Faktor 1 + 10⁻¹⁴ auf den Kosinus lässt den Gleichheitsfall, einen waagrechten Strahl in Luft einer einzigen Temperatur, als Wand zählen.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Die Werte&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt; und &lt;b&gt;Luft am Strahl (Th)&lt;/b&gt;: die Lufttemperaturen am Boden und am Strahl.&lt;/li&gt;&lt;li&gt;&lt;b&gt;nh&lt;/b&gt; und &lt;b&gt;ns&lt;/b&gt;: die Brechzahlen am Strahl und am Boden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ergebnis&lt;/b&gt;: der Satz, den das Caldeor-Fenster für denselben Fall zeigt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grenzwinkel im Raster&lt;/b&gt;: der kleinste Winkel, den ein Run annimmt (ein Vielfaches von 10⁻⁵ rad), bei dem der Strahl den Boden erreicht; keiner, wenn selbst 0,05 rad zurückgebogen werden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grenzwinkel θc&lt;/b&gt;: der Winkel, bei dem nh·cos(θc) genau ns ist; &lt;b&gt;Spielraum&lt;/b&gt; ist der Winkel des Strahls minus θc, negativ, wenn der Strahl zurückgebogen wird.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Umkehrhöhe&lt;/b&gt; und &lt;b&gt;Abstand zum Umkehrpunkt&lt;/b&gt;: wo ein zurückgebogener Strahl am tiefsten ist. &lt;b&gt;Abstand zum Boden&lt;/b&gt;: wo ein Strahl, der den Boden erreicht, auf ihn trifft. &lt;b&gt;An der Wand&lt;/b&gt;: die Höhe, in der der Strahl die Wand trifft, wenn eine gesetzt ist.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Hauptwerte haben 15 signifikante Stellen, wie das Caldeor-Fenster Zahlen schreibt; die graue Spalte wiederholt sie in anderen Einheiten mit sechs. Die Auswahlen neben dem Winkel und dem Druck und über den Werten legen die Einheiten fest, in denen ein Wert eingegeben und gezeigt wird; Dateien enthalten immer die des Runs: rad, atm und K.&lt;/p&gt;&lt;h3&gt;Kalibrierung und Dateien&lt;/h3&gt;&lt;p&gt;Die Kalibrierung enthält die zehn Parameter des Modells. Ein Wert, der keine Zahl ist, wird markiert und ändert nichts. Datei ▸ Satz speichern schreibt den Satz, Parameter und Eingaben, im Format, das &lt;tt&gt;caldeor-cli --params&lt;/tt&gt; liest; Bearbeiten ▸ Rückgängig nimmt jede Änderung zurück.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::InputsPanel</name>
    <message>
        <source>= %1 mrad = %2°</source>
        <translation>= %1 mrad = %2°</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Heat flux JQ, W/m²</source>
        <translation>Wärmestrom JQ, W/m²</translation>
    </message>
    <message>
        <source>Beam height h, m</source>
        <translation>Strahlhöhe h, m</translation>
    </message>
    <message>
        <source>Pressure P</source>
        <translation>Druck P</translation>
    </message>
    <message>
        <source>Beam angle Teta</source>
        <translation>Strahlwinkel Teta</translation>
    </message>
    <message>
        <source>0 … 1000 W/m², into the floor</source>
        <translation>0 … 1000 W/m², in den Boden</translation>
    </message>
    <message>
        <source>0.001 … 2 m above the floor, to the millimetre</source>
        <translation>0,001 … 2 m über dem Boden, auf den Millimeter</translation>
    </message>
    <message>
        <source>Pmin … Pmax, to 0.01 atm</source>
        <translation>Pmin … Pmax, auf 0,01 atm</translation>
    </message>
    <message>
        <source>0 … 0.05 rad below the horizontal, to 1E-5 rad</source>
        <translation>0 … 0,05 rad unter der Waagrechten, auf 1E-5 rad</translation>
    </message>
    <message>
        <source>Beam angle in mrad and degrees</source>
        <translation>Strahlwinkel in mrad und Grad</translation>
    </message>
    <message>
        <source>Unit of the beam angle</source>
        <translation>Einheit des Strahlwinkels</translation>
    </message>
    <message>
        <source>Unit of the pressure</source>
        <translation>Einheit des Drucks</translation>
    </message>
    <message>
        <source>&amp;Wall at</source>
        <translation>W&amp;and bei</translation>
    </message>
    <message>
        <source>Wall set</source>
        <translation>Wand gesetzt</translation>
    </message>
    <message>
        <source>Wall distance, m</source>
        <translation>Abstand der Wand, m</translation>
    </message>
    <message>
        <source>Distance from the beam&apos;s source to the wall</source>
        <translation>Abstand von der Quelle des Strahls zur Wand</translation>
    </message>
    <message>
        <source>Heat flu&amp;x JQ</source>
        <translation>Wärme&amp;strom JQ</translation>
    </message>
    <message>
        <source>Hei&amp;ght h</source>
        <translation>S&amp;trahlhöhe h</translation>
    </message>
    <message>
        <source>&amp;Pressure P</source>
        <translation>Dr&amp;uck P</translation>
    </message>
    <message>
        <source>&amp;Angle Teta</source>
        <translation>Wi&amp;nkel Teta</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::MapChart</name>
    <message>
        <source>Critical angle against the flux</source>
        <translation>Grenzwinkel über dem Wärmestrom</translation>
    </message>
    <message>
        <source>Map of the critical angle</source>
        <translation>Karte des Grenzwinkels</translation>
    </message>
    <message>
        <source>Click, or use the arrow keys, to set the flux and the angle</source>
        <translation>Klicken oder die Pfeiltasten benutzen, um Wärmestrom und Winkel zu setzen</translation>
    </message>
    <message>
        <source>Above: reaches the floor</source>
        <translation>Oberhalb: erreicht den Boden</translation>
    </message>
    <message>
        <source>Below: bent back to the wall</source>
        <translation>Unterhalb: zur Wand zurückgebogen</translation>
    </message>
    <message>
        <source>This case</source>
        <translation>Dieser Fall</translation>
    </message>
    <message>
        <source>reaches the floor</source>
        <translation>erreicht den Boden</translation>
    </message>
    <message>
        <source>bent back to the wall</source>
        <translation>zur Wand zurückgebogen</translation>
    </message>
    <message>
        <source>heat flux (W/m²)</source>
        <translation>Wärmestrom (W/m²)</translation>
    </message>
    <message>
        <source>angle (mrad)</source>
        <translation>Winkel (mrad)</translation>
    </message>
    <message>
        <source>Critical angle against the flux: no curve; %1</source>
        <translation>Grenzwinkel über dem Wärmestrom: keine Kurve; %1</translation>
    </message>
    <message>
        <source>Critical angle against the flux: not computed yet</source>
        <translation>Grenzwinkel über dem Wärmestrom: noch nicht berechnet</translation>
    </message>
    <message>
        <source>Critical angle against the flux: %1 mrad at %2 W/m² rising to %3 mrad at %4 W/m²</source>
        <translation>Grenzwinkel über dem Wärmestrom: %1 mrad bei %2 W/m², steigend auf %3 mrad bei %4 W/m²</translation>
    </message>
    <message>
        <source>%1; this case at %2 W/m² and %3 mrad</source>
        <translation>%1; dieser Fall bei %2 W/m² und %3 mrad</translation>
    </message>
    <message>
        <source>%1. A click or the arrow keys set the flux and the angle.</source>
        <translation>%1. Ein Klick oder die Pfeiltasten setzen Wärmestrom und Winkel.</translation>
    </message>
    <message>
        <source>critical angle (mrad)</source>
        <translation>Grenzwinkel (mrad)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::PhysicsPresets</name>
    <message>
        <source>From the physics of air</source>
        <translation>Aus der Physik der Luft</translation>
    </message>
    <message>
        <source>Preset from the physics of air</source>
        <translation>Vorgabe aus der Physik der Luft</translation>
    </message>
    <message>
        <source>Appl&amp;y preset</source>
        <translation>Vorgabe übe&amp;rnehmen</translation>
    </message>
    <message>
        <source>Its parameters, and a scene&apos;s inputs, as if typed</source>
        <translation>Ihre Parameter und die Eingaben einer Szene, wie getippt</translation>
    </message>
    <message>
        <source>Helpers…</source>
        <translation>Hilfsrechner…</translation>
    </message>
    <message>
        <source>a from the air&apos;s refractivity, T0 and alpha from the floor&apos;s heat transfer, at conditions you choose</source>
        <translation>a aus der Brechzahl der Luft, T0 und alpha aus dem Wärmeübergang des Bodens, unter Bedingungen Ihrer Wahl</translation>
    </message>
    <message>
        <source>Window defaults</source>
        <translation>Werte des Fensters</translation>
    </message>
    <message>
        <source>Dry air, 633 nm</source>
        <translation>Trockene Luft, 633 nm</translation>
    </message>
    <message>
        <source>Laboratory air, 633 nm, 50 % RH</source>
        <translation>Laborluft, 633 nm, 50 % r. F.</translation>
    </message>
    <message>
        <source>Laser over a hot plate, wall at 10 m</source>
        <translation>Laser über einer heißen Platte, Wand bei 10 m</translation>
    </message>
    <message>
        <source>Road in summer sun</source>
        <translation>Straße in der Sommersonne</translation>
    </message>
    <message>
        <source>Refractivity from the physics of air</source>
        <translation>Brechzahl aus der Physik der Luft</translation>
    </message>
    <message>
        <source>Heat transfer from the physics of air</source>
        <translation>Wärmeübergang aus der Physik der Luft</translation>
    </message>
</context>
<context>
    <name>PinnedCases</name>
    <message>
        <source>%1: %2 W/m², %3 mm, %4 atm, %5 mrad</source>
        <translation>%1: %2 W/m², %3 mm, %4 atm, %5 mrad</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::PlotDataDialog</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 als Tabelle</translation>
    </message>
    <message>
        <source>Plot data</source>
        <translation>Diagrammdaten</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ProfileChart</name>
    <message>
        <source>Air above the floor</source>
        <translation>Luft über dem Boden</translation>
    </message>
    <message>
        <source>Profile plot</source>
        <translation>Profil-Diagramm</translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>beam</source>
        <translation>Strahl</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>Umkehr</translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; turning height %5 mm; n − 1 from %6 to %7 millionths</source>
        <translation>Luft über dem Boden: %1 %2 am Boden, %3 %2 in der Höhe des Strahls %4 mm; Umkehrhöhe %5 mm; n − 1 von %6 bis %7 Millionstel</translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; n − 1 from %5 to %6 millionths</source>
        <translation>Luft über dem Boden: %1 %2 am Boden, %3 %2 in der Höhe des Strahls %4 mm; n − 1 von %5 bis %6 Millionstel</translation>
    </message>
    <message>
        <source>Air above the floor: no case; %1</source>
        <translation>Luft über dem Boden: kein Fall; %1</translation>
    </message>
    <message>
        <source>air temperature (%1)</source>
        <translation>Lufttemperatur (%1)</translation>
    </message>
</context>
<context>
    <name>Readouts</name>
    <message>
        <source>%1 mrad = %2°</source>
        <translation>%1 mrad = %2°</translation>
    </message>
    <message>
        <source>Air at the beam (Th)</source>
        <translation>Luft am Strahl (Th)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Critical grid angle</source>
        <translation>Grenzwinkel im Raster</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Critical angle θc</source>
        <translation>Grenzwinkel θc</translation>
    </message>
    <message>
        <source>Margin (angle − θc)</source>
        <translation>Spielraum (Winkel − θc)</translation>
    </message>
    <message>
        <source>Turning height</source>
        <translation>Umkehrhöhe</translation>
    </message>
    <message>
        <source>Distance to the turning point</source>
        <translation>Abstand zum Umkehrpunkt</translation>
    </message>
    <message>
        <source>Distance to the floor</source>
        <translation>Abstand zum Boden</translation>
    </message>
    <message>
        <source>no wall set</source>
        <translation>keine Wand gesetzt</translation>
    </message>
    <message>
        <source>reaches the floor first</source>
        <translation>erreicht zuerst den Boden</translation>
    </message>
    <message>
        <source>At the wall</source>
        <translation>An der Wand</translation>
    </message>
    <message>
        <source>Light Beam hits the wall</source>
        <translation>Lichtstrahl trifft die Wand</translation>
    </message>
    <message>
        <source>Light Beam hits the Floor</source>
        <translation>Lichtstrahl trifft den Boden</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ReadoutsPanel</name>
    <message>
        <source>Readouts</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Unit of the temperatures</source>
        <translation>Einheit der Temperaturen</translation>
    </message>
    <message>
        <source>&amp;Temperatures in</source>
        <translation>Temperaturen &amp;in</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1, other units</source>
        <translation>%1, andere Einheiten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::SetFiles</name>
    <message>
        <source>Caldeor sets (*.caldeor);;Parameter sets (*.params *.txt);;All files (*)</source>
        <translation>Caldeor-Sätze (*.caldeor);;Parametersätze (*.params *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a set</source>
        <translation>Einen Satz öffnen</translation>
    </message>
    <message>
        <source>&amp;Open set…</source>
        <translation>Satz ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save set</source>
        <translation>Satz &amp;speichern</translation>
    </message>
    <message>
        <source>Save set &amp;as…</source>
        <translation>Satz speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the changes to the set before closing?</source>
        <translation>Die Änderungen am Satz vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Changes not saved are lost.</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] — Caldeor Explorer</source>
        <translation>%1[*] — Caldeor Explorer</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Caldeor Explorer</source>
        <translation>Caldeor Explorer</translation>
    </message>
    <message>
        <source>Save the set</source>
        <translation>Den Satz speichern</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::SetHistory</name>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Change %1 and %2</source>
        <translation>%1 und %2 ändern</translation>
    </message>
    <message>
        <source>Change the set</source>
        <translation>Den Satz ändern</translation>
    </message>
</context>
<context>
    <name>StudyMessages</name>
    <message>
        <source>line %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a range; one case takes one value</source>
        <translation>„%1“ ist ein Bereich; ein Fall nimmt einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range START:STOP:STEP of three numbers</source>
        <translation>„%1“ ist kein Bereich START:STOP:STEP aus drei Zahlen</translation>
    </message>
    <message>
        <source>expected name = value, found &apos;%1&apos;</source>
        <translation>Name = Wert erwartet, „%1“ gefunden</translation>
    </message>
    <message>
        <source>no name before &apos;=&apos;</source>
        <translation>kein Name vor „=“</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;</source>
        <translation>unbekannter Name „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already set on line %2</source>
        <translation>„%1“ ist schon in Zeile %2 gesetzt</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>the wall distance must be 0 m or more</source>
        <translation>der Abstand der Wand muss 0 m oder mehr sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more digits than its box can hold</source>
        <translation>„%1“ hat mehr Stellen, als sein Feld fassen kann</translation>
    </message>
    <message>
        <source>
(The quoted text holds %1 characters; %2 are left out.)</source>
        <translation>
(Der zitierte Text hat %1 Zeichen; %2 sind ausgelassen.)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::TransferChart</name>
    <message>
        <source>Wall height against the ray&apos;s angle</source>
        <translation>Wandhöhe über dem Winkel des Strahls</translation>
    </message>
    <message>
        <source>Transfer curve</source>
        <translation>Übertragungskurve</translation>
    </message>
    <message>
        <source>Wall height</source>
        <translation>Wandhöhe</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>Kopfstehend</translation>
    </message>
    <message>
        <source>Vanishing line</source>
        <translation>Fluchtlinie</translation>
    </message>
    <message>
        <source>angle below the horizontal (mrad)</source>
        <translation>Winkel unter der Waagrechten (mrad)</translation>
    </message>
    <message>
        <source>wall height (m)</source>
        <translation>Wandhöhe (m)</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: %1 rays from %2 to %3 mrad; %4 meet the wall; vanishing line at %5 mrad</source>
        <translation>Wandhöhe über dem Winkel des Strahls: %1 Strahlen von %2 bis %3 mrad; %4 treffen die Wand; Fluchtlinie bei %5 mrad</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: %1 rays from %2 to %3 mrad; %4 meet the wall</source>
        <translation>Wandhöhe über dem Winkel des Strahls: %1 Strahlen von %2 bis %3 mrad; %4 treffen die Wand</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: no rays; %1</source>
        <translation>Wandhöhe über dem Winkel des Strahls: keine Strahlen; %1</translation>
    </message>
</context>
<context>
    <name>WarningTexts</name>
    <message>
        <source>%1 = %2 is a negative amplitude: the air profile is not a warm layer.</source>
        <translation>%1 = %2 ist eine negative Amplitude: das Luftprofil ist keine warme Schicht.</translation>
    </message>
    <message>
        <source>%1 = %2 is a negative decay height: the air profile is not a warm layer.</source>
        <translation>%1 = %2 ist eine negative Abklinghöhe: das Luftprofil ist keine warme Schicht.</translation>
    </message>
    <message>
        <source>Pmin = %1 atm is above Pmax = %2 atm: every pressure becomes Pmax.</source>
        <translation>Pmin = %1 atm liegt über Pmax = %2 atm: jeder Druck wird zu Pmax.</translation>
    </message>
    <message>
        <source>At %1 W/m², Ts = %2 K: the air profile never gets as warm as Ts, so its offset ends at the bottom of its range (%3 m) and the temperatures are meaningless.</source>
        <translation>Bei %1 W/m², Ts = %2 K: das Luftprofil wird nie so warm wie Ts, daher endet sein Versatz am unteren Ende seines Bereichs (%3 m) und die Temperaturen sind bedeutungslos.</translation>
    </message>
    <message>
        <source>At %1 W/m², Ts = %2 K: the air profile never cools down to Ts, so its offset ends at the top of its range (%3 m) and the temperatures are meaningless.</source>
        <translation>Bei %1 W/m², Ts = %2 K: das Luftprofil kühlt nie bis Ts ab, daher endet sein Versatz am oberen Ende seines Bereichs (%3 m) und die Temperaturen sind bedeutungslos.</translation>
    </message>
</context>
</TS>
