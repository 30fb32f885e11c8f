#!/usr/bin/env bash
# velmora PROGRAM's command line where there is no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, no platform chosen): a command line it does not understand gets the usage and
# exit status 2, --help and --version their answers, none of them a crash for want of a window
# system. The package test runs it on the installed program too.
set -uo pipefail
program=${1:?usage: launch_without_display.sh PROGRAM}
failures=0

# expect STATUS TEXT ARGUMENT...: the program run with ARGUMENTs exits with STATUS and writes
# TEXT (on either stream).
expect() {
  local status=$1 text=$2
  shift 2
  local output rc=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$program" "$@" 2>&1) ||
    rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qF -- "$text" <<<"$output"; then
    echo "velmora $*: exit status $rc, expected $status and \"$text\"; it wrote:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

usage="usage: velmora [--shortcut GST|bugs] [--idiom phone|tablet]"
expect 2 "unknown option: --bogus" --bogus
expect 2 "$usage" --bogus
expect 2 "--idiom must be phone or tablet" --idiom laptop
expect 2 "--shortcut must be GST or bugs" --shortcut foo
expect 2 "--shortcut must be GST or bugs" --shortcut
expect 2 "unknown option: --bogus" -platform offscreen --bogus
expect 0 "$usage" --help
expect 0 "velmora " --version

[ "$failures" -eq 0 ] || exit 1
echo "launch without a display: every case answered"
