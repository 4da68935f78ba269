#!/usr/bin/env python3
"""Fails when a translation file lacks a text of the sources or has an unfinished entry.

Runs lupdate over the translated sources into copies of the translation files: a text the
copies gain, or one left unfinished, is a text that the window would show untranslated.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def entries(path):
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.find('name').text
        for message in context.iter('message'):
            translation = message.find('translation')
            forms = [f.text for f in translation.iter('numerusform')] or [translation.text]
            found[(name, message.find('source').text)] = (translation.get('type'), forms)
    return found


def sources_of(translation, source_dir):
    """The sources whose texts a translation file holds: the programs' or the window's."""
    def found(*patterns):
        return sorted(f for p in patterns for f in glob.glob(os.path.join(source_dir, p),
                                                             recursive=True))
    if os.path.basename(translation).startswith('scheme-programs_'):
        return found('programs/**/*.cpp', 'programs/**/*.h', 'model/record_text.cpp')
    return found('app/*.cpp', 'app/*.h') + [os.path.join(source_dir, 'edit', 'deleting.h')]


def main(lupdate, source_dir):
    failures = []
    with tempfile.TemporaryDirectory() as work:
        for committed in sorted(glob.glob(os.path.join(source_dir, 'translations', '*.ts'))):
            copy = os.path.join(work, os.path.basename(committed))
            shutil.copy(committed, copy)
            sources = sources_of(committed, source_dir)
            subprocess.run([lupdate, '-silent', '-locations', 'none', '-I', source_dir, *sources,
                            '-ts', copy],
                           check=True)
            before, after = entries(committed), entries(copy)
            name = os.path.basename(committed)
            for key in sorted(set(after) - set(before)):
                failures.append(f'{name}: not in the file: [{key[0]}] {key[1]!r}')
            for key, (kind, forms) in sorted(after.items()):
                if kind in ('unfinished', 'vanished', 'obsolete') and key in before:
                    failures.append(f'{name}: {kind}: [{key[0]}] {key[1]!r}')
                elif kind is None and not all(forms):
                    failures.append(f'{name}: empty translation: [{key[0]}] {key[1]!r}')
            print(f'{name}: {len(before)} texts')
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
