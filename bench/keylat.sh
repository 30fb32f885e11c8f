#!/usr/bin/env bash
# Key-to-pixel latency under Xvfb, side by side with SpeedCrunch (Debian package speedcrunch):
# a key press sent through XTEST to the first damage of the window (../shared/tools/keylat.c),
# for Velmora with an empty tape, with a kept tape of 10,000 calculations, and with that tape
# scrolled a page at a time (Page Up/Down), and for SpeedCrunch when it is installed; the programs take turns, round after round, so that every
# figure is taken in the same minutes as the others. After its keys each run stays idle 10 s,
# and the CPU time it uses meanwhile is printed (/proc/PID/stat).
#
#   bench/keylat.sh [--install] [ROUNDS]      (3 rounds unless told)
#
# --install first installs what the measurement needs (as root, or with sudo): Xvfb, xdotool,
# the X headers keylat.c builds against, and SpeedCrunch. It runs against build/release:
#   cmake --build build/release --target velmora velmora-tape-fill
# keylat.c is looked for in ../shared/tools (beside the repository) unless KEYLAT_SOURCE names it.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(xvfb xdotool gcc libc6-dev libx11-dev libxtst-dev libxdamage-dev speedcrunch)
if [ "${1:-}" = "--install" ]; then
  shift
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install \
    -y -q --no-install-recommends "${packages[@]}"
fi
rounds=${1:-3}
keys=1,2,3,KP_Add,4,5,Return,BackSpace
presses=40

velmora=$PWD/build/release/src/app/ui/velmora
tapefill=$PWD/build/release/bench/velmora-tape-fill
source=${KEYLAT_SOURCE:-$PWD/../shared/tools/keylat.c}
for tool in Xvfb xdotool gcc; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (bench/keylat.sh --install)" >&2; exit 1; }
done
[ -x "$velmora" ] && [ -x "$tapefill" ] || {
  echo "build first: cmake --build build/release --target velmora velmora-tape-fill" >&2; exit 1; }
[ -f "$source" ] || { echo "keylat.c not found at $source (set KEYLAT_SOURCE)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
gcc -O2 -o "$work/keylat" "$source" -lX11 -lXtst -lXdamage

# Homes of a returning user (the home screen, not the first run's pages): one with an empty
# tape, one keeping a tape of a busy day.
home() { # name, keep tape (true/false)
  local dir=$work/$1
  mkdir -p "$dir/config/velmora" "$dir/run" && chmod 700 "$dir/run"
  printf '{"version":1,"values":{"DarkDefault":true,"intro":true,"mode_type":1,"sound":true,"keepTape":%s}}\n' \
    "$2" > "$dir/config/velmora/preferences.json"
}
home empty false
home long true
"$tapefill" "$work/long/data/velmora" 10000

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

# One run: starts the program, waits for its window, times the keys, then the idle CPU.
# Prints "median p90 misses idle-cpu-percent".
run() { # keys, home, program...
  local run_keys=$1 dir=$work/$2; shift 2
  XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data XDG_STATE_HOME=$dir/state \
    XDG_RUNTIME_DIR=$dir/run HOME=$dir "$@" >/dev/null 2>&1 &
  local pid=$! window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 3 # the first frames and whatever the program does right after its start
  local line
  line=$("$work/keylat" -w "$window" -n "$presses" -s 150 -k "$run_keys" || true)
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  local ticks
  ticks=$(getconf CLK_TCK)
  awk -v l="$line" -v used=$((after - before)) -v hz="$ticks" 'BEGIN {
    split(l, f, " "); printf "%s %s %s %.1f\n", f[4], f[7], f[13], used * 100 / hz / 10 }'
}

median() { sort -n | awk '{a[NR]=$1} END {if (!NR) print "-"; else if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# The last Velmora run scrolls the long tape a page up and down with every key, so that the
# figure is the key-to-pixel time of the tape moving.
labels=("velmora, empty tape" "velmora, 10,000 calculations" "velmora, 10,000, Page Up/Down")
commands=("$keys empty $velmora" "$keys long $velmora" "Prior,Prior,Next,Next long $velmora")
if command -v speedcrunch >/dev/null; then
  labels+=("speedcrunch, empty history")
  commands+=("$keys empty speedcrunch")
else
  echo "(speedcrunch not installed: bench/keylat.sh --install for the side-by-side figure)"
fi

echo "== key to first damage on Xvfb $DISPLAY: $presses keys ($keys) a run, $rounds rounds"
echo "   load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for round in $(seq "$rounds"); do
  for i in "${!commands[@]}"; do
    # shellcheck disable=SC2086 # the keys, the home and the program, split on purpose
    result=$(run ${commands[$i]})
    echo "$result" >> "$work/results.$i"
    read -r med p90 misses idle <<<"$result"
    printf '  round %d  %-32s median %5s ms  p90 %5s ms  misses %s  idle CPU %s %%\n' \
      "$round" "${labels[$i]}" "$med" "$p90" "$misses" "$idle"
  done
done
echo "== medians of the rounds (load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
for i in "${!commands[@]}"; do
  printf '  %-32s median %5s ms  p90 %5s ms  idle CPU %s %%\n' "${labels[$i]}" \
    "$(cut -d' ' -f1 "$work/results.$i" | median)" "$(cut -d' ' -f2 "$work/results.$i" | median)" \
    "$(cut -d' ' -f4 "$work/results.$i" | median)"
done
echo "  goals: median within 4 x SpeedCrunch's, p90 within 12 ms, idle CPU 0 %"
