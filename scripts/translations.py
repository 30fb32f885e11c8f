#!/usr/bin/env python3
"""Velmora's translations: keeps translations/*.ts in step with the sources, and checks them.

  translations.py update   reads every text of the sources into the .ts files (lupdate): new
                           texts arrive unfinished, texts gone from the sources are dropped,
                           translations already made are kept.
  translations.py check    fails (exit 1) when a .ts file lacks a text of the sources, holds a
                           text the sources no longer have, or has a text unfinished; and when a
                           QML or C++ screen file shows a literal text outside qsTr/tr.

Texts of the Qt-free core are marked VELMORA_TEXT("Context", "text") (base/Translatable.h);
lupdate reads that mark as QT_TRANSLATE_NOOP.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRANSLATIONS = os.path.join(ROOT, "translations")
LANGUAGES = ["hi"]
LUPDATE_CANDIDATES = ["/usr/lib/qt6/bin/lupdate", "lupdate6", "lupdate"]

# Properties whose value a person reads (or hears, from a screen reader).
QML_TEXT_PROPERTIES = re.compile(
    r"^\s*(?:[\w.]*\.)?(text|title|placeholderText|Accessible\.name|Accessible\.description|"
    r"message|label|buttonText|actionText|heading|caption|hint|subtitle|toolTip)\s*:\s*(.*)$")
# A literal compared with, not shown.
COMPARED = re.compile(r'(?:[=!]==?\s*("[^"]*"|\'[^\']*\'))|(?:("[^"]*"|\'[^\']*\')\s*[=!]==?)')
# A literal that is more than a symbol: two letters in a row.
WORDY = re.compile(r"[A-Za-z\u0900-\u097F]{2}")
# A line that shows a literal on purpose carries this mark and says why.
KEEP_MARK = "not translated:"
TRANSLATION_CALLS = re.compile(
    r"\b(?:qsTr|qsTranslate|qsTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|tr|translate|VELMORA_TEXT)\s*\(")
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')


def lupdate_program():
    for candidate in LUPDATE_CANDIDATES:
        found = shutil.which(candidate)
        if found:
            return found
    sys.exit("translations.py: lupdate not found (Debian package qt6-l10n-tools)")


def run_lupdate(ts_path):
    subprocess.run(
        [lupdate_program(), "-silent", "-recursive", os.path.join(ROOT, "src"),
         "-extensions", "cpp,h,qml",
         "-tr-function-alias", "QT_TRANSLATE_NOOP+=VELMORA_TEXT",
         "-locations", "none", "-no-obsolete", "-ts", ts_path],
        check=True, stdout=subprocess.DEVNULL)


def messages(ts_path):
    """(context, source) -> (translation text, unfinished) for every message of a .ts file."""
    out = {}
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            text = (translation.text or "") if translation is not None else ""
            if translation is not None and message.get("numerus") == "yes":
                # One form for each count the language tells apart: all must be there.
                forms = [form.text or "" for form in translation.iter("numerusform")]
                text = " / ".join(forms) if forms and all(f.strip() for f in forms) else ""
            out[(name, message.findtext("source"))] = (text, kind)
    return out


def strip_calls(line):
    """The text with every translation call removed, its line breaks kept."""
    while True:
        match = TRANSLATION_CALLS.search(line)
        if not match:
            return line
        depth, i = 1, match.end()
        while i < len(line) and depth:
            if line[i] in "\"'":
                literal = STRING.match(line, i)
                i = literal.end() if literal else i + 1
                continue
            depth += {"(": 1, ")": -1}.get(line[i], 0)
            i += 1
        line = line[:match.start()] + "\n" * line.count("\n", match.start(), i) + line[i:]


def without_comment(line):
    out, i = [], 0
    while i < len(line):
        if line[i] in "\"'":
            literal = STRING.match(line, i)
            if literal:
                out.append(literal.group())
                i = literal.end()
                continue
        if line.startswith("//", i):
            break
        out.append(line[i])
        i += 1
    return "".join(out)


def literal_texts_in_qml(path):
    found = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if KEEP_MARK in line:
                continue
            match = QML_TEXT_PROPERTIES.match(without_comment(line))
            if not match:
                continue
            for literal in STRING.findall(COMPARED.sub("", strip_calls(match.group(2)))):
                if WORDY.search(literal):
                    found.append((number, literal))
    return found


# A sentence or a label in C++: a capital and a word after a space ("Tape saved as %1").
CPP_SENTENCE = re.compile(r'^"[A-Z][^"]*\s[A-Za-z]{2}')


# What goes to the terminal or a log, not to the screen.
LOG_CALLS = re.compile(r"\b(?:qWarning|qDebug|qInfo|qCritical|fprintf|fputs|puts|console)\b|"
                       r"QCommandLineOption")


def literal_texts_in_cpp(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # A mark on the line or on the comment line above it keeps the line's literals.
    kept = {n for n, line in enumerate(lines) if KEEP_MARK in line}
    code = strip_calls("\n".join(without_comment(line) for line in lines)).split("\n")
    found = []
    for number, line in enumerate(code):
        if (number in kept or number - 1 in kept or line.lstrip().startswith(("#", "Q_", "QML_"))
                or LOG_CALLS.search(line)):
            continue
        for literal in re.findall(r'"(?:[^"\\\n]|\\.)*"', line):
            if CPP_SENTENCE.match(literal):
                found.append((number + 1, literal))
    return found


def screen_files():
    for folder, _, files in os.walk(os.path.join(ROOT, "src")):
        if os.sep + "ui" not in folder[len(ROOT):]:
            continue
        for name in sorted(files):
            if name.endswith((".qml", ".cpp", ".h")):
                yield os.path.join(folder, name)


def check():
    problems = []
    for language in LANGUAGES:
        committed = os.path.join(TRANSLATIONS, f"velmora_{language}.ts")
        with tempfile.TemporaryDirectory() as scratch:
            fresh = os.path.join(scratch, os.path.basename(committed))
            shutil.copy(committed, fresh)
            run_lupdate(fresh)
            wanted, have = messages(fresh), messages(committed)
        for key in sorted(wanted.keys() - have.keys()):
            problems.append(f"{language}: not in the .ts (run scripts/translations.py update): "
                            f"{key[0]}: {key[1]!r}")
        for key in sorted(have.keys() - wanted.keys()):
            problems.append(f"{language}: no longer in the sources: {key[0]}: {key[1]!r}")
        for key, (text, kind) in sorted(have.items()):
            if kind in ("unfinished", "vanished", "obsolete") or not text.strip():
                problems.append(f"{language}: unfinished: {key[0]}: {key[1]!r}")
    for path in screen_files():
        scan = literal_texts_in_qml if path.endswith(".qml") else literal_texts_in_cpp
        for number, literal in scan(path):
            problems.append(f"{os.path.relpath(path, ROOT)}:{number}: a text outside "
                            f"qsTr/tr: {literal}")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s)" if problems else "translations complete")
    return 1 if problems else 0


def update():
    for language in LANGUAGES:
        path = os.path.join(TRANSLATIONS, f"velmora_{language}.ts")
        if not os.path.exists(path):
            with open(path, "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                        f'<TS version="2.1" language="{language}_IN"></TS>\n')
        run_lupdate(path)
        print(f"updated {os.path.relpath(path, ROOT)}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command", choices=["update", "check"])
    args = parser.parse_args()
    return check() if args.command == "check" else update()


if __name__ == "__main__":
    sys.exit(main())
