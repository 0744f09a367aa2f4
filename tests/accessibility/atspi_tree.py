#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The explorer's and the window's accessibility trees as Orca reads them, through AT-SPI.

Run by atspi_tree_test.sh inside a D-Bus session with the accessibility bus up; the programs
are named by CALDEOR_EXPLORER and CALDEOR_WINDOW. Checks, in English and in German:
  - every control has a name and a role (no "unknown" node);
  - every readout is read with its value and its unit;
  - every plot is a chart whose description says what it shows now, and its points can be
    read as a table (Tools > Plot data);
  - every control can be reached by keyboard: focusable, and every menu item has a key;
  - the same in the dialogs opened from the menus: the fit (its result a table with its
    columns), what the eye sees (its picture and transfer curve named and described as they
    are now), and the comparison's table of kept cases, read cell by cell;
and that the window's hidden calibration page stays out of its tree.
Prints each fault and ends with status 1 when there is one."""
import os
import re
import subprocess
import sys
import time

import pyatspi

FAULTS = []

# The controls a user works; each needs a name, and the keyboard must reach it.
CONTROLS = {'push button', 'check box', 'spin button', 'combo box', 'text', 'page tab',
            'table', 'chart', 'menu item', 'check menu item', 'radio menu item'}
FOCUSED = CONTROLS - {'menu item', 'check menu item', 'radio menu item', 'page tab'}


def Fault(text):
    FAULTS.append(text)
    print('FAULT:', text, flush=True)


def Children(node):
    try:
        count = node.childCount
    except Exception:  # a node gone while it was read
        return []
    children = []
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            children.append(child)
    return children


def Walk(node):
    yield node
    for child in Children(node):
        yield from Walk(child)


def Role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ''


def FindApplication(name, seconds=180, frame=None):
    """The application of that name (or, with frame, whose top window has that title). A
    program built with the sanitizers, on a machine busy with other tests, may take long to
    start: the wait ends as soon as it is there."""
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in Children(desktop):
            frames = [c for c in Children(app) if Role(c) == 'frame']
            if frame is not None and any(c.name == frame for c in Children(app)):
                return app
            if frame is None and app.name == name and frames:
                return app
        time.sleep(0.2)
    return None


def WaitFor(find, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return find()


def Start(program, *arguments):
    # Its messages go to a file, which a pipe nobody reads would fill and stop the program.
    log = open(os.path.join(os.environ['CALDEOR_WORK'], os.path.basename(program) + '.log'), 'ab')
    return subprocess.Popen([program, *arguments], stdin=subprocess.DEVNULL,
                            stdout=log, stderr=log)


def Stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def KeyBindings(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getKeyBinding(i) for i in range(action.nActions)]


def Charts(app):
    return {node.name: node for node in Walk(app) if Role(node) == 'chart'}


def CheckNamesRolesAndKeys(app, where, fewest=40):
    controls = 0
    for node in Walk(app):
        role = Role(node)
        if role in ('unknown', ''):
            Fault(f'{where}: a node without a role, named {node.name!r}')
        if role not in CONTROLS:
            continue
        controls += 1
        if not node.name.strip():
            Fault(f'{where}: a {role} without a name')
        state = node.getState()
        if role in FOCUSED and not state.contains(pyatspi.STATE_FOCUSABLE):
            Fault(f'{where}: the {role} {node.name!r} cannot take the keyboard')
        if role.endswith('menu item') and not any(k.strip() for k in KeyBindings(node)):
            Fault(f'{where}: the menu item {node.name!r} has no key')
    if controls < fewest:
        Fault(f'{where}: only {controls} controls in the tree')


# The readouts with the unit each is read in; nh and ns are pure numbers, the outcome words.
READOUT_UNITS = {
    'Ts': ' K', 'Air at the beam (Th)': ' K', 'nh': '', 'ns': '',
    'Critical angle θc': ' rad', 'Margin (angle − θc)': ' rad', 'Turning height': ' m',
    'Distance to the turning point': ' m', 'At the wall': ' m',
}


def CheckReadouts(app):
    labels = {}
    for node in Walk(app):
        if Role(node) == 'label' and node.description:
            labels[node.name] = node.description
    for caption, unit in READOUT_UNITS.items():
        reading = labels.get(caption)
        if reading is None:
            Fault(f'readout {caption!r} is not read with a value')
            continue
        value = reading.split(',')[0]
        if not re.fullmatch(r'-?\d+(\.\d+)?(E-?\d+)?' + re.escape(unit), value):
            Fault(f'readout {caption!r} reads {reading!r}, not a number in{unit or " no unit"}')
    if labels.get('Outcome') != 'Light Beam hits the wall':
        Fault(f'the outcome reads {labels.get("Outcome")!r}')
    return labels


def Number(text):
    return float(text)


def CheckCharts(app, labels):
    charts = Charts(app)
    for name in ('Beam plot', 'Profile plot', 'Map of the critical angle'):
        if name not in charts:
            Fault(f'no chart {name!r} among {sorted(charts)}')
            return
    beam = charts['Beam plot'].description
    match = re.fullmatch(r'Beam: bent back to the wall; turning point ([\d.]+) mm at ([\d.]+) m; '
                         r'critical angle ([\d.]+) mrad; meets the wall at 0\.6 m at the height '
                         r'([\d.]+) mm', beam)
    if not match:
        Fault(f'the beam is described as {beam!r}')
    else:
        # The description's three digits against the readouts' fifteen.
        turning = Number(labels['Turning height'].split(',')[0].removesuffix(' m')) * 1000
        distance = Number(labels['Distance to the turning point'].removesuffix(' m'))
        critical = Number(labels['Critical angle θc'].split(',')[0].removesuffix(' rad')) * 1000
        wall = Number(labels['At the wall'].split(',')[0].removesuffix(' m')) * 1000
        for said, value, what in ((match[1], turning, 'turning height'),
                                  (match[2], distance, 'turning distance'),
                                  (match[3], critical, 'critical angle'),
                                  (match[4], wall, 'height at the wall')):
            if float(f'{value:.3g}') != float(said):
                Fault(f'the beam\'s {what} is said as {said}, the readout is {value}')
    profile = charts['Profile plot'].description
    if not re.fullmatch(r"Air above the floor: [\d.]+ K at the floor, [\d.]+ K at the beam's "
                        r"height 5 mm; turning height [\d.]+ mm; n − 1 from [\d.]+ to [\d.]+ "
                        r"millionths", profile):
        Fault(f'the profile is described as {profile!r}')
    curve = charts['Map of the critical angle'].description
    if not re.fullmatch(r'Critical angle against the flux: [\d.]+ mrad at 0 W/m² rising to '
                        r'[\d.]+ mrad at 1000 W/m²; this case at 500 W/m² and 2 mrad\. A click or '
                        r'the arrow keys set the flux and the angle\.', curve):
        Fault(f'the map is described as {curve!r}')


def CheckDataTables(app):
    item = next((n for n in Walk(app)
                 if Role(n) == 'menu item' and n.name == 'Plot data…'), None)
    if item is None:
        Fault('no menu item Plot data…')
        return
    item.queryAction().doAction(0)
    beam = Charts(app).get('Beam plot')

    def Table():
        for node in Walk(app):
            if Role(node) == 'table' and node.name == 'Beam plot as a table':
                return node
        return None

    table = WaitFor(Table)
    if table is None:
        Fault('Plot data shows no table of the beam plot')
        return
    cells = table.queryTable()
    headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    if headers != ['distance (m)', 'height (mm)']:
        Fault(f'the beam table has the columns {headers}')
    if cells.nRows < 10:
        Fault(f'the beam table has {cells.nRows} rows')
    else:
        first = cells.getAccessibleAt(0, 1).name
        if float(first) != 5:  # the beam starts at its height, 5 mm
            Fault(f'the beam table starts at the height {first!r}')
    if beam is not None and table.description != beam.description:
        Fault(f'the table is described as {table.description!r}')


def MenuItem(app, name):
    return next((n for n in Walk(app) if Role(n) == 'menu item' and n.name == name), None)


def OpenDialog(app, item_name, title):
    """The dialog a menu item opens, as a top window of the application named title."""
    item = MenuItem(app, item_name)
    if item is None:
        Fault(f'no menu item {item_name!r}')
        return None
    item.queryAction().doAction(0)
    dialog = WaitFor(lambda: next((c for c in Children(app) if c.name == title), None))
    if dialog is None:
        Fault(f'{item_name} opens no window {title!r}: {[c.name for c in Children(app)]}')
    return dialog


def Press(node):
    """A button pressed as a screen reader's user presses it, through its first action."""
    action = node.queryAction()
    action.doAction(0)


def CheckFitDialog(app):
    dialog = OpenDialog(app, 'Fit to measurements…', 'Fit to measurements')
    if dialog is None:
        return
    CheckNamesRolesAndKeys(dialog, 'the fit', fewest=12)
    names = {n.name for n in Walk(dialog) if Role(n) == 'check box'}
    # The model's ten parameters, each free or not.
    wanted = {'T0', 'alpha', 'hDa', 'hAa', 'hDb', 'hAb', 'a', 'b', 'Pmin', 'Pmax'}
    if not wanted <= names:
        Fault(f'the fit offers the free parameters {sorted(names)}')
    buttons = {n.name for n in Walk(dialog) if Role(n) == 'push button'}
    for button in ('Open measurements…', 'Fit', 'Cancel fit', 'Apply', 'Close'):
        if button not in buttons:
            Fault(f'the fit has no button {button!r} among {sorted(buttons)}')
    table = next((n for n in Walk(dialog) if Role(n) == 'table'), None)
    if table is None:
        Fault('the fit shows no table for its result')
    else:
        cells = table.queryTable()
        headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
        if headers != ['parameter', 'start', 'fitted', 'standard error']:
            Fault(f'the fit\'s table has the columns {headers}')


def CheckEyeView(app):
    dialog = OpenDialog(app, 'What the eye sees…', 'What the eye sees')
    if dialog is None:
        return
    CheckNamesRolesAndKeys(dialog, 'what the eye sees', fewest=8)
    # The set's wall at 0.6 m, looked at between the dialog's own angles.
    picture = WaitFor(lambda: next((n for n in Walk(dialog) if n.name == 'What the eye sees'
                                    and Role(n) in ('image', 'label') and n.description), None))
    if picture is None:
        Fault('the eye\'s picture has no description')
    elif not re.fullmatch(r'Stripes on the wall at 0\.6 m, between -?[\d.]+ and -?[\d.]+ mrad '
                          r'below the horizontal\. Vanishing line: [\d.]+ mrad\. .*'
                          r'Inverted bands: \d+\.', picture.description):
        Fault(f'the eye\'s picture is described as {picture.description!r}')
    curve = next((n for n in Walk(dialog) if Role(n) == 'chart'), None)
    if curve is None or curve.name != 'Transfer curve':
        Fault(f'the transfer curve is {curve and curve.name!r}')
    elif not re.fullmatch(r"Wall height against the ray's angle: (\d+) rays from -?[\d.]+ to "
                          r"-?[\d.]+ mrad; (\d+) meet the wall; vanishing line at [\d.]+ mrad",
                          curve.description):
        Fault(f'the transfer curve is described as {curve.description!r}')
    elif picture is not None:
        # The picture's vanishing line and the curve's are one line, in digits of their own.
        said = re.search(r'Vanishing line: ([\d.]+) mrad', picture.description)
        drawn = re.search(r'vanishing line at ([\d.]+) mrad', curve.description)
        if said and drawn and float(f'{float(said[1]):.3g}') != float(drawn[1]):
            Fault(f'the vanishing line is {said[1]} in the picture, {drawn[1]} on the curve')
    # Its points as a table among the plots' data, with as many rows as rays meet the wall.
    table = WaitFor(lambda: next((n for n in Walk(app) if Role(n) == 'table'
                                  and n.name == 'Transfer curve as a table'), None))
    if table is None:
        Fault('Plot data shows no table of the transfer curve')
    elif curve is not None:
        meet = re.search(r'(\d+) meet the wall', curve.description)
        rows = table.queryTable().nRows
        if table.description != curve.description or not meet or rows != int(meet[1]):
            Fault(f'the transfer table has {rows} rows and is described {table.description!r}')


def CheckComparison(app, labels):
    tab = next((n for n in Walk(app) if Role(n) == 'page tab' and n.name == 'Comparison'), None)
    if tab is None:
        Fault('no page tab Comparison')
        return
    # Chosen as a screen reader's user chooses a tab: its action.
    Press(tab)
    keep = WaitFor(lambda: next((n for n in Walk(app) if Role(n) == 'push button'
                                 and n.name == 'Keep for comparison'), None))
    if keep is None:
        Fault('the comparison has no button Keep for comparison')
        return
    Press(keep)

    def Kept():
        for node in Walk(app):
            if Role(node) == 'table' and node.name == 'Kept cases beside this case':
                if node.queryTable().nColumns == 3:
                    return node
        return None

    table = WaitFor(Kept)
    if table is None:
        Fault('keeping the case gives no table of three columns')
        return
    cells = table.queryTable()
    headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    if headers[0] != 'This case' or headers[2] != f'{headers[1]} − this':
        Fault(f'the kept cases\' columns are {headers}')
    rows = {cells.getRowDescription(r): r for r in range(cells.nRows)}
    if 'Ts' not in rows:
        Fault(f'the kept cases\' rows are {sorted(rows)}')
        return
    # The case kept is the case shown: the same text in both columns, a difference of 0.
    for name, r in rows.items():
        this, kept, difference = (cells.getAccessibleAt(r, c).name for c in range(3))
        if this != kept or difference not in ('0', ''):
            Fault(f'the kept case\'s {name} reads {kept!r} beside {this!r}, {difference!r} apart')
    ts = cells.getAccessibleAt(rows['Ts'], 0).name
    if float(ts) != float(labels['Ts'].split(',')[0].removesuffix(' K')):
        Fault(f'the comparison\'s Ts is {ts}, the readout {labels["Ts"]!r}')


def CheckExplorer(program, set_file, language):
    process = Start(program, set_file)
    try:
        app = FindApplication('Caldeor Explorer')
        if app is None:
            Fault(f'the explorer ({language}) is not on the accessibility bus')
            return
        # The plots are described once the case is in.
        WaitFor(lambda: 'Beam plot' in Charts(app) or 'Strahl-Diagramm' in Charts(app))
        CheckNamesRolesAndKeys(app, f'explorer ({language})')
        if language == 'English':
            labels = CheckReadouts(app)
            CheckCharts(app, labels)
            CheckDataTables(app)
            CheckFitDialog(app)
            CheckEyeView(app)
            CheckComparison(app, labels)
        else:
            charts = Charts(app)
            beam = charts.get('Strahl-Diagramm')
            if beam is None or not beam.description.startswith(
                    'Strahl: zur Wand zurückgebogen; Umkehrpunkt '):
                Fault(f'the German charts are {[(n, c.description) for n, c in charts.items()]}')
            readings = {n.name: n.description for n in Walk(app) if Role(n) == 'label'}
            if not re.fullmatch(r'\d+,\d+ K, \d+,\d+ °C', readings.get('Ts', '')):
                Fault(f'the German Ts reads {readings.get("Ts")!r}')
            # The dialogs in German: every control named, and by the keyboard.
            for item, title, fewest in (('An Messungen anpassen…', 'An Messungen anpassen', 12),
                                        ('Was das Auge sieht…', 'Was das Auge sieht', 8)):
                dialog = OpenDialog(app, item, title)
                if dialog is not None:
                    CheckNamesRolesAndKeys(dialog, f'{title} (German)', fewest)
            picture = next((n for n in Walk(app) if n.name == 'Was das Auge sieht'
                            and Role(n) in ('image', 'label')), None)
            if picture is None or not picture.description.startswith(
                    'Streifen an der Wand bei 0,6 m, zwischen '):
                Fault(f'the German eye\'s picture is {picture and picture.description!r}')
    finally:
        Stop(process)


def CheckWindow(program):
    process = Start(program)
    try:
        # The window keeps the program's name; its title is "Caldeor".
        app = FindApplication(None, frame='Caldeor')
        if app is None:
            Fault('the window is not on the accessibility bus')
            return
        names = {node.name for node in Walk(app)}
        
        if 'Run' not in names:
            Fault(f'the window\'s tree has no Run button: {sorted(names)}')
        # The calibration page's group boxes, captions, boxes and buttons. (Qt 6.4's tab bar
        # lists the hidden tab itself, "control", among its page tabs; the page stays out.)
        for hidden in ('Temp', 'Air refractive index', 'Change', 'T0(K)=', 'alpha(w/m2K)=',
                       'hDa(m)=', 'a(K/atm)=', 'Pmin(atm)='):
            if hidden in names:
                Fault(f'the hidden calibration page shows {hidden!r} in the tree')
    finally:
        Stop(process)


def main():
    work = os.environ['CALDEOR_WORK']
    set_file = os.path.join(work, 'bent.caldeor')
    with open(set_file, 'w') as out:
        out.write('flux = 500\nheight = 0.005\npressure = 1\nangle = 0.002\nwall = 0.6\n')
    CheckExplorer(os.environ['CALDEOR_EXPLORER'], set_file, 'English')
    settings = os.path.join(os.environ['XDG_CONFIG_HOME'], 'Caldeor')
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, 'Caldeor Explorer.conf'), 'a') as out:
        out.write('\n[General]\nlanguage=de\n')
    CheckExplorer(os.environ['CALDEOR_EXPLORER'], set_file, 'German')
    CheckWindow(os.environ['CALDEOR_WINDOW'])
    print(f'{len(FAULTS)} faults', flush=True)
    return 1 if FAULTS else 0


if __name__ == '__main__':
    sys.exit(main())
