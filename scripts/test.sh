#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the WebAssembly build (web.sh), the
# release build (where any compiler warning is an error) and the sanitizer build, lints every
# QML module (any warning fails), runs every test; after the release build's tests it builds the
# Debian package and tests it installed (package-test.sh). The release build's tests run
# velmora-calc of the WebAssembly build beside the native one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
jobs=$(nproc)
# Paths in compile commands are taken relative to the tree (and the build folder is left out of
# the hash), so that a clone elsewhere reuses what ccache kept from an earlier build. Qt's test
# library defines the test's own folders on every command line; nothing here reads them.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
export CCACHE_IGNOREOPTIONS=${CCACHE_IGNOREOPTIONS:-"-DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*"}

echo "== format"
find src tests bench -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run -Werror

echo "== WebAssembly"
bash scripts/web.sh build
# The tests of the WebAssembly build fail, rather than skip, when it is missing.
export VELMORA_REQUIRE_WASM=1

for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = release ]; then
    echo "== qmllint"
    # -k 0: every module reports its warnings, not only the first that has some.
    cmake --build --preset release --target all_qmllint -- -k 0
  fi
  if [ "$preset" = release ]; then
    ctest --preset "$preset" -j "$jobs"
  else
    # Native against WebAssembly once is enough: the release build did it.
    ctest --preset "$preset" -j "$jobs" -E '^(test_velmora_calc_node$|VelmoraCalcParity\.)'
  fi
  if [ "$preset" = release ]; then
    echo "== Debian package"
    bash scripts/package-test.sh
  fi
done
