# SPDX-License-Identifier: GPL-3.0-or-later
"""The examples in the module's docstrings give what they show."""
import doctest
import importlib
import pathlib
import pkgutil

import numpy as np

import caldeor


def test_docstring_examples():
    # the package and each private module, whose functions testmod(caldeor) would not visit
    modules = [caldeor] + [importlib.import_module(f"caldeor.{m.name}")
                           for m in pkgutil.iter_modules(caldeor.__path__)
                           if m.name.startswith("_") and m.name != "_caldeor"]
    tried_all = 0
    for module in modules:
        failures, tried = doctest.testmod(
            module, extraglobs={"np": np, "caldeor": caldeor},
            optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
        assert failures == 0, module.__name__
        tried_all += tried
    assert tried_all > 0


def test_every_public_name_has_a_docstring():
    for name in caldeor.__all__:
        if name in ("COLUMNS", "OUTCOMES", "ANGLE_UNITS", "PRESSURE_UNITS", "__version__"):
            continue
        assert getattr(caldeor, name).__doc__, name
    assert "broadcast" in caldeor.study.__doc__


def test_page_examples():
    """The `>>>` examples of README.md and docs/ give what they show."""
    top = pathlib.Path(__file__).resolve().parents[2]
    pages = [top / "README.md"] + sorted((top / "docs").glob("*.md"))
    tried_pages = 0
    for page in pages:
        if ">>> " not in page.read_text(encoding="utf-8"):
            continue
        tried_pages += 1
        failures, _ = doctest.testfile(
            str(page), module_relative=False, globs={"np": np, "caldeor": caldeor},
            optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
        assert failures == 0, page.name
    assert tried_pages > 0
