<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Caldeor Explorer %1&lt;/h3&gt;&lt;p&gt;The beam, the air above a heated floor and where the beam flips.&lt;/p&gt;&lt;p&gt;Copyright © the Caldeor developers.&lt;br&gt;Caldeor is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). There is NO WARRANTY, to the extent permitted by law.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Caldeor Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirHelpersDialog</name>
    <message>
        <source>Calibrations from the physics of air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refractivity: a, with b = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified Edlén</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By dew point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacuum wavelength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply a and b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat transfer: T0 and alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far air and surroundings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat flux of interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply T0 and alpha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BeamChart</name>
    <message>
        <source>Beam from its source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight in uniform air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>distance (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; turning point %1 mm at %2 m; critical angle %3 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam: bent back to the wall; critical angle %1 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam: reaches the floor at %1 m; critical angle %2 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam: reaches the floor; critical angle %1 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; meets the wall at %2 m at the height %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam: no case; %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>air temperature far above the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heat-transfer coefficient between floor and air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decay height of the first profile term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude of the first profile term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decay height of the second profile term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amplitude of the second profile term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear pressure coefficient of the air&apos;s refractivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadratic pressure coefficient of the air&apos;s refractivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lowest pressure a computation accepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>highest pressure a computation accepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All ten parameters as the window starts with them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W&amp;indow defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a = 0.1321 K/atm and b = 0.03283 K/atm², the window&apos;s own refractivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dry air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a = 0.0800 K/atm, b = 0: dry air&apos;s refractivity, n − 1 ≈ 2.93·10⁻⁴ at 0 °C and 1 atm, visible light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a and b:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration warnings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Cannot write %1: the plot has no picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonPanel</name>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this case: its inputs, parameters and results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the kept case whose column is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept cases in caldeor-cli&apos;s columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept cases beside this case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the kept cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This case failed: there is nothing to keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 − this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep for comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove all kept cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to measurements…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preset %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last state could not be restored (%1); the window starts from the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings cannot be written to %1: the window&apos;s state will not be kept at quit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 bytes; a parameter set holds at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than %1 bytes, the most a parameter set holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data could not be formed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>Fit to measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open measurements…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurements loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the fitted parameters: one step to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the whole table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes, more than a fit takes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 measured values in %3 rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose at least one free parameter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration %1, χ² %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.
χ² = %2 with %3 degrees of freedom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; no sigma given, so the errors are scaled by √(χ²/dof)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Caldeor Explorer Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Caldeor Explorer&lt;/h2&gt;&lt;p&gt;A light beam leaves its source at the height &lt;i&gt;h&lt;/i&gt; above a heated floor, slanting down at the angle &lt;i&gt;Teta&lt;/i&gt; below the horizontal. The warm air near the floor bends it: either the beam still reaches the floor, or it turns before the floor and goes on to the wall. Type a heat flux, a height, a pressure and an angle; every value counts once it is entered (Return, leaving the box, the arrow keys or the wheel), and each box then shows the value a Run stores.&lt;/p&gt;&lt;h3&gt;The plots&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Beam from its source&lt;/b&gt;: the beam&apos;s height in millimetres against the distance from its source in metres, with the floor, the turning point, the wall when one is set, and dashed the straight line the beam would follow in air of one temperature. The title says where the beam ends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Air above the floor&lt;/b&gt;: the air&apos;s temperature (bottom axis) and its refractivity (n&amp;nbsp;−&amp;nbsp;1 in millionths, top axis) against the height, from the floor to a little above the beam, with the beam&apos;s height dashed and the turning height dotted.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle against the flux&lt;/b&gt;: at the current height and pressure, the angle above which the beam reaches the floor, for every flux from 0 to 1000 W/m². Above the curve the beam reaches the floor; below it, it is bent back to the wall. The point is the current case. A click in the plot, or its arrow keys, sets the flux and the angle.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The model in words&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The floor&apos;s surface temperature &lt;i&gt;Ts&lt;/i&gt; is the far air&apos;s temperature &lt;i&gt;T0&lt;/i&gt; plus the flux divided by the heat-transfer coefficient: Ts = T0 + JQ / alpha.&lt;/li&gt;&lt;li&gt;The air follows a reference profile of two decaying exponentials over &lt;i&gt;T0&lt;/i&gt;: at a height &lt;i&gt;s&lt;/i&gt; of that profile the air is T0 + hAa·exp(−s / hDa) + hAb·exp(−s / hDb). The floor sits where the profile is as warm as the floor itself; that offset &lt;i&gt;z0&lt;/i&gt; is found by bisection, 31 halvings of the bracket −5 … 10 m. The air at the height &lt;i&gt;h&lt;/i&gt; above the floor has the profile&apos;s temperature at h + z0.&lt;/li&gt;&lt;li&gt;The refractive index falls as the air warms: n = 1 + (a·P + b·P²) / T, with the pressure &lt;i&gt;P&lt;/i&gt; in atm and the temperature &lt;i&gt;T&lt;/i&gt; in K.&lt;/li&gt;&lt;li&gt;Along a ray in layered air, n·cos(angle) stays the same. The beam therefore turns before the floor, and hits the wall, when nh·cos(Teta) is larger than ns, the index at the floor; otherwise it hits the floor. A factor of 1 + 10⁻¹⁴ on the cosine makes the equal case, a level beam in air of one temperature, count as the wall.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The readouts&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt; and &lt;b&gt;Air at the beam (Th)&lt;/b&gt;: the floor&apos;s and the beam&apos;s air temperatures.&lt;/li&gt;&lt;li&gt;&lt;b&gt;nh&lt;/b&gt; and &lt;b&gt;ns&lt;/b&gt;: the refractive indices at the beam and at the floor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Outcome&lt;/b&gt;: the sentence the Caldeor window shows for the same case.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical grid angle&lt;/b&gt;: the smallest angle a Run accepts (a multiple of 10⁻⁵ rad) at which the beam reaches the floor; none when even 0.05 rad is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Critical angle θc&lt;/b&gt;: the angle at which nh·cos(θc) equals ns exactly; &lt;b&gt;Margin&lt;/b&gt; is the beam&apos;s angle minus θc, negative when the beam is bent back.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Turning height&lt;/b&gt; and &lt;b&gt;Distance to the turning point&lt;/b&gt;: where a bent-back beam is lowest. &lt;b&gt;Distance to the floor&lt;/b&gt;: where a beam that reaches the floor meets it. &lt;b&gt;At the wall&lt;/b&gt;: the height at which the beam meets the wall, when one is set.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Main values carry 15 significant digits, as the Caldeor window writes numbers; the grey column repeats them in other units with six. The choosers beside the angle and the pressure, and above the readouts, set the units a value is typed and shown in; files always hold the Run&apos;s own: rad, atm and K.&lt;/p&gt;&lt;h3&gt;Calibration and files&lt;/h3&gt;&lt;p&gt;The calibration panel holds the model&apos;s ten parameters. A value that is not a number is marked and changes nothing. File ▸ Save writes the set, parameters and inputs, in the format &lt;tt&gt;caldeor-cli --params&lt;/tt&gt; reads; Edit ▸ Undo takes back any change.&lt;/p&gt;</source>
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
    <name>MapChart</name>
    <message>
        <source>Critical angle against the flux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map of the critical angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, or use the arrow keys, to set the flux and the angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above: reaches the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below: bent back to the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reaches the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bent back to the wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heat flux (W/m²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle (mrad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical angle against the flux: no curve; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical angle against the flux: not computed yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical angle against the flux: %1 mrad at %2 W/m² rising to %3 mrad at %4 W/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; this case at %2 W/m² and %3 mrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. A click or the arrow keys set the flux and the angle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>critical angle (mrad)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhysicsPresets</name>
    <message>
        <source>From the physics of air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset from the physics of air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appl&amp;y preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its parameters, and a scene&apos;s inputs, as if typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helpers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a from the air&apos;s refractivity, T0 and alpha from the floor&apos;s heat transfer, at conditions you choose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinnedCases</name>
    <message>
        <source>%1: %2 W/m², %3 mm, %4 atm, %5 mrad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileChart</name>
    <message>
        <source>Air above the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; turning height %5 mm; n − 1 from %6 to %7 millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air above the floor: %1 %2 at the floor, %3 %2 at the beam&apos;s height %4 mm; n − 1 from %5 to %6 millionths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air above the floor: no case; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air temperature (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadoutsPanel</name>
    <message>
        <source>Readouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of the temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temperatures in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, other units</source>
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
<context>
    <name>SetHistory</name>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyMessages</name>
    <message>
        <source>line %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a range; one case takes one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a range START:STOP:STEP of three numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected name = value, found &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name before &apos;=&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already set on line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the wall distance must be 0 m or more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
