#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A companion reaches the core through study/ alone: its sources include study/ headers, their
own folder's and model/parameters.h (a data type), never commands/ or the rest of model/.

    door_test.py SOURCE_TOP FOLDER...   e.g. door_test.py . python
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
ALLOWED_ELSEWHERE = {"model/parameters.h"}
# what the build generates, not a layer of the program
GENERATED = {"caldeor_version.h"}


def crossings(top, folder):
    """(file, line, included) for every include past the door."""
    for path in sorted((top / folder).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            included = match.group(1)
            head = included.split("/", 1)[0]
            if head in ("study", folder) or included in ALLOWED_ELSEWHERE or \
                    included in GENERATED:
                continue
            line = text.count("\n", 0, match.start()) + 1
            yield path.relative_to(top), line, included


def main(argv):
    top = pathlib.Path(argv[1])
    found = [c for folder in argv[2:] for c in crossings(top, folder)]
    for path, line, included in found:
        print(f"{path}:{line}: includes {included}, past study/", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
