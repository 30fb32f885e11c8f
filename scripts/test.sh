#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the release build (where any compiler
# warning is an error) and the sanitizer build, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
jobs=$(nproc)

echo "== format"
find src tests bench -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run -Werror

for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = release ]; then
    echo "== qmllint"
    cmake --build --preset release --target all_qmllint
  fi
  ctest --preset "$preset" -j "$jobs"
done
