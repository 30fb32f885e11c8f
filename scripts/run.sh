#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora with the arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" >/dev/null
if [ -x build/release/src/app/ui/velmora ]; then
  exec build/release/src/app/ui/velmora "$@"
fi
exec build/release/src/cli/velmora-calc "$@"
