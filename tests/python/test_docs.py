# SPDX-License-Identifier: GPL-3.0-or-later
"""The examples in the module's docstrings give what they show."""
import doctest
import pathlib

import numpy as np

import caldeor


def test_docstring_examples():
    failures, tried = doctest.testmod(
        caldeor, extraglobs={"np": np, "caldeor": caldeor},
        optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    assert tried > 0
    assert failures == 0


def test_every_public_name_has_a_docstring():
    for name in caldeor.__all__:
        if name == "COLUMNS":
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
