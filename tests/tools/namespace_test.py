#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The libraries declare their names in caldeor: each header and source of model/, commands/
and study/ opens namespace caldeor (or one inside it), and each of a companion's its own,
caldeor::cli, caldeor::explorer, caldeor::python or caldeor::web (web/module/). A file of
preprocessor lines and comments alone (a header that picks one of two others) declares nothing
and needs none; the programs' main.cpp stay global, as main must.

    namespace_test.py SOURCE_TOP
"""
import pathlib
import re
import sys

# folder, the namespace its files open ("caldeor" also takes the ones inside it)
FOLDERS = [
    ("model", "caldeor"),
    ("commands", "caldeor"),
    ("study", "caldeor"),
    ("cli", "caldeor::cli"),
    ("explorer", "caldeor::explorer"),
    ("python", "caldeor::python"),
    ("web/module", "caldeor::web"),
]
OPENING = re.compile(r"^namespace\s+(caldeor(?:::\w+)*)\s*\{", re.MULTILINE)


def Code(text):
    """The text without its comments and preprocessor lines."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.DOTALL)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", "", text, flags=re.MULTILINE)
    return text


def Fault(text, wanted):
    """Why a file of a folder whose namespace is wanted is wrong, or None."""
    code = Code(text)
    if not code.strip():
        return None
    opened = OPENING.findall(code)
    if wanted == "caldeor":
        if any(name == "caldeor" or name.startswith("caldeor::") for name in opened):
            return None
    elif wanted in opened:
        return None
    return "declares outside namespace %s" % wanted


def Faults(top):
    for folder, wanted in FOLDERS:
        for path in sorted((top / folder).glob("*")):
            if path.suffix not in (".cpp", ".h") or path.name == "main.cpp":
                continue
            why = Fault(path.read_text(encoding="utf-8"), wanted)
            if why:
                yield "%s: %s" % (path.relative_to(top), why)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = list(Faults(pathlib.Path(argv[1])))
    for fault in found:
        print(fault, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
