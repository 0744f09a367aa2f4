#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every `$ ... caldeor-cli ...` example of the given pages and compares what it prints.

An example is an indented code line that starts with "$ " and names caldeor-cli; the indented
lines after it, to the end of the code block or the next "$ ", are its output: standard output, then
standard error. In the output, a line that is only "..." stands for any number of lines, and
"..." inside a line for any text within it. A "$ cat FILE" shown whole before an example gives
the file it reads; an example that reads a file shown only in part is skipped, with a note. The
commands run through sh, in a fresh folder that is removed after, with the built caldeor-cli
first on the PATH; the exit status is not compared.

Run: readme_examples_test.py CLI_FOLDER PAGE.md...   (the test readme_cli_examples: README.md,
NEWS.md and docs/*.md)
"""

import functools
import os
import re
import shutil
import subprocess
import sys
import tempfile


def Examples(readme):
    """(line number, command, expected lines, files shown before it) for each example, the files
    as {name: lines, or None when shown only in part}."""
    lines = open(readme, encoding="utf-8").read().split("\n")
    examples = []
    files = {}
    i = 0
    while i < len(lines):
        line = lines[i]
        if line != "" and not line.startswith("    "):
            files = {}  # a file shown belongs to its own code block
            i += 1
            continue
        if not line.startswith("    $ "):
            i += 1
            continue
        command, number = line[len("    $ "):], i + 1
        output = []
        i += 1
        while i < len(lines) and not lines[i].startswith("    $ "):
            if lines[i].startswith("    "):
                output.append(lines[i][4:])
            elif lines[i] == "" and i + 1 < len(lines) and lines[i + 1].startswith("    ") \
                    and not lines[i + 1].startswith("    $ "):
                output.append("")  # a blank line inside the code block
            else:
                break
            i += 1
        if command.startswith("cat ") and len(command.split()) == 2:
            whole = not any(part.strip() == "..." for part in output)
            files[command.split()[1]] = output if whole else None
        elif "caldeor-cli" in command:
            examples.append((number, command, output, dict(files)))
    return examples


def LinePattern(line):
    return re.compile(".*".join(re.escape(part) for part in line.split("...")) + r"\Z")


def Matches(expected, actual):
    """Whether the actual lines fit the expected ones, "..." lines standing for any lines."""
    @functools.lru_cache(maxsize=None)
    def Fit(e, a):
        if e == len(expected):
            return a == len(actual)
        if expected[e].strip() == "...":
            return any(Fit(e + 1, b) for b in range(a, len(actual) + 1))
        return a < len(actual) and LinePattern(expected[e]).match(actual[a]) is not None \
            and Fit(e + 1, a + 1)
    return Fit(0, 0)


def main():
    cli_folder, pages = os.path.abspath(sys.argv[1]), sys.argv[2:]
    examples = [(page, number, command, expected, files) for page in pages
                for number, command, expected, files in Examples(page)]
    if not examples:
        print("no caldeor-cli examples found in", " ".join(pages))
        return 1
    environment = dict(os.environ, PATH=cli_folder + os.pathsep + os.environ.get("PATH", ""),
                       LC_ALL="C")
    failed = 0
    folder = tempfile.mkdtemp(prefix="caldeor-readme-")
    try:
        for page, number, command, expected, files in examples:
            where = "%s:%d" % (os.path.basename(page), number)
            partial = [name for name, shown in files.items() if shown is None and name in command]
            if partial:
                print("%s: skipped, %s shown only in part: %s" %
                      (where, ", ".join(partial), command))
                continue
            for name, shown in files.items():
                with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                    file.write("\n".join(shown) + "\n")
            run = subprocess.run(["sh", "-c", command], cwd=folder, env=environment,
                                 capture_output=True, text=True, errors="replace", timeout=120)
            actual = (run.stdout + run.stderr).rstrip("\n").split("\n")
            if Matches(expected, actual):
                print("%s: as shown: %s" % (where, command))
                continue
            failed += 1
            print("%s: %s\n  the page shows:\n    %s\n  it prints:\n    %s" %
                  (where, command, "\n    ".join(expected), "\n    ".join(actual)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
