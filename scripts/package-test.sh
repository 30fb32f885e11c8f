#!/usr/bin/env bash
# Builds the Debian package from the release build, checks it (lintian, desktop-file-validate,
# appstreamcli), installs it with apt-get, runs the installed programs from the installed paths
# only (no build tree on PATH or in the environment): the command-line programs, velmora
# offscreen and under a headless Wayland compositor, each to its first frame; then removes the
# package and checks that nothing it installed is left. Needs root (or sudo): it installs.
# A screenshot of Velmora under Wayland goes to build/release/screenshots/wayland-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=$repo/build/release
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

fail() {
  echo "package-test: $*" >&2
  exit 1
}

echo "== package"
rm -f "$build"/velmora_*.deb
cmake --build "$build" --target package >/dev/null
debs=("$build"/velmora_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single velmora_*_amd64.deb in $build"
deb=${debs[0]}
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
dpkg-deb --field "$deb" Package Version Depends | fold -s -w 100

work=$(mktemp -d)
weston_pid=
installed=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
  # A failed run does not leave the package installed.
  [ -n "$installed" ] && "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 remove --purge -y -q \
    velmora >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

echo "== lintian"
# Every tag fails, down to the informational and pedantic ones.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"

echo "== desktop entry and AppStream metadata"
dpkg-deb -x "$deb" "$work/tree"
desktop_files=("$work"/tree/usr/share/applications/*.desktop)
# Hints count: a desktop entry that draws one is not yet right.
desktop_report=$(desktop-file-validate "${desktop_files[@]}" 2>&1) || true
[ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"
# --no-net: the metadata names no address to fetch, and the test runs without the internet. The
# one remark left is the placeholder id under .invalid, which AppStream does not know as a
# top-level domain (cid-maybe-not-rdns, an info).
appstreamcli validate --pedantic --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml
# Nothing installed may point back into the tree it was built in.
if grep -rlF "$repo" "$work/tree"; then
  fail "installed files name the build tree $repo"
fi

echo "== install"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "$deb" \
  >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install failed"; }
installed=1
dpkg-query -L velmora | sort >"$work/installed"
# Only the installed programs, from an empty environment in an empty folder.
mkdir -m 700 "$work/home" "$work/run"
cd "$work/home"
clean_env=(env -i HOME="$work/home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8)

echo "== velmora-calc, velmora-lookup"
tape=$("${clean_env[@]}" velmora-calc 1000 +18%)
echo "$tape"
grep -q '1,180' <<<"$tape" || fail "velmora-calc 1000 +18% does not show 1,180"
"${clean_env[@]}" velmora-lookup --offline 27AAPFU0939F1ZV | tee "$work/lookup.csv"
grep -q '^"27AAPFU0939F1ZV","true",.*"Maharashtra"' "$work/lookup.csv" ||
  fail "velmora-lookup --offline did not read the GSTIN"

echo "== manual pages match --help and --version"
version=$(dpkg-deb --field "$deb" Version)
for program in velmora velmora-calc velmora-lookup; do
  page=/usr/share/man/man1/$program.1.gz
  # No display: velmora answers these without one.
  [ "$("${clean_env[@]}" "$program" --version)" = "$program $version" ] ||
    fail "$program --version does not say $program $version"
  zcat "$page" | grep -q "^\.TH .* \"Velmora $version\"" || fail "$page is not of version $version"
  # The same options, option values and keys in the help and the page.
  "${clean_env[@]}" python3 "$repo/scripts/manual-pages.py" "/usr/bin/$program" "$page" ||
    fail "$program and its manual page differ"
done

echo "== velmora's command line without a display"
"${clean_env[@]}" bash "$repo/tests/app/ui/launch_without_display.sh" /usr/bin/velmora ||
  fail "velmora without a display"
bash -c 'source /usr/share/bash-completion/completions/velmora-calc &&
  COMP_WORDS=(velmora-calc --round); COMP_CWORD=1; _velmora_calc; [ "${COMPREPLY[*]}" = --rounding ]' ||
  fail "bash completion of velmora-calc"
# It offers the values the help lists, in its order.
for option in --decimals --rounding --export; do
  listed=$("${clean_env[@]}" velmora-calc --help | grep -oE -- "$option [^] ]+" | head -1 |
    cut -d' ' -f2 | tr '|' ' ')
  offered=$(bash -c 'source /usr/share/bash-completion/completions/velmora-calc &&
    COMP_WORDS=(velmora-calc "$1" ""); COMP_CWORD=2; _velmora_calc; echo "${COMPREPLY[*]}"' _ "$option")
  [ -n "$listed" ] && [ "$listed" = "$offered" ] ||
    fail "bash completion of velmora-calc $option offers \"$offered\", the help lists \"$listed\""
done

echo "== velmora offscreen"
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen VELMORA_EXIT_AFTER_FIRST_FRAME=1 \
  timeout 120 velmora >"$work/offscreen.log" 2>&1 || { cat "$work/offscreen.log"; fail "velmora offscreen"; }
cat "$work/offscreen.log"
# Run from the package, Velmora leaves the desktop entry to the package.
[ ! -e "$work/home/.local/share/applications" ] || fail "velmora wrote a desktop entry of its own"

echo "== velmora under Wayland (weston, headless: no input seat, a 740-pixel output)"
"${clean_env[@]}" weston --backend=headless-backend.so --use-pixman --width=1280 --height=740 \
  --socket=velmora-test --idle-time=0 --no-config --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$work/run/velmora-test" ] && break
  sleep 0.2
done
[ -S "$work/run/velmora-test" ] || { cat "$work/weston.log"; fail "weston did not start"; }
# The desktop's own input method setting stays unset: a compositor without a seat must not crash
# Velmora's.
wayland_env=("${clean_env[@]}" WAYLAND_DISPLAY=velmora-test QT_QPA_PLATFORM=wayland)
"${wayland_env[@]}" VELMORA_EXIT_AFTER_FIRST_FRAME=1 timeout 120 velmora >"$work/wayland.log" 2>&1 ||
  { cat "$work/wayland.log"; fail "velmora under Wayland"; }
cat "$work/wayland.log"
# The first window, title bar included, leaves room for weston's 32-pixel panel, which Wayland does
# not report: the window is placed below it, and would lose its bottom otherwise.
sizes=$(sed -n 's/.*window frame [0-9]* x \([0-9]*\), screen area [0-9]* x \([0-9]*\).*/\1 \2/p' \
  "$work/wayland.log")
read -r frame_height area_height <<<"$sizes"
[ -n "${frame_height:-}" ] && [ $((frame_height + 32)) -le "$area_height" ] ||
  fail "the first window ($sizes: frame and output height) does not fit under weston's panel"
# A look at the window: a returning user's run (the calculator, not the first run's pages) is
# left open long enough for the compositor's screenshot.
mkdir -p "$work/returning/.config/velmora"
printf '{"version":1,"values":{"DarkDefault":true,"intro":true,"mode_type":1,"sound":true}}\n' \
  >"$work/returning/.config/velmora/preferences.json"
"${wayland_env[@]}" HOME="$work/returning" velmora >"$work/returning.log" 2>&1 &
velmora_pid=$!
sleep 8
(cd "$work" && "${wayland_env[@]}" timeout 30 weston-screenshooter) || true
kill -0 "$velmora_pid" 2>/dev/null || { cat "$work/returning.log"; fail "velmora under Wayland ended by itself"; }
kill "$velmora_pid" 2>/dev/null || true
wait "$velmora_pid" 2>/dev/null || true
# The key click's library is loaded after the first frame, from /usr/lib/velmora/modules.
if grep 'could not be loaded' "$work/returning.log"; then
  fail "velmora did not find the parts it loads"
fi
shots=("$work"/wayland-screenshot-*.png)
if [ -f "${shots[0]}" ]; then
  mkdir -p "$build/screenshots"
  cp "${shots[0]}" "$build/screenshots/wayland-window.png"
  echo "screenshot: $build/screenshots/wayland-window.png"
fi
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
weston_pid=

echo "== remove"
cd "$repo"
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 remove --purge -y -q velmora >>"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get remove failed"; }
installed=
left=()
while read -r path; do
  # Folders such as /usr/bin are shared; the package's own must go with it.
  if [ -e "$path" ] && { [ ! -d "$path" ] || [[ $path == */velmora || $path == */velmora/* ]]; }; then
    left+=("$path")
  fi
done <"$work/installed"
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
echo "package test: $(wc -l <"$work/installed") paths installed, run and removed"
