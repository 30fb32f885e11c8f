#!/usr/bin/env bash
# The WebAssembly build of Velmora's core and the web app on it.
#   scripts/web.sh build         installs what it needs (apt-get by package name; esbuild and the
#                                test tools from npm, as web/package-lock.json pins them), builds
#                                ICU and libcsv for WebAssembly once (kept in ~/.cache/velmora
#                                for every clone), the core into build/wasm/ (velmora-calc.js for
#                                Node.js, velmora-core.js for the site) and the site into
#                                build/wasm/site/
#   scripts/web.sh serve [PORT]  serves build/wasm/site/ on 127.0.0.1 (port 8080 by default)
#   scripts/web.sh test          the browser tests (tests/web) in Debian's chromium
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/web.sh build | serve [PORT] | test" >&2
  exit 2
}

build() {
  bash scripts/setup-deps.sh --web
  # Debian's emscripten runs its JavaScript tools with the acorn parser from /usr/share/nodejs,
  # which a Node.js other than Debian's does not search by itself.
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  local icu csv
  icu=$(bash scripts/icu-wasm.sh)
  csv=$(bash scripts/libcsv-wasm.sh)
  cmake --preset wasm -DVELMORA_WASM_ICU="$icu" -DVELMORA_WASM_CSV="$csv" >/dev/null
  cmake --build --preset wasm
  # The browser is Debian's chromium: puppeteer-core downloads none, and nothing else may.
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --silent)
  (cd web && npm run --silent check)
  node web/build.mjs build/wasm
}

case "${1:-}" in
  build) build ;;
  serve) exec node web/serve.mjs "${2:-8080}" build/wasm/site ;;
  test) exec node --test --test-concurrency=1 tests/web/*.test.mjs ;;
  *) usage ;;
esac
