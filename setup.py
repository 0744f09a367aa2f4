# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds caldeor._caldeor with the project's CMake, for pip (see pyproject.toml).

Only the module and the core it needs are configured: no window, no tests, no CLI. The
version is the one CMakeLists.txt's project() states.
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

TOP = pathlib.Path(__file__).resolve().parent


def project_version():
    text = (TOP / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Caldeor VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    """The extension is the CMake target caldeor_python."""

    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(
            ["cmake", "-S", str(TOP), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
             f"-DPython3_EXECUTABLE={sys.executable}", "-DCALDEOR_BUILD_UI=OFF",
             "-DCALDEOR_BUILD_TESTS=OFF", "-DCALDEOR_BUILD_BENCHMARKS=OFF",
             "-DCALDEOR_BUILD_CLI=OFF", "-DCALDEOR_CHECK_PACKAGE=OFF"], check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(min(os.cpu_count() or 1, 8))
        subprocess.run(["cmake", "--build", str(build), "--target", "caldeor_python", "-j",
                        jobs], check=True)
        built = next((build / "python" / "caldeor").glob("_caldeor*" + (
            ".pyd" if os.name == "nt" else ".so")))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    packages=["caldeor"],
    package_dir={"caldeor": "python/caldeor"},
    package_data={"caldeor": ["py.typed", "*.pyi"]},
    ext_modules=[Extension("caldeor._caldeor", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
