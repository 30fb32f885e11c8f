#!/usr/bin/env bash
# Installs the Debian 12 packages Velmora builds, tests and runs with; with --web, only those of
# the WebAssembly build and the web app (scripts/web.sh).
# Does nothing when every package is already present.
set -euo pipefail

# The WebAssembly build: Debian's emscripten, ICU's and libcsv's sources fetched with apt-get
# source (dpkg-dev unpacks them) and ICU's data cut with icu-devtools; the header-only libraries
# and number text as in the desktop build. The web app: npm for esbuild and the test tools,
# Debian's chromium, which the browser tests drive, and rsvg-convert for its icons.
web_packages=(
  cmake ninja-build ccache emscripten dpkg-dev icu-devtools libicu-dev libcsv-dev
  libboost-dev nlohmann-json3-dev libfmt-dev libfast-float-dev
  nodejs npm chromium chromium-driver librsvg2-bin
)

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format ccache git
  # core libraries
  libicu-dev libboost-dev nlohmann-json3-dev libcurl4-openssl-dev libqrencode-dev
  # number text, the same in the desktop and the WebAssembly builds
  libfmt-dev libfast-float-dev
  # velmora-lookup reads and writes CSV
  libcsv-dev
  # tests, sandbox and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev hyperfine zbar-tools libzbar-dev
  # tape export tests: PDF pages drawn (pdftoppm), CSV read back by Python's csv module
  poppler-utils python3
  # Qt 6 front end
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev
  qt6-webengine-dev qml6-module-qtwebengine qml6-module-qt-labs-lottieqt
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qtqml-models qml6-module-qttest qml6-module-qtmultimedia qt6-qpa-plugins
  # the tape's save dialog (Qt Quick's own file dialog lists folders with this)
  qml6-module-qt-labs-folderlistmodel
  libgl-dev fonts-dejavu-core xvfb x11-utils
  # the translations: lupdate and lrelease, and a Devanagari font for the Hindi texts
  qt6-l10n-tools fonts-noto-core
  # what the package lists for Velmora to run: Wayland, the menu footer's emoji, the mail program
  qt6-wayland fonts-noto-color-emoji xdg-utils
  # Velmora asks a Wayland display for its input seats itself (src/app/ui/WaylandSeat.h)
  libwayland-dev
  # the Debian package: made (dpkg-shlibdeps, fakeroot, rsvg-convert for the icon), checked
  # (lintian, desktop-file-validate, appstreamcli) and run under a headless Wayland compositor
  dpkg-dev fakeroot file librsvg2-bin lintian desktop-file-utils appstream weston
  # the screen-reader test: the accessibility bus, pyatspi to read it, a D-Bus session to hold it,
  # and keys typed into the X server
  at-spi2-core python3-pyatspi dbus-x11 xdotool
  # the window-frame test: a real window manager on Xvfb
  openbox
  # the desktop portal's colour preference: asked through GDBus, tested on a private bus daemon
  libglib2.0-dev dbus-daemon
)

if [ "${1:-}" = --web ]; then
  packages=("${web_packages[@]}")
else
  packages+=("${web_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  # A Node.js from elsewhere (NodeSource's) brings its own npm and conflicts with Debian's.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
