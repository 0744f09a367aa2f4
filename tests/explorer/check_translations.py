#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the explorer's .ts files: every message translated and finished, none obsolete, and
each translation with the same %1, %2, ... as its source, the same number of "&" marks (one
letter for Alt) and the same line ends, so a translation can neither drop a number nor a key.

    check_translations.py [--sources FRESH.ts] explorer/translations/caldeor-explorer_de.ts ...
With --sources, FRESH.ts is what lupdate finds in the sources now: each of its messages must
be in every file, so a text put in tr() and never given to the translators is found too.
Prints each fault as FILE: CONTEXT: SOURCE: WHY and ends with status 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET


def Placeholders(text):
    return sorted(re.findall(r'%\d', text))


def Mnemonics(text):
    # "&&" is a literal ampersand, not a mark
    return len(re.findall(r'&(?!&)', text.replace('&&', '')))


def Faults(path):
    faults = []
    root = ET.parse(path).getroot()
    if root.tag != 'TS' or not root.get('language'):
        return [f'{path}: not a Qt translation with a language']
    messages = 0
    for context in root.findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            messages += 1
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = f'{path}: {name}: {source[:60]!r}'
            if translation is None:
                faults.append(f'{where}: no translation')
                continue
            kind = translation.get('type')
            text = translation.text or ''
            if kind in ('unfinished', 'obsolete', 'vanished'):
                faults.append(f'{where}: {kind}')
            if not text.strip():
                faults.append(f'{where}: empty')
                continue
            if Placeholders(text) != Placeholders(source):
                faults.append(f'{where}: arguments {Placeholders(text)} for {Placeholders(source)}')
            if Mnemonics(text) != Mnemonics(source):
                faults.append(f'{where}: {Mnemonics(text)} "&" marks for {Mnemonics(source)}')
            if text.count('\n') != source.count('\n'):
                faults.append(f'{where}: {text.count(chr(10))} line ends for {source.count(chr(10))}')
    if messages == 0:
        faults.append(f'{path}: no messages')
    return faults


def Messages(path):
    root = ET.parse(path).getroot()
    return {(context.findtext('name'), message.findtext('source') or '')
            for context in root.findall('context') for message in context.findall('message')}


def main(arguments):
    sources = None
    if arguments[:1] == ['--sources'] and len(arguments) >= 2:
        sources, arguments = arguments[1], arguments[2:]
    paths = arguments
    if not paths:
        print(__doc__, file=sys.stderr)
        return 2
    faults = [fault for path in paths for fault in Faults(path)]
    if sources is not None:
        wanted = Messages(sources)
        if not wanted:
            faults.append(f'{sources}: lupdate found no messages')
        for path in paths:
            for context, source in sorted(wanted - Messages(path)):
                faults.append(f'{path}: {context}: {source[:60]!r}: not in the file (run the '
                              'update_translations target)')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
