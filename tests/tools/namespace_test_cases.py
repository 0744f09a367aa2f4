#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""namespace_test.py's rule against small files, each declaring in its namespace or not."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from namespace_test import Fault  # noqa: E402

# name, the folder's namespace, the file's text, whether it is a fault
CASES = [
    ("a class in caldeor", "caldeor",
     '#pragma once\n#include <string>\n\nnamespace caldeor {\n\nclass A {};\n\n}  // namespace caldeor\n',
     False),
    ("a namespace inside caldeor, the whole file", "caldeor",
     "namespace caldeor::function_tables {\nint kTable[2];\n}\n", False),
    ("a global function", "caldeor", "#pragma once\n\nint F();\n", True),
    ("preprocessor lines and comments alone", "caldeor",
     '#pragma once\n// picks one\n#if A\n#include "a.h"\n#else\n#include "b.h"\n#endif\n', False),
    ("a macro continued over lines declares nothing", "caldeor",
     "#define TWICE(x) \\\n  int x; \\\n  int x##2;\n", False),
    ("the namespace only in a comment", "caldeor",
     "// namespace caldeor {\nint F();\n", True),
    ("the namespace only in a block comment", "caldeor",
     "/* namespace caldeor {\n*/\nint F();\n", True),
    ("a namespace whose name only begins with caldeor", "caldeor",
     "namespace caldeorx {\nint F();\n}\n", True),
    ("a companion's code in caldeor::cli", "caldeor::cli",
     "namespace CLI {\nclass App;\n}\n\nnamespace caldeor::cli {\nvoid Declare(CLI::App&);\n}\n",
     False),
    ("a companion's code in the core's namespace", "caldeor::cli",
     "namespace caldeor {\nvoid Declare();\n}\n", True),
    ("another companion's namespace", "caldeor::explorer",
     "namespace caldeor::cli {\nvoid Declare();\n}\n", True),
]


class NamespaceRule(unittest.TestCase):
    def test_cases(self):
        for name, wanted, text, fault in CASES:
            with self.subTest(name):
                self.assertEqual(Fault(text, wanted) is not None, fault)


if __name__ == "__main__":
    unittest.main()
