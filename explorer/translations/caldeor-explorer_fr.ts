<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Caldeor Explorer %1&lt;/h3&gt;&lt;p&gt;The beam, the air above a heated floor and where the beam flips.&lt;/p&gt;&lt;p&gt;Copyright © the Caldeor developers.&lt;br&gt;Caldeor is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). There is NO WARRANTY, to the extent permitted by law.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Caldeor Explorer %1&lt;/h3&gt;&lt;p&gt;Le faisceau, l&apos;air au-dessus d&apos;un sol chauffé et l&apos;endroit où le faisceau bascule.&lt;/p&gt;&lt;p&gt;Copyright © les développeurs de Caldeor.&lt;br&gt;Caldeor est un logiciel libre sous la licence publique générale GNU, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2, exécuté avec Qt %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Caldeor Explorer</source>
        <translation>À propos de Caldeor Explorer</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::AirHelpersDialog</name>
    <message>
        <source>Calibrations from the physics of air</source>
        <translation>Étalonnages tirés de la physique de l&apos;air</translation>
    </message>
    <message>
        <source>Refractivity: a, with b = 0</source>
        <translation>Réfractivité&#xa0;: a, avec b = 0</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Modified Edlén</source>
        <translation>Edlén modifiée</translation>
    </message>
    <message>
        <source>Vacuum wavelength</source>
        <translation>Longueur d&apos;onde dans le vide</translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation>Température de l&apos;air</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Apply a and b</source>
        <translation>Appliquer a et b</translation>
    </message>
    <message>
        <source>Heat transfer: T0 and alpha</source>
        <translation>Transfert thermique&#xa0;: T0 et alpha</translation>
    </message>
    <message>
        <source>Floor length</source>
        <translation>Longueur du sol</translation>
    </message>
    <message>
        <source>Floor width</source>
        <translation>Largeur du sol</translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>Far air and surroundings</source>
        <translation>Air lointain et environnement</translation>
    </message>
    <message>
        <source>Heat flux of interest</source>
        <translation>Flux thermique considéré</translation>
    </message>
    <message>
        <source>Apply T0 and alpha</source>
        <translation>Appliquer T0 et alpha</translation>
    </message>
    <message>
        <source>By dew or frost point</source>
        <translation>Par le point de rosée ou de givre</translation>
    </message>
    <message>
        <source>Where the vapour saturates: over water from 0 °C (the dew point), over ice below (the frost point)</source>
        <translation>Là où la vapeur sature&#xa0;: sur l&apos;eau à partir de 0 °C (le point de rosée), sur la glace en dessous (le point de givre)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::BeamChart</name>
    <message>
        <source>Beam from its source</source>
        <translation>Faisceau depuis sa source</translation>
    </message>
    <message>
        <source>Beam plot</source>
        <translation>Diagramme du faisceau</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Straight in uniform air</source>
        <translation>Droit dans un air uniforme</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Faisceau</translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation>Point de retour</translation>
    </message>
    <message>
        <source>distance (m)</source>
        <translation>distance (m)</translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation>hauteur (mm)</translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; turning point %1 mm at %2 m; critical angle %3 mrad</source>
        <translation>Faisceau&#xa0;: renvoyé vers le mur&#xa0;; point de retour %1 mm à %2 m&#xa0;; angle critique %3 mrad</translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; critical angle %1 mrad</source>
        <translation>Faisceau&#xa0;: renvoyé vers le mur&#xa0;; angle critique %1 mrad</translation>
    </message>
    <message>
        <source>Beam: reaches the floor at %1 m; critical angle %2 mrad</source>
        <translation>Faisceau&#xa0;: atteint le sol à %1 m&#xa0;; angle critique %2 mrad</translation>
    </message>
    <message>
        <source>Beam: reaches the floor; critical angle %1 mrad</source>
        <translation>Faisceau&#xa0;: atteint le sol&#xa0;; angle critique %1 mrad</translation>
    </message>
    <message>
        <source>%1; meets the wall at %2 m at the height %3 mm</source>
        <translation>%1&#xa0;; rencontre le mur à %2 m à la hauteur %3 mm</translation>
    </message>
    <message>
        <source>Beam: no case; %1</source>
        <translation>Faisceau&#xa0;: aucun cas&#xa0;; %1</translation>
    </message>
    <message>
        <source>Eye&apos;s rays to the floor</source>
        <translation>Rayons de l&apos;œil vers le sol</translation>
    </message>
    <message>
        <source>Eye&apos;s rays to the wall</source>
        <translation>Rayons de l&apos;œil vers le mur</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::CalibrationPanel</name>
    <message>
        <source>air temperature far above the floor</source>
        <translation>température de l&apos;air loin au-dessus du sol</translation>
    </message>
    <message>
        <source>heat-transfer coefficient between floor and air</source>
        <translation>coefficient de transfert thermique entre le sol et l&apos;air</translation>
    </message>
    <message>
        <source>decay height of the first profile term</source>
        <translation>hauteur de décroissance du premier terme du profil</translation>
    </message>
    <message>
        <source>amplitude of the first profile term</source>
        <translation>amplitude du premier terme du profil</translation>
    </message>
    <message>
        <source>decay height of the second profile term</source>
        <translation>hauteur de décroissance du second terme du profil</translation>
    </message>
    <message>
        <source>amplitude of the second profile term</source>
        <translation>amplitude du second terme du profil</translation>
    </message>
    <message>
        <source>linear pressure coefficient of the air&apos;s refractivity</source>
        <translation>coefficient linéaire en pression de la réfractivité de l&apos;air</translation>
    </message>
    <message>
        <source>quadratic pressure coefficient of the air&apos;s refractivity</source>
        <translation>coefficient quadratique en pression de la réfractivité de l&apos;air</translation>
    </message>
    <message>
        <source>lowest pressure a computation accepts</source>
        <translation>pression la plus basse qu&apos;un calcul accepte</translation>
    </message>
    <message>
        <source>highest pressure a computation accepts</source>
        <translation>pression la plus haute qu&apos;un calcul accepte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>All ten parameters as the window starts with them</source>
        <translation>Les dix paramètres tels que la fenêtre démarre avec eux</translation>
    </message>
    <message>
        <source>W&amp;indow defaults</source>
        <translation>&amp;Valeurs de la fenêtre</translation>
    </message>
    <message>
        <source>a = 0.1321 K/atm and b = 0.03283 K/atm², the window&apos;s own refractivity</source>
        <translation>a = 0,1321 K/atm et b = 0,03283 K/atm², la réfractivité propre de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Dry air</source>
        <translation>Air &amp;sec</translation>
    </message>
    <message>
        <source>a = 0.0800 K/atm, b = 0: dry air&apos;s refractivity, n − 1 ≈ 2.93·10⁻⁴ at 0 °C and 1 atm, visible light</source>
        <translation>a = 0,0800 K/atm, b = 0&#xa0;: réfractivité de l&apos;air sec, n − 1 ≈ 2,93·10⁻⁴ à 0 °C et 1 atm, lumière visible</translation>
    </message>
    <message>
        <source>a and b:</source>
        <translation>a et b&#xa0;:</translation>
    </message>
    <message>
        <source>Calibration message</source>
        <translation>Message d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration warnings</source>
        <translation>Avertissements d&apos;étalonnage</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Cannot write %1: the plot has no picture</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le diagramme n&apos;a pas d&apos;image</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ComparisonPanel</name>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation>Gar&amp;der pour comparaison</translation>
    </message>
    <message>
        <source>Keep this case: its inputs, parameters and results</source>
        <translation>Garder ce cas&#xa0;: ses entrées, paramètres et résultats</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Remove the kept case whose column is selected</source>
        <translation>Supprimer le cas gardé dont la colonne est sélectionnée</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>The kept cases in caldeor-cli&apos;s columns</source>
        <translation>Les cas gardés dans les colonnes de caldeor-cli</translation>
    </message>
    <message>
        <source>Kept cases beside this case</source>
        <translation>Cas gardés à côté de ce cas</translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation>Sélectionner tout le tableau</translation>
    </message>
    <message>
        <source>Export the kept cases</source>
        <translation>Exporter les cas gardés</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>This case failed: there is nothing to keep.</source>
        <translation>Ce cas a échoué&#xa0;: il n&apos;y a rien à garder.</translation>
    </message>
    <message>
        <source>This case</source>
        <translation>Ce cas</translation>
    </message>
    <message>
        <source>%1 − this</source>
        <translation>%1 − ce cas</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ExplorerWindow</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Read&amp;outs</source>
        <translation>&amp;Lectures</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
    <message>
        <source>Compariso&amp;n</source>
        <translation>&amp;Comparaison</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Beam plot</source>
        <translation>Diagramme du &amp;faisceau</translation>
    </message>
    <message>
        <source>&amp;Profile plot</source>
        <translation>Diagramme du &amp;profil</translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation>&amp;Carte</translation>
    </message>
    <message>
        <source>As &amp;%1…</source>
        <translation>En &amp;%1…</translation>
    </message>
    <message>
        <source>As &amp;CSV…</source>
        <translation>En &amp;CSV…</translation>
    </message>
    <message>
        <source>Its path as &amp;CSV…</source>
        <translation>Son trajet en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Copy readouts</source>
        <translation>&amp;Copier les lectures</translation>
    </message>
    <message>
        <source>Restore &amp;default parameters</source>
        <translation>Rétablir les paramètres par &amp;défaut</translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>&amp;About Caldeor Explorer</source>
        <translation>À &amp;propos de Caldeor Explorer</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation>Exporter le diagramme</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Export the map</source>
        <translation>Exporter la carte</translation>
    </message>
    <message>
        <source>Export the beam path</source>
        <translation>Exporter le trajet du faisceau</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation>&amp;Garder pour comparaison</translation>
    </message>
    <message>
        <source>&amp;Remove all kept cases</source>
        <translation>&amp;Retirer tous les cas gardés</translation>
    </message>
    <message>
        <source>&amp;Fit to measurements…</source>
        <translation>&amp;Ajuster aux mesures…</translation>
    </message>
    <message>
        <source>No preset %1</source>
        <translation>Aucun préréglage %1</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>The last state could not be restored (%1); the window starts from the defaults.</source>
        <translation>Le dernier état n&apos;a pas pu être rétabli (%1)&#xa0;; la fenêtre démarre avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>The settings cannot be written to %1: the window&apos;s state will not be kept at quit.</source>
        <translation>Les réglages ne peuvent pas être écrits dans %1&#xa0;: l&apos;état de la fenêtre ne sera pas conservé en quittant.</translation>
    </message>
    <message>
        <source>Plot &amp;data…</source>
        <translation>&amp;Données des diagrammes…</translation>
    </message>
    <message>
        <source>Not in this build: the fit needs GSL</source>
        <translation>Absent de cette version&#xa0;: l&apos;ajustement a besoin de GSL</translation>
    </message>
    <message>
        <source>&amp;What the eye sees…</source>
        <translation>Ce que &amp;voit l&apos;œil…</translation>
    </message>
    <message>
        <source>Show the e&amp;ye&apos;s ray fan</source>
        <translation>Afficher l&apos;év&amp;entail des rayons de l&apos;œil</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Préréglage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::EyeViewDialog</name>
    <message>
        <source>Change the eye&apos;s view</source>
        <translation>Modifier la vue de l&apos;œil</translation>
    </message>
    <message>
        <source>What the eye sees</source>
        <translation>Ce que voit l&apos;œil</translation>
    </message>
    <message>
        <source>Stripes</source>
        <translation>Rayures</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Open picture…</source>
        <translation>&amp;Ouvrir une image…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Exporter en &amp;PNG…</translation>
    </message>
    <message>
        <source>Export rays as &amp;CSV…</source>
        <translation>Exporter les rayons en &amp;CSV…</translation>
    </message>
    <message>
        <source>Top row&apos;s angle:</source>
        <translation>Angle de la ligne du haut&#xa0;:</translation>
    </message>
    <message>
        <source>Bottom row&apos;s angle:</source>
        <translation>Angle de la ligne du bas&#xa0;:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible&#xa0;:</translation>
    </message>
    <message>
        <source>Target height:</source>
        <translation>Hauteur de la cible&#xa0;:</translation>
    </message>
    <message>
        <source>Stripe:</source>
        <translation>Rayure&#xa0;:</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Export the picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Export the rays</source>
        <translation>Exporter les rayons</translation>
    </message>
    <message>
        <source>Cannot take %1: it has %2 x %3 pixels; a target has at most %4 a side</source>
        <translation>Impossible de prendre %1&#xa0;: elle a %2 x %3 pixels&#xa0;; une cible en a au plus %4 par côté</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No case to look through.</source>
        <translation>Aucun cas à travers lequel regarder.</translation>
    </message>
    <message>
        <source>Set a wall to see a picture on it.</source>
        <translation>Placez un mur pour y voir une image.</translation>
    </message>
    <message>
        <source>Open or drop a picture for the target.</source>
        <translation>Ouvrez ou déposez une image pour la cible.</translation>
    </message>
    <message>
        <source>Vanishing line: %1 mrad.</source>
        <translation>Ligne de fuite&#xa0;: %1 mrad.</translation>
    </message>
    <message>
        <source>No ray meets the floor.</source>
        <translation>Aucun rayon n&apos;atteint le sol.</translation>
    </message>
    <message>
        <source>Lowest wall height seen: %1 m.</source>
        <translation>Plus basse hauteur du mur vue&#xa0;: %1 m.</translation>
    </message>
    <message>
        <source>Inverted bands: %1.</source>
        <translation>Bandes inversées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 on the wall at %2 m, between %3 and %4 mrad below the horizontal. %5</source>
        <translation>%1 sur le mur à %2 m, entre %3 et %4 mrad sous l&apos;horizontale. %5</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds %1 bytes; a parameter set holds at most %2</source>
        <translation>il contient %1 octets&#xa0;; un jeu de paramètres en contient au plus %2</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes, the most a parameter set holds</source>
        <translation>il contient plus de %1 octets, le maximum d&apos;un jeu de paramètres</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the data could not be formed</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: les données n&apos;ont pas pu être formées</translation>
    </message>
    <message>
        <source>it holds %1 bytes; a fit takes at most %2</source>
        <translation>il contient %1 octets&#xa0;; un ajustement en prend au plus %2</translation>
    </message>
    <message>
        <source>it holds more than %1 bytes, the most a fit takes</source>
        <translation>il contient plus de %1 octets, le maximum d&apos;un ajustement</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::FitDialog</name>
    <message>
        <source>Fit to measurements</source>
        <translation>Ajuster aux mesures</translation>
    </message>
    <message>
        <source>&amp;Open measurements…</source>
        <translation>&amp;Ouvrir des mesures…</translation>
    </message>
    <message>
        <source>No measurements loaded</source>
        <translation>Aucune mesure chargée</translation>
    </message>
    <message>
        <source>Free parameters</source>
        <translation>Paramètres libres</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;juster</translation>
    </message>
    <message>
        <source>&amp;Cancel fit</source>
        <translation>A&amp;bandonner l&apos;ajustement</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>Take the fitted parameters: one step to undo</source>
        <translation>Prendre les paramètres ajustés&#xa0;: une étape à annuler</translation>
    </message>
    <message>
        <source>parameter</source>
        <translation>paramètre</translation>
    </message>
    <message>
        <source>start</source>
        <translation>départ</translation>
    </message>
    <message>
        <source>fitted</source>
        <translation>ajusté</translation>
    </message>
    <message>
        <source>standard error</source>
        <translation>erreur type</translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation>Sélectionner tout le tableau</translation>
    </message>
    <message>
        <source>Open measurements</source>
        <translation>Ouvrir des mesures</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Fit of %1</source>
        <translation>Ajustement de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 measured values in %3 rows</source>
        <translation>%1&#xa0;: %2 valeurs mesurées en %3 lignes</translation>
    </message>
    <message>
        <source>Choose at least one free parameter.</source>
        <translation>Choisissez au moins un paramètre libre.</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustement en cours…</translation>
    </message>
    <message>
        <source>Iteration %1, χ² %2</source>
        <translation>Itération %1, χ² %2</translation>
    </message>
    <message>
        <source>%1 iterations</source>
        <translation>%1 itérations</translation>
    </message>
    <message>
        <source>%1.
χ² = %2 with %3 degrees of freedom</source>
        <translation>%1.
χ² = %2 avec %3 degrés de liberté</translation>
    </message>
    <message>
        <source>; no sigma given, so the errors are scaled by √(χ²/dof)</source>
        <translation>&#xa0;; aucun sigma donné, les erreurs sont donc mises à l&apos;échelle par √(χ²/ddl)</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>The fit&apos;s result</source>
        <translation>Le résultat de l&apos;ajustement</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::GuideDialog</name>
    <message>
        <source>Caldeor Explorer Guide</source>
        <translation>Guide de Caldeor Explorer</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Caldeor Explorer&lt;/h2&gt;&lt;p&gt;A light beam leaves its source at the height &lt;i&gt;h&lt;/i&gt; above a heated floor, slanting down at the angle &lt;i&gt;Teta&lt;/i&gt; below the horizontal. The warm air near the floor bends it: either the beam still reaches the floor, or it turns before the floor and goes on to the wall. Type a heat flux, a height, a pressure and an angle; every value counts once it is entered (Return, leaving the box, the arrow keys or the wheel), and each box then shows the value a Run stores.&lt;/p&gt;&lt;h3&gt;The plots&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Beam from its source&lt;/b&gt;: the beam&apos;s height in millimetres against the distance from its source in metres, with the floor, the turning point, the wall when one is set, and dashed the straight line the beam would follow in air of one temperature. The title says where the beam ends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Air above the floor&lt;/b&gt;: the air&apos;s temperature (bottom axis) and its refractivity (n&amp;nbsp;−&amp;nbsp;1 in millionths, top axis) against the height, from the floor to a little above the beam, with the beam&apos;s height dashed and the turning height dotted.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle against the flux&lt;/b&gt;: at the current height and pressure, the angle above which the beam reaches the floor, for every flux from 0 to 1000 W/m². Above the curve the beam reaches the floor; below it, it is bent back to the wall. The point is the current case. A click in the plot, or its arrow keys, sets the flux and the angle.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The model in words&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The floor&apos;s surface temperature &lt;i&gt;Ts&lt;/i&gt; is the far air&apos;s temperature &lt;i&gt;T0&lt;/i&gt; plus the flux divided by the heat-transfer coefficient: Ts = T0 + JQ / alpha.&lt;/li&gt;&lt;li&gt;The air follows a reference profile of two decaying exponentials over &lt;i&gt;T0&lt;/i&gt;: at a height &lt;i&gt;s&lt;/i&gt; of that profile the air is T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). The floor sits where the profile is as warm as the floor itself; that offset &lt;i&gt;z0&lt;/i&gt; is found by bisection, 31 halvings of the bracket −5 … 10 m. The air at the height &lt;i&gt;h&lt;/i&gt; above the floor has the profile&apos;s temperature at h + z0.&lt;/li&gt;&lt;li&gt;The refractive index falls as the air warms: n = 1 + (a·P + b·P²) / T, with the pressure &lt;i&gt;P&lt;/i&gt; in atm and the temperature &lt;i&gt;T&lt;/i&gt; in K.&lt;/li&gt;&lt;li&gt;Along a ray in layered air, n·cos(angle) stays the same. The beam therefore turns before the floor, and hits the wall, when nh·cos(Teta) is larger than ns, the index at the floor; otherwise it hits the floor. A factor of 1 + 10⁻¹⁴ on the cosine makes the equal case, a level beam in air of one temperature, count as the wall.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The readouts&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt; and &lt;b&gt;Air at the beam (Th)&lt;/b&gt;: the floor&apos;s and the beam&apos;s air temperatures.&lt;/li&gt;&lt;li&gt;&lt;b&gt;nh&lt;/b&gt; and &lt;b&gt;ns&lt;/b&gt;: the refractive indices at the beam and at the floor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outcome&lt;/b&gt;: the sentence the Caldeor window shows for the same case.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical grid angle&lt;/b&gt;: the smallest angle a Run accepts (a multiple of 10⁻⁵ rad) at which the beam reaches the floor; none when even 0.05 rad is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle θc&lt;/b&gt;: the angle at which nh·cos(θc) equals ns exactly; &lt;b&gt;Margin&lt;/b&gt; is the beam&apos;s angle minus θc, negative when the beam is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Turning height&lt;/b&gt; and &lt;b&gt;Distance to the turning point&lt;/b&gt;: where a bent-back beam is lowest. &lt;b&gt;Distance to the floor&lt;/b&gt;: where a beam that reaches the floor meets it. &lt;b&gt;At the wall&lt;/b&gt;: the height at which the beam meets the wall, when one is set.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Main values carry 15 significant digits, as the Caldeor window writes numbers; the grey column repeats them in other units with six. The choosers beside the angle and the pressure, and above the readouts, set the units a value is typed and shown in; files always hold the Run&apos;s own: rad, atm and K.&lt;/p&gt;&lt;h3&gt;Calibration and files&lt;/h3&gt;&lt;p&gt;The calibration panel holds the model&apos;s ten parameters. A value that is not a number is marked and changes nothing. File ▸ Save writes the set, parameters and inputs, in the format &lt;tt&gt;caldeor-cli --params&lt;/tt&gt; reads; Edit ▸ Undo takes back any change.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Caldeor Explorer&lt;/h2&gt;&lt;p&gt;Un faisceau lumineux quitte sa source à la hauteur &lt;i&gt;h&lt;/i&gt; au-dessus d&apos;un sol chauffé, incliné vers le bas de l&apos;angle &lt;i&gt;Teta&lt;/i&gt; sous l&apos;horizontale. L&apos;air chaud près du sol le courbe&#xa0;: soit le faisceau atteint malgré tout le sol, soit il tourne avant le sol et continue jusqu&apos;au mur. Saisissez un flux thermique, une hauteur, une pression et un angle&#xa0;; chaque valeur compte dès qu&apos;elle est saisie (Entrée, en quittant le champ, les flèches ou la molette), et chaque champ montre alors la valeur qu&apos;un Run enregistre.&lt;/p&gt;&lt;h3&gt;Les diagrammes&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Faisceau depuis sa source&lt;/b&gt;&#xa0;: la hauteur du faisceau en millimètres selon la distance à sa source en mètres, avec le sol, le point de retour, le mur s&apos;il y en a un, et en tirets la droite que le faisceau suivrait dans un air d&apos;une seule température. Le titre dit où le faisceau finit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Air au-dessus du sol&lt;/b&gt;&#xa0;: la température de l&apos;air (axe du bas) et sa réfractivité (n&amp;nbsp;−&amp;nbsp;1 en millionièmes, axe du haut) selon la hauteur, du sol jusqu&apos;un peu au-dessus du faisceau, avec la hauteur du faisceau en tirets et la hauteur de retour en pointillés.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Angle critique selon le flux&lt;/b&gt;&#xa0;: à la hauteur et à la pression actuelles, l&apos;angle au-dessus duquel le faisceau atteint le sol, pour chaque flux de 0 à 1000 W/m². Au-dessus de la courbe le faisceau atteint le sol&#xa0;; en dessous, il est renvoyé vers le mur. Le point est le cas actuel. Un clic dans le diagramme, ou ses touches fléchées, fixe le flux et l&apos;angle.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Le modèle en mots&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;La température de surface du sol &lt;i&gt;Ts&lt;/i&gt; est la température de l&apos;air lointain &lt;i&gt;T0&lt;/i&gt; plus le flux divisé par le coefficient de transfert thermique&#xa0;: Ts = T0 + JQ / alpha.&lt;/li&gt;&lt;li&gt;L&apos;air suit un profil de référence de deux exponentielles décroissantes au-dessus de &lt;i&gt;T0&lt;/i&gt;&#xa0;: à une hauteur &lt;i&gt;s&lt;/i&gt; de ce profil, l&apos;air est à T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). Le sol se trouve là où le profil est aussi chaud que le sol lui-même&#xa0;; ce décalage &lt;i&gt;z0&lt;/i&gt; est trouvé par dichotomie, en 31 divisions par deux de l&apos;intervalle −5 … 10 m. L&apos;air à la hauteur &lt;i&gt;h&lt;/i&gt; au-dessus du sol a la température du profil en h + z0.&lt;/li&gt;&lt;li&gt;L&apos;indice de réfraction baisse quand l&apos;air se réchauffe&#xa0;: n = 1 + (a·P + b·P²) / T, avec la pression &lt;i&gt;P&lt;/i&gt; en atm et la température &lt;i&gt;T&lt;/i&gt; en K.&lt;/li&gt;&lt;li&gt;Le long d&apos;un rayon dans un air stratifié, n·cos(angle) reste le même. Le faisceau tourne donc avant le sol, et atteint le mur, quand nh·cos(Teta) est plus grand que ns, l&apos;indice au sol&#xa0;; sinon il atteint le sol. Un facteur 1 + 10⁻¹⁴ sur le cosinus fait compter le cas d&apos;égalité, un faisceau horizontal dans un air d&apos;une seule température, comme le mur.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Les lectures&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt; et &lt;b&gt;Air au faisceau (Th)&lt;/b&gt;&#xa0;: les températures de l&apos;air au sol et au faisceau.&lt;/li&gt;&lt;li&gt;&lt;b&gt;nh&lt;/b&gt; et &lt;b&gt;ns&lt;/b&gt;&#xa0;: les indices de réfraction au faisceau et au sol.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Issue&lt;/b&gt;&#xa0;: la phrase que la fenêtre Caldeor affiche pour le même cas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Angle critique de la grille&lt;/b&gt;&#xa0;: le plus petit angle qu&apos;un Run accepte (un multiple de 10⁻⁵ rad) pour lequel le faisceau atteint le sol&#xa0;; aucun quand même 0,05 rad est renvoyé.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Angle critique θc&lt;/b&gt;&#xa0;: l&apos;angle pour lequel nh·cos(θc) vaut exactement ns&#xa0;; la &lt;b&gt;Marge&lt;/b&gt; est l&apos;angle du faisceau moins θc, négative quand le faisceau est renvoyé.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hauteur de retour&lt;/b&gt; et &lt;b&gt;Distance au point de retour&lt;/b&gt;&#xa0;: là où un faisceau renvoyé est le plus bas. &lt;b&gt;Distance au sol&lt;/b&gt;&#xa0;: là où un faisceau qui atteint le sol le rencontre. &lt;b&gt;Au mur&lt;/b&gt;&#xa0;: la hauteur à laquelle le faisceau rencontre le mur, s&apos;il y en a un.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Les valeurs principales ont 15 chiffres significatifs, comme la fenêtre Caldeor écrit les nombres&#xa0;; la colonne grise les répète dans d&apos;autres unités avec six. Les sélecteurs à côté de l&apos;angle et de la pression, et au-dessus des lectures, fixent les unités dans lesquelles une valeur est saisie et affichée&#xa0;; les fichiers gardent toujours celles du Run&#xa0;: rad, atm et K.&lt;/p&gt;&lt;h3&gt;Étalonnage et fichiers&lt;/h3&gt;&lt;p&gt;Le panneau d&apos;étalonnage contient les dix paramètres du modèle. Une valeur qui n&apos;est pas un nombre est marquée et ne change rien. Fichier ▸ Enregistrer le jeu écrit le jeu, paramètres et entrées, dans le format que lit &lt;tt&gt;caldeor-cli --params&lt;/tt&gt;&#xa0;; Édition ▸ Annuler reprend toute modification.&lt;/p&gt;</translation>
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
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Heat flux JQ, W/m²</source>
        <translation>Flux thermique JQ, W/m²</translation>
    </message>
    <message>
        <source>Beam height h, m</source>
        <translation>Hauteur du faisceau h, m</translation>
    </message>
    <message>
        <source>Pressure P</source>
        <translation>Pression P</translation>
    </message>
    <message>
        <source>Beam angle Teta</source>
        <translation>Angle du faisceau Teta</translation>
    </message>
    <message>
        <source>0 … 1000 W/m², into the floor</source>
        <translation>0 … 1000 W/m², dans le sol</translation>
    </message>
    <message>
        <source>0.001 … 2 m above the floor, to the millimetre</source>
        <translation>0,001 … 2 m au-dessus du sol, au millimètre près</translation>
    </message>
    <message>
        <source>Pmin … Pmax, to 0.01 atm</source>
        <translation>Pmin … Pmax, à 0,01 atm près</translation>
    </message>
    <message>
        <source>0 … 0.05 rad below the horizontal, to 1E-5 rad</source>
        <translation>0 … 0,05 rad sous l&apos;horizontale, à 1E-5 rad près</translation>
    </message>
    <message>
        <source>Beam angle in mrad and degrees</source>
        <translation>Angle du faisceau en mrad et en degrés</translation>
    </message>
    <message>
        <source>Unit of the beam angle</source>
        <translation>Unité de l&apos;angle du faisceau</translation>
    </message>
    <message>
        <source>Unit of the pressure</source>
        <translation>Unité de la pression</translation>
    </message>
    <message>
        <source>&amp;Wall at</source>
        <translation>&amp;Mur à</translation>
    </message>
    <message>
        <source>Wall set</source>
        <translation>Mur placé</translation>
    </message>
    <message>
        <source>Wall distance, m</source>
        <translation>Distance du mur, m</translation>
    </message>
    <message>
        <source>Distance from the beam&apos;s source to the wall</source>
        <translation>Distance de la source du faisceau au mur</translation>
    </message>
    <message>
        <source>Heat flu&amp;x JQ</source>
        <translation>Flu&amp;x thermique JQ</translation>
    </message>
    <message>
        <source>Hei&amp;ght h</source>
        <translation>&amp;Hauteur h</translation>
    </message>
    <message>
        <source>&amp;Pressure P</source>
        <translation>Pressio&amp;n P</translation>
    </message>
    <message>
        <source>&amp;Angle Teta</source>
        <translation>An&amp;gle Teta</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::MapChart</name>
    <message>
        <source>Critical angle against the flux</source>
        <translation>Angle critique selon le flux</translation>
    </message>
    <message>
        <source>Map of the critical angle</source>
        <translation>Carte de l&apos;angle critique</translation>
    </message>
    <message>
        <source>Click, or use the arrow keys, to set the flux and the angle</source>
        <translation>Cliquez, ou utilisez les flèches, pour fixer le flux et l&apos;angle</translation>
    </message>
    <message>
        <source>Above: reaches the floor</source>
        <translation>Au-dessus&#xa0;: atteint le sol</translation>
    </message>
    <message>
        <source>Below: bent back to the wall</source>
        <translation>En dessous&#xa0;: renvoyé vers le mur</translation>
    </message>
    <message>
        <source>This case</source>
        <translation>Ce cas</translation>
    </message>
    <message>
        <source>reaches the floor</source>
        <translation>atteint le sol</translation>
    </message>
    <message>
        <source>bent back to the wall</source>
        <translation>renvoyé vers le mur</translation>
    </message>
    <message>
        <source>heat flux (W/m²)</source>
        <translation>flux thermique (W/m²)</translation>
    </message>
    <message>
        <source>angle (mrad)</source>
        <translation>angle (mrad)</translation>
    </message>
    <message>
        <source>Critical angle against the flux: no curve; %1</source>
        <translation>Angle critique selon le flux&#xa0;: aucune courbe&#xa0;; %1</translation>
    </message>
    <message>
        <source>Critical angle against the flux: not computed yet</source>
        <translation>Angle critique selon le flux&#xa0;: pas encore calculé</translation>
    </message>
    <message>
        <source>Critical angle against the flux: %1 mrad at %2 W/m² rising to %3 mrad at %4 W/m²</source>
        <translation>Angle critique selon le flux&#xa0;: %1 mrad à %2 W/m², montant à %3 mrad à %4 W/m²</translation>
    </message>
    <message>
        <source>%1; this case at %2 W/m² and %3 mrad</source>
        <translation>%1&#xa0;; ce cas à %2 W/m² et %3 mrad</translation>
    </message>
    <message>
        <source>%1. A click or the arrow keys set the flux and the angle.</source>
        <translation>%1. Un clic ou les flèches fixent le flux et l&apos;angle.</translation>
    </message>
    <message>
        <source>critical angle (mrad)</source>
        <translation>angle critique (mrad)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::PhysicsPresets</name>
    <message>
        <source>From the physics of air</source>
        <translation>D&apos;après la physique de l&apos;air</translation>
    </message>
    <message>
        <source>Preset from the physics of air</source>
        <translation>Préréglage d&apos;après la physique de l&apos;air</translation>
    </message>
    <message>
        <source>Appl&amp;y preset</source>
        <translation>Appl&amp;iquer le préréglage</translation>
    </message>
    <message>
        <source>Its parameters, and a scene&apos;s inputs, as if typed</source>
        <translation>Ses paramètres, et les entrées d&apos;une scène, comme s&apos;ils étaient tapés</translation>
    </message>
    <message>
        <source>Helpers…</source>
        <translation>Assistants…</translation>
    </message>
    <message>
        <source>a from the air&apos;s refractivity, T0 and alpha from the floor&apos;s heat transfer, at conditions you choose</source>
        <translation>a d&apos;après la réfractivité de l&apos;air, T0 et alpha d&apos;après le transfert thermique du sol, dans les conditions de votre choix</translation>
    </message>
    <message>
        <source>Window defaults</source>
        <translation>Valeurs de la fenêtre</translation>
    </message>
    <message>
        <source>Dry air, 633 nm</source>
        <translation>Air sec, 633 nm</translation>
    </message>
    <message>
        <source>Laboratory air, 633 nm, 50 % RH</source>
        <translation>Air de laboratoire, 633 nm, 50 % HR</translation>
    </message>
    <message>
        <source>Laser over a hot plate, wall at 10 m</source>
        <translation>Laser au-dessus d&apos;une plaque chaude, mur à 10 m</translation>
    </message>
    <message>
        <source>Road in summer sun</source>
        <translation>Route au soleil d&apos;été</translation>
    </message>
    <message>
        <source>Refractivity from the physics of air</source>
        <translation>Réfractivité d&apos;après la physique de l&apos;air</translation>
    </message>
    <message>
        <source>Heat transfer from the physics of air</source>
        <translation>Transfert thermique d&apos;après la physique de l&apos;air</translation>
    </message>
</context>
<context>
    <name>PinnedCases</name>
    <message>
        <source>%1: %2 W/m², %3 mm, %4 atm, %5 mrad</source>
        <translation>%1&#xa0;: %2 W/m², %3 mm, %4 atm, %5 mrad</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::PlotDataDialog</name>
    <message>
        <source>%1 as a table</source>
        <translation>%1 sous forme de tableau</translation>
    </message>
    <message>
        <source>Plot data</source>
        <translation>Données des diagrammes</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ProfileChart</name>
    <message>
        <source>Air above the floor</source>
        <translation>Air au-dessus du sol</translation>
    </message>
    <message>
        <source>Profile plot</source>
        <translation>Diagramme du profil</translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation>hauteur (mm)</translation>
    </message>
    <message>
        <source>beam</source>
        <translation>faisceau</translation>
    </message>
    <message>
        <source>turning</source>
        <translation>retour</translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; turning height %5 mm; n − 1 from %6 to %7 millionths</source>
        <translation>Air au-dessus du sol&#xa0;: %1 %2 au sol, %3 %2 à la hauteur du faisceau %4 mm&#xa0;; hauteur de retour %5 mm&#xa0;; n − 1 de %6 à %7 millionièmes</translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; n − 1 from %5 to %6 millionths</source>
        <translation>Air au-dessus du sol&#xa0;: %1 %2 au sol, %3 %2 à la hauteur du faisceau %4 mm&#xa0;; n − 1 de %5 à %6 millionièmes</translation>
    </message>
    <message>
        <source>Air above the floor: no case; %1</source>
        <translation>Air au-dessus du sol&#xa0;: aucun cas&#xa0;; %1</translation>
    </message>
    <message>
        <source>air temperature (%1)</source>
        <translation>température (%1)</translation>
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
        <translation>Air au faisceau (Th)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Critical grid angle</source>
        <translation>Angle critique de la grille</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Critical angle θc</source>
        <translation>Angle critique θc</translation>
    </message>
    <message>
        <source>Margin (angle − θc)</source>
        <translation>Marge (angle − θc)</translation>
    </message>
    <message>
        <source>Turning height</source>
        <translation>Hauteur de retour</translation>
    </message>
    <message>
        <source>Distance to the turning point</source>
        <translation>Distance au point de retour</translation>
    </message>
    <message>
        <source>Distance to the floor</source>
        <translation>Distance au sol</translation>
    </message>
    <message>
        <source>no wall set</source>
        <translation>aucun mur placé</translation>
    </message>
    <message>
        <source>reaches the floor first</source>
        <translation>atteint d&apos;abord le sol</translation>
    </message>
    <message>
        <source>At the wall</source>
        <translation>Au mur</translation>
    </message>
    <message>
        <source>Light Beam hits the wall</source>
        <translation>Le faisceau lumineux atteint le mur</translation>
    </message>
    <message>
        <source>Light Beam hits the Floor</source>
        <translation>Le faisceau lumineux atteint le sol</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::ReadoutsPanel</name>
    <message>
        <source>Readouts</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <source>Unit of the temperatures</source>
        <translation>Unité des températures</translation>
    </message>
    <message>
        <source>&amp;Temperatures in</source>
        <translation>T&amp;empératures en</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1, other units</source>
        <translation>%1, autres unités</translation>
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
        <translation>Jeux Caldeor (*.caldeor);;Jeux de paramètres (*.params *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a set</source>
        <translation>Ouvrir un jeu</translation>
    </message>
    <message>
        <source>&amp;Open set…</source>
        <translation>&amp;Ouvrir un jeu…</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouvrir un jeu &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save set</source>
        <translation>&amp;Enregistrer le jeu</translation>
    </message>
    <message>
        <source>Save set &amp;as…</source>
        <translation>Enregistrer le jeu &amp;sous…</translation>
    </message>
    <message>
        <source>Save the changes to the set before closing?</source>
        <translation>Enregistrer les modifications du jeu avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Changes not saved are lost.</source>
        <translation>Les modifications non enregistrées sont perdues.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] — Caldeor Explorer</source>
        <translation>%1[*] — Caldeor Explorer</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Caldeor Explorer</source>
        <translation>Caldeor Explorer</translation>
    </message>
    <message>
        <source>Save the set</source>
        <translation>Enregistrer le jeu</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::SetHistory</name>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Change %1 and %2</source>
        <translation>Modifier %1 et %2</translation>
    </message>
    <message>
        <source>Change the set</source>
        <translation>Modifier le jeu</translation>
    </message>
</context>
<context>
    <name>StudyMessages</name>
    <message>
        <source>line %1, %2: %3</source>
        <translation>ligne %1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a range; one case takes one value</source>
        <translation>«&#xa0;%1&#xa0;» est une plage&#xa0;; un cas prend une seule valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range START:STOP:STEP of three numbers</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage START:STOP:STEP de trois nombres</translation>
    </message>
    <message>
        <source>expected name = value, found &apos;%1&apos;</source>
        <translation>nom = valeur attendu, «&#xa0;%1&#xa0;» trouvé</translation>
    </message>
    <message>
        <source>no name before &apos;=&apos;</source>
        <translation>aucun nom avant «&#xa0;=&#xa0;»</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;</source>
        <translation>nom inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already set on line %2</source>
        <translation>«&#xa0;%1&#xa0;» est déjà fixé à la ligne %2</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <source>the wall distance must be 0 m or more</source>
        <translation>la distance du mur doit être de 0 m ou plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more digits than its box can hold</source>
        <translation>«&#xa0;%1&#xa0;» a plus de chiffres que son champ ne peut en contenir</translation>
    </message>
    <message>
        <source>
(The quoted text holds %1 characters; %2 are left out.)</source>
        <translation>
(Le texte cité contient %1 caractères&#xa0;; %2 sont omis.)</translation>
    </message>
</context>
<context>
    <name>caldeor::explorer::TransferChart</name>
    <message>
        <source>Wall height against the ray&apos;s angle</source>
        <translation>Hauteur du mur selon l&apos;angle du rayon</translation>
    </message>
    <message>
        <source>Transfer curve</source>
        <translation>Courbe de transfert</translation>
    </message>
    <message>
        <source>Wall height</source>
        <translation>Hauteur du mur</translation>
    </message>
    <message>
        <source>Upside down</source>
        <translation>À l&apos;envers</translation>
    </message>
    <message>
        <source>Vanishing line</source>
        <translation>Ligne de fuite</translation>
    </message>
    <message>
        <source>angle below the horizontal (mrad)</source>
        <translation>angle sous l&apos;horizontale (mrad)</translation>
    </message>
    <message>
        <source>wall height (m)</source>
        <translation>hauteur du mur (m)</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: %1 rays from %2 to %3 mrad; %4 meet the wall; vanishing line at %5 mrad</source>
        <translation>Hauteur du mur selon l&apos;angle du rayon&#xa0;: %1 rayons de %2 à %3 mrad&#xa0;; %4 atteignent le mur&#xa0;; ligne de fuite à %5 mrad</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: %1 rays from %2 to %3 mrad; %4 meet the wall</source>
        <translation>Hauteur du mur selon l&apos;angle du rayon&#xa0;: %1 rayons de %2 à %3 mrad&#xa0;; %4 atteignent le mur</translation>
    </message>
    <message>
        <source>Wall height against the ray&apos;s angle: no rays; %1</source>
        <translation>Hauteur du mur selon l&apos;angle du rayon&#xa0;: aucun rayon&#xa0;; %1</translation>
    </message>
</context>
<context>
    <name>WarningTexts</name>
    <message>
        <source>%1 = %2 is a negative amplitude: the air profile is not a warm layer.</source>
        <translation>%1 = %2 est une amplitude négative&#xa0;: le profil de l&apos;air n&apos;est pas une couche chaude.</translation>
    </message>
    <message>
        <source>%1 = %2 is a negative decay height: the air profile is not a warm layer.</source>
        <translation>%1 = %2 est une hauteur de décroissance négative&#xa0;: le profil de l&apos;air n&apos;est pas une couche chaude.</translation>
    </message>
    <message>
        <source>Pmin = %1 atm is above Pmax = %2 atm: every pressure becomes Pmax.</source>
        <translation>Pmin = %1 atm est au-dessus de Pmax = %2 atm&#xa0;: toute pression devient Pmax.</translation>
    </message>
    <message>
        <source>At %1 W/m², Ts = %2 K: the air profile never gets as warm as Ts, so its offset ends at the bottom of its range (%3 m) and the temperatures are meaningless.</source>
        <translation>À %1 W/m², Ts = %2 K&#xa0;: le profil de l&apos;air n&apos;atteint jamais Ts, son décalage finit donc au bas de sa plage (%3 m) et les températures n&apos;ont pas de sens.</translation>
    </message>
    <message>
        <source>At %1 W/m², Ts = %2 K: the air profile never cools down to Ts, so its offset ends at the top of its range (%3 m) and the temperatures are meaningless.</source>
        <translation>À %1 W/m², Ts = %2 K&#xa0;: le profil de l&apos;air ne refroidit jamais jusqu&apos;à Ts, son décalage finit donc en haut de sa plage (%3 m) et les températures n&apos;ont pas de sens.</translation>
    </message>
</context>
</TS>
