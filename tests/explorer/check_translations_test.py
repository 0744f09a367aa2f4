#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_translations.py against small .ts files, each with one fault of its own or none."""
import os
import subprocess
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_translations.py')


def Ts(messages, language='de_DE'):
    body = ''.join(
        f'<message><source>{escape(source)}</source>'
        f'<translation{"" if kind is None else f" type={chr(34)}{kind}{chr(34)}"}>'
        f'{escape(text)}</translation></message>' for source, text, kind in messages)
    return (f'<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" '
            f'language="{language}"><context><name>Panel</name>{body}</context></TS>')


# name, the file's messages (source, translation, type), the fault expected or None
CASES = [
    ('complete', [('&Open %1', '%1 ö&ffnen', None)], None),
    ('unfinished', [('Open', '', 'unfinished')], 'unfinished'),
    ('finished but empty', [('Open', '', None)], 'empty'),
    ('obsolete', [('Open', 'Öffnen', 'vanished')], 'vanished'),
    ('an argument dropped', [('Open %1', 'Öffnen', None)], "arguments [] for ['%1']"),
    ('an argument renumbered', [('%1 of %2', '%2 von %3', None)], 'arguments'),
    ('the Alt letter dropped', [('&Open', 'Öffnen', None)], '0 "&" marks for 1'),
    ('a literal ampersand is no letter', [('A && B', 'A && B', None)], None),
    ('a line end dropped', [('One\nTwo', 'Eins Zwei', None)], '0 line ends for 1'),
]


class CheckTranslations(unittest.TestCase):
    def Run(self, text, *extra):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'x_de.ts')
            with open(path, 'w', encoding='utf-8') as out:
                out.write(text)
            paths = []
            for i, more in enumerate(extra):
                paths.append(os.path.join(folder, f'fresh{i}.ts'))
                with open(paths[-1], 'w', encoding='utf-8') as out:
                    out.write(more)
            arguments = ['--sources', paths[0]] if paths else []
            return subprocess.run([sys.executable, CHECK, *arguments, path],
                                  capture_output=True, text=True)

    def test_faults(self):
        for name, messages, fault in CASES:
            with self.subTest(name):
                result = self.Run(Ts(messages))
                if fault is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(fault, result.stdout)

    def test_a_text_of_the_sources_missing_from_the_file(self):
        fresh = Ts([('Open', '', 'unfinished'), ('Save', '', 'unfinished')])
        result = self.Run(Ts([('Open', 'Öffnen', None)]), fresh)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Panel: 'Save': not in the file", result.stdout)
        self.assertNotIn("'Open'", result.stdout)


if __name__ == '__main__':
    unittest.main()
