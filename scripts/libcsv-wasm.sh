#!/usr/bin/env bash
# Builds libcsv for WebAssembly from Debian's own libcsv source, once, and prints the folder
# holding it (include/csv.h, lib/libcsv.a). Kept beside ICU's build (icu-wasm.sh), outside any
# clone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-query -W -f='${source:Version}' libcsv-dev)
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
prefix=$cache/libcsv-wasm-$version
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
work=$(mktemp -d "$cache/libcsv-wasm-work.XXXXXX")
trap 'rm -rf "$work"' EXIT
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
source_dir=$("$here/debian-source.sh" libcsv "$version" "$work")
mkdir -p "$prefix/include" "$prefix/lib"
emcc -Oz -c "$source_dir/libcsv.c" -I "$source_dir" -o "$work/libcsv.o"
emar rcs "$prefix/lib/libcsv.a" "$work/libcsv.o"
install -m 644 "$source_dir/csv.h" "$prefix/include/"
touch "$prefix/done"
echo "$prefix"
