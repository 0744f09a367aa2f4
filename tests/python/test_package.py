# SPDX-License-Identifier: GPL-3.0-or-later
"""The package's face: its names, its version, its types."""
import importlib.metadata
import pathlib
import re

import caldeor


def test_dir_shows_the_public_names_only():
    names = set(dir(caldeor))
    assert names == set(caldeor.__all__)
    assert not names & {"np", "numpy", "os", "pathlib", "collections", "warnings"}
    for name in caldeor.__all__:
        assert hasattr(caldeor, name), name


def test_the_version_is_the_programs():
    top = pathlib.Path(__file__).resolve().parents[2]
    stated = re.search(r"project\(Caldeor VERSION ([0-9.]+)",
                       (top / "CMakeLists.txt").read_text(encoding="utf-8")).group(1)
    assert caldeor.__version__ == stated
    assert importlib.metadata.version("caldeor") == stated


def test_the_package_says_it_is_typed():
    folder = pathlib.Path(caldeor.__file__).parent
    assert (folder / "py.typed").exists()
    assert (folder / "_caldeor.pyi").exists()


def test_the_init_only_re_exports():
    # the code lives in the private modules; __init__ names what they give
    source = pathlib.Path(caldeor.__file__).read_text(encoding="utf-8")
    assert not re.search(r"^(def|class) (?!__dir__)", source, re.MULTILINE)
