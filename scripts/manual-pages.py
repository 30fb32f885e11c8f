#!/usr/bin/env python3
"""Checks that a program's manual page says what the program does.

  manual-pages.py PROGRAM PAGE

PROGRAM is run (with the environment this script has) for its --help; PAGE, a manual page
(plain or gzip-compressed), is read as man shows it. Both must name the same options, give every
option that takes one of a few values (--decimals float|4|3|2|2-fixed|0) the same values, and,
when the help lists the keys a program takes ("Keys: ..."), list the same keys. A value outside
every list must be refused with exit status 2 by a message that names each value. Prints what
differs and exits 1; exits 0 when all agree.
"""

import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*")
# An option followed by its values: --rounding half-even|half-up|cut|up
CHOICES = re.compile(r"(?<![\w-])(--[a-z][a-z-]*)[ =]([\w.+-]+(?:\|[\w.+-]+)+)")
# The key list runs from "Keys:" to the rate keys' titles, in the help and in the page.
KEYS = re.compile(r"Keys:(.*?)\bor a rate key", re.S)
# A value no option takes.
OUTSIDE = "@none@"


def help_text(program):
    return subprocess.run([program, "--help"], check=True, capture_output=True, text=True,
                          stdin=subprocess.DEVNULL, timeout=60).stdout


def page_text(page):
    # As man shows it, with no line breaks inside a paragraph and no highlighting.
    environment = dict(os.environ, MANWIDTH="10000", MAN_KEEP_FORMATTING="")
    shown = subprocess.run(["man", "-E", "UTF-8", "-l", page], check=True, capture_output=True,
                           text=True, env=environment, timeout=60).stdout
    return re.sub(r".\x08", "", shown)


def choices(text):
    found = {}
    for option, values in CHOICES.findall(text):
        found.setdefault(option, set()).add(frozenset(values.split("|")))
    return found


def keys(text):
    match = KEYS.search(text)
    if not match:
        return None
    listed = re.sub(r"\([^)]*\)", " ", match.group(1))  # the page says what a key does
    listed = listed.replace("\u2013", "-").replace(",", " ")
    return {key for key in listed.split() if key != "or"}


def refusals(program, option_choices):
    """What is wrong with the program's answer to a value outside each option's list."""
    problems = []
    for option, lists in sorted(option_choices.items()):
        answer = subprocess.run([program, option, OUTSIDE], capture_output=True, text=True,
                                stdin=subprocess.DEVNULL, timeout=60)
        message = answer.stderr.splitlines()[0] if answer.stderr else ""
        words = set(re.split(r"[\s,]+", message))
        missing = sorted(set().union(*lists) - words)
        if answer.returncode != 2 or missing:
            problems.append(f"{option} {OUTSIDE}: exit status {answer.returncode}, "
                            f"message \"{message}\" does not name {' '.join(missing)}")
    return problems


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, page = sys.argv[1], sys.argv[2]
    name = os.path.basename(program)
    help_, shown = help_text(program), page_text(page)
    problems = []

    help_options, page_options = set(OPTION.findall(help_)), set(OPTION.findall(shown))
    if help_options != page_options:
        problems.append(f"options only in --help: {sorted(help_options - page_options)}, "
                        f"only in the page: {sorted(page_options - help_options)}")

    help_choices, page_choices = choices(help_), choices(shown)
    for option in sorted(set(help_choices) | set(page_choices)):
        in_help = help_choices.get(option, set())
        in_page = page_choices.get(option, set())
        # Every list the help gives an option is every list the page gives it: one list each.
        if len(in_help | in_page) != 1:
            problems.append(f"{option}: --help says {[sorted(v) for v in in_help]}, "
                            f"the page {[sorted(v) for v in in_page]}")

    help_keys, page_keys = keys(help_), keys(shown)
    if (help_keys is None) != (page_keys is None):
        problems.append("only one of --help and the page lists the keys")
    elif help_keys != page_keys:
        problems.append(f"keys only in --help: {sorted(help_keys - page_keys)}, "
                        f"only in the page: {sorted(page_keys - help_keys)}")

    problems += refusals(program, help_choices)

    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"{name}: the manual page names the same {len(help_options)} options"
          f"{', values' if help_choices else ''}{' and keys' if help_keys else ''} as --help")


if __name__ == "__main__":
    main()
