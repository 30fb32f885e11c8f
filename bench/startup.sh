#!/usr/bin/env bash
# Start-up as a person sees it, side by side with SpeedCrunch (Debian package speedcrunch).
#
#   bench/startup.sh [RUNS]
#
# 1. Offscreen, with hyperfine: `VELMORA_EXIT_AFTER_FIRST_FRAME=1 velmora` from exec to exit
#    right after the home screen's first frame, and the first-frame time the program prints.
# 2. Under Xvfb (no GPU): when the first window is mapped and the peak resident memory, for
#    velmora as it chooses (the software scene graph here), velmora forced onto OpenGL (Mesa
#    llvmpipe), and SpeedCrunch when it is installed; each left running 2 s after its window appears.
# Runs against build/release; Velmora keeps its files in a temporary home, seeded by one run.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
velmora=$PWD/build/release/src/app/ui/velmora
mapwatch=$PWD/build/release/bench/velmora-mapwatch
for tool in hyperfine Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install ${tool,,})" >&2; exit 1; }
done
[ -x "$velmora" ] && [ -x "$mapwatch" ] || {
  echo "build first: cmake --build --preset release --target velmora velmora-mapwatch" >&2; exit 1; }

home=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state
export XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{a[NR]=$1} END {if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# A returning user, not the first run (which shows the onboarding pages instead of the home
# screen): the preferences a run that reached the calculator leaves.
mkdir -p "$XDG_CONFIG_HOME/velmora"
printf '{"version":1,"values":{"DarkDefault":true,"intro":true,"mode_type":1,"sound":true}}\n' \
  > "$XDG_CONFIG_HOME/velmora/preferences.json"

echo "== offscreen: exec to exit after the home screen's first frame (hyperfine, $runs runs)"
QT_QPA_PLATFORM=offscreen VELMORA_EXIT_AFTER_FIRST_FRAME=1 \
  hyperfine --warmup 2 --runs "$runs" --export-json "$home/hyperfine.json" "$velmora" >/dev/null
python3 - "$home/hyperfine.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"][0]
print(f"  wall time: median {r['median']*1000:.0f} ms, mean {r['mean']*1000:.0f} ms, "
      f"min {r['min']*1000:.0f} ms, max {r['max']*1000:.0f} ms")
PY
printed=$(for _ in $(seq "$runs"); do
  QT_QPA_PLATFORM=offscreen VELMORA_EXIT_AFTER_FIRST_FRAME=1 "$velmora" | grep -o '[0-9.]* ms' | cut -d' ' -f1
done | median)
echo "  home screen's first frame after process start (printed by velmora): median $printed ms"
echo "  goal: within 650 ms (the 0.5 s launch pause + 150 ms)"

display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM

# The programs take turns, run after run, so that a minute of a busier machine weighs on each
# alike. Each prints "map-ms peak-rss-kib" per run into its own file.
labels=("velmora (its own choice)" "velmora on OpenGL (llvmpipe)")
commands=("$velmora" "env QSG_RHI_BACKEND=opengl $velmora")
if command -v speedcrunch >/dev/null; then
  labels+=("speedcrunch")
  commands+=("speedcrunch")
fi
echo "== Xvfb $display, no GPU ($runs runs each, taking turns)"
for _ in $(seq "$runs"); do
  for i in "${!commands[@]}"; do
    # shellcheck disable=SC2086 # the command and its words, split on purpose
    line=$("$mapwatch" --settle 2000 -- ${commands[$i]} 2>/dev/null | tail -1)
    printf '%s %s\n' "$(sed 's/.*"map_ms": \([0-9.-]*\).*/\1/' <<<"$line")" \
      "$(sed 's/.*"peak_rss_kib": \([0-9]*\).*/\1/' <<<"$line")" >> "$home/maps.$i"
  done
done
for i in "${!commands[@]}"; do
  m=$(cut -d' ' -f1 "$home/maps.$i" | median)
  r=$(cut -d' ' -f2 "$home/maps.$i" | median)
  printf '  %-34s first window mapped: median %6.1f ms   peak RSS: median %6.1f MiB\n' \
    "${labels[$i]}" "$m" "$(awk -v k="$r" 'BEGIN {print k/1024}')"
done
command -v speedcrunch >/dev/null ||
  echo "  (speedcrunch not installed: apt-get install speedcrunch for the side-by-side figure)"
