<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ExplorerWindow</name>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read&amp;outs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compariso&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beam plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Profile plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;%1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its path as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy readouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;default parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too&amp;ls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Caldeor Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the beam path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>= %1 mrad = %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat flux JQ, W/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam height h, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam angle Teta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 … 1000 W/m², into the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.001 … 2 m above the floor, to the millimetre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pmin … Pmax, to 0.01 atm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 … 0.05 rad below the horizontal, to 1E-5 rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam angle in mrad and degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the beam angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wall at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall distance, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the beam&apos;s source to the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat flu&amp;x JQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hei&amp;ght h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pressure P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angle Teta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetFiles</name>
    <message>
        <source>Caldeor sets (*.caldeor);;Parameter sets (*.params *.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open set…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save set &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to the set before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes not saved are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] — Caldeor Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caldeor Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
