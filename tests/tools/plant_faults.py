#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plants single faults, one at a time, and says which the tests catch.

Works on a copy of the committed tree (git archive HEAD) in a temporary folder, so the work tree
is never touched; each fault is a one-place change of a rounding point, a comparison, an order,
a bound, a table entry, a coefficient or a rule of a file format, in the model, the commands,
the study, caldeor-cli or the explorer. Each fault names the suite that must catch it: the
core's tests, the exponential's and the cosine's against MPFR, the study's, the CLI's (which run
the built program) or the explorer's (offscreen). A fault the tests let through is a test to
write.

Run: python3 tests/tools/plant_faults.py [SUITE...] [--fault TEXT...]   (SUITE: core,
functions, study, cli, python, explorer; all when none is named; --fault TEXT plants only the
faults whose names hold TEXT; the core and the study take a minute or two with -j4, the
functions about ten minutes, the windows more)
Exit status 1 when a fault survives.

Only tests of values count: the comparisons of whole outputs with stored text (the examples of
README.md and docs/, the docstrings' examples, docs/validation.md, the view's pictures) are
ctests of their own that this planter never runs, and the Python suite leaves out the pages' and
docstrings' examples, so that a fault caught only by a changed example shows as let through.

     python3 tests/tools/plant_faults.py --check [TOP]
builds and plants nothing: says which faults' texts are no longer in the sources under TOP (the
work tree's top when not named) exactly once, as a fault must be planted in one place; exit
status 1 when one is not.
"""

import os
import signal
import subprocess
import sys
import tempfile

# The table is read from beside this file; reading it leaves no compiled copy in the sources.
sys.dont_write_bytecode = True
from planted_faults import FAULTS  # noqa: E402

# What each suite builds and the programs it runs, relative to the build folder; the windows need
# no display.
SUITES = {
    "core": (["caldeor_core_tests"], [["tests/caldeor_core_tests", "--gtest_brief=1"]]),
    "functions": (["caldeor_function_tests"], [["tests/caldeor_function_tests",
                                                "--gtest_brief=1"]]),
    "study": (["caldeor_study_tests"], [["tests/caldeor_study_tests", "--gtest_brief=1"]]),
    "cli": (["caldeor-cli", "caldeor_cli_tests"], [["tests/cli/caldeor_cli_tests",
                                                   "--gtest_brief=1"]]),
    "python": (["caldeor_python", "caldeor-cli"],
               [["/usr/bin/python3", "-m", "pytest", "-q", "-p", "no:cacheprovider",
                 "-k", "not test_page_examples and not test_docstring_examples",
                 "../tests/python"]]),
    "explorer": (["caldeor_explorer_faults_tests", "caldeor_explorer_kept_cases_tests",
                  "caldeor_explorer_file_tests", "caldeor_explorer_lab_tests"],
                 [["tests/explorer/caldeor_explorer_faults_tests"],
                  ["tests/explorer/caldeor_explorer_kept_cases_tests"],
                  ["tests/explorer/caldeor_explorer_file_tests"],
                  ["tests/explorer/caldeor_explorer_lab_tests"]]),
}


def DefaultSignals():
    # A planter started in the background of a shell without job control ignores SIGINT; the
    # tests of signals must see them as a user's shell gives them.
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT):
        signal.signal(number, signal.SIG_DFL)


def Run(command, cwd, env=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, errors="replace",
                          env=env, preexec_fn=DefaultSignals)


def RunSuite(suite, build, env):
    """The names of the suite's tests that fail, and whether a program failed without naming
    one (a crash)."""
    failed, unnamed = [], False
    for program, *arguments in SUITES[suite][1]:
        result = Run([os.path.join(build, program)] + arguments, build, env)
        names = Failed(result.stdout)
        failed += names
        unnamed = unnamed or (result.returncode != 0 and not names)
    return set(failed), unnamed


def Build(tree, targets):
    return Run(["cmake", "--build", "build", "-j4", "--target"] + targets, tree)


def Failed(output):
    """The failing tests' names, from GoogleTest's, Qt Test's or pytest's report."""
    names = set()
    for line in output.splitlines():
        if line.startswith("[  FAILED  ]") and "(" in line:
            names.add(line.split()[3])
        elif line.startswith("FAIL!  : "):
            names.add(line.split()[2].split("(")[0])
        elif line.startswith("FAILED ") and "::" in line:
            names.add(line.split()[1].split("::", 1)[1])
    return sorted(names)


def Unplantable(top):
    """The faults whose text is not in their file exactly once, each with how often it is."""
    found = []
    for name, path, text, *_ in FAULTS:
        try:
            count = open(os.path.join(top, path), encoding="utf-8").read().count(text)
        except OSError:
            count = 0
        if count != 1:
            found.append((name, path, count))
    return found


def Check(top):
    unplantable = Unplantable(top)
    for name, path, count in unplantable:
        print("%s: %s: its text is there %d times, not once" % (path, name, count))
    return 1 if unplantable else 0


def main():
    if sys.argv[1:2] == ["--check"] and len(sys.argv) <= 3:
        top = sys.argv[2] if len(sys.argv) == 3 else Run(
            ["git", "rev-parse", "--show-toplevel"], os.getcwd()).stdout.strip()
        return Check(top)
    arguments = sys.argv[1:]
    # --fault TEXT (again for more): only the faults whose names hold one of the texts.
    chosen = [arguments[i + 1] for i, a in enumerate(arguments[:-1]) if a == "--fault"]
    arguments = [a for i, a in enumerate(arguments)
                 if a != "--fault" and (i == 0 or arguments[i - 1] != "--fault")]
    wanted = arguments or list(SUITES)
    unknown = [suite for suite in wanted if suite not in SUITES]
    if unknown:
        print("unknown suite:", ", ".join(unknown), "(" + ", ".join(SUITES) + ")")
        return 2
    faults = [fault + ("core",) if len(fault) == 4 else fault for fault in FAULTS]
    faults = [fault for fault in faults if fault[4] in wanted
              and (not chosen or any(text in fault[0] for text in chosen))]
    top = Run(["git", "rev-parse", "--show-toplevel"], os.getcwd()).stdout.strip()
    with tempfile.TemporaryDirectory(prefix="caldeor-faults-") as tree:
        archive = subprocess.run(["git", "archive", "HEAD"], cwd=top, capture_output=True,
                                 check=True).stdout
        subprocess.run(["tar", "-x", "-C", tree], input=archive, check=True)
        windows = "ON" if "explorer" in wanted else "OFF"
        configure = Run(["cmake", "-S", ".", "-B", "build", "-DCALDEOR_BUILD_UI=" + windows,
                         "-DCALDEOR_BUILD_EXPLORER=" + windows,
                         "-DCALDEOR_BUILD_CLI=" + ("ON" if {"cli", "explorer", "python"}
                                                   & set(wanted)
                                                   else "OFF"),
                         "-DCALDEOR_BUILD_PYTHON=" + ("ON" if "python" in wanted else "OFF"),
                         "-DCALDEOR_BUILD_BENCHMARKS=OFF",
                         "-DCALDEOR_CHECK_PACKAGE=OFF", "-DCALDEOR_DIFFERENTIAL=OFF",
                         "-DCALDEOR_WARNINGS_AS_ERRORS=ON"], tree)
        targets = sorted({target for suite in wanted for target in SUITES[suite][0]})
        if configure.returncode != 0 or Build(tree, targets).returncode != 0:
            print(configure.stdout[-2000:], configure.stderr[-2000:])
            return 2
        build = os.path.join(tree, "build")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", PYTHONDONTWRITEBYTECODE="1",
                   PYTHONPATH=os.path.join(build, "python"),
                   CALDEOR_CLI=os.path.join(build, "cli", "caldeor-cli"))
        # A test that fails with no fault planted says nothing of a fault: it is left out.
        broken = {}
        for suite in wanted:
            broken[suite], unnamed = RunSuite(suite, build, env)
            if unnamed:
                print("the %s suite fails with no fault planted" % suite)
                return 2
            if broken[suite]:
                print("failing with no fault planted, not counted:",
                      ", ".join(sorted(broken[suite])))
        survivors = []
        for name, path, text, planted, suite in faults:
            file = os.path.join(tree, path)
            original = open(file, encoding="utf-8").read()
            if original.count(text) != 1:
                print("no longer there, mend the table:", name)
                survivors.append(name)
                continue
            open(file, "w", encoding="utf-8").write(original.replace(text, planted))
            built = Build(tree, SUITES[suite][0])
            if built.returncode != 0:
                print("does not build, mend the table:", name)
                survivors.append(name)
            else:
                failed, unnamed = RunSuite(suite, build, env)
                failed -= broken[suite]
                caught = bool(failed) or unnamed
                if not caught:
                    survivors.append(name)
                print("%-8s %-8s %s%s" % ("caught" if caught else "SURVIVED", suite,
                                          name, (": " + ", ".join(sorted(failed))) if failed
                                          else ""))
            open(file, "w", encoding="utf-8").write(original)
            os.utime(file)  # newer than the planted fault's object, so it is built again
        print("%d faults, %d let through" % (len(faults), len(survivors)))
        return 1 if survivors else 0


if __name__ == "__main__":
    sys.exit(main())
