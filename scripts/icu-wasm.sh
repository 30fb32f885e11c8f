#!/usr/bin/env bash
# Builds ICU for WebAssembly from Debian's own ICU source, once, and prints the folder holding it
# (include/, lib/libicuuc.a, lib/libicui18n.a and lib/libicudata.a with the data the core uses).
#
# The source is the one Debian builds its libicu-dev from (apt-get source through a private apt
# configuration, so the machine's own apt sources stay as they are). Only the two libraries the
# core links are built, with emconfigure/emmake; ICU's data is not rebuilt either: its prebuilt
# archive is cut with the machine's icupkg to the items below and turned into the static data
# library with genccode, as ICU's own static packaging does. The result is kept in
# ${XDG_CACHE_HOME:-~/.cache}/velmora, outside any clone, so that every clone and every CI run on
# the same machine reuses it; its name carries the ICU version and a hash of the recipe (what ICU
# leaves out, how it is optimised, its configure options and the data kept), so a change to any
# of them builds it again.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# What ICU leaves out. The core formats numbers and dates, breaks text into characters, matches
# one regular expression and changes case; collation, transliteration, IDNA and the legacy
# converters are never used. UTF-8 is the only charset, so no converter data is needed. The same
# definitions are handed to the code that includes ICU's headers (cmake/WasmIcu.cmake reads them
# from config.txt below).
defines="-DUCONFIG_NO_COLLATION=1 -DUCONFIG_NO_TRANSLITERATION=1 -DUCONFIG_NO_IDNA=1
-DUCONFIG_NO_LEGACY_CONVERSION=1 -DU_CHARSET_IS_UTF8=1 -DU_STATIC_IMPLEMENTATION=1"

# The data items kept: the locales whose numbers Velmora writes (English for India and the US; the
# Hindi screens write their figures as en_IN does) with their parents, the tables that number
# formatting and locale ids read, and the character break rules. Neither time zones nor the
# supplemental data (currencies, calendars, units): what the WebAssembly build runs writes no
# dates and no currency, and the parity test (tests/calculator/VelmoraCalcParityTest.cpp) shows
# that every figure comes out as on the desktop without them.
data_items="root.res en.res en_001.res en_IN.res en_US.res pool.res res_index.res
likelySubtags.res metadata.res keyTypeData.res numberingSystems.res plurals.res pluralRanges.res
icuver.res icustd.res brkitr/root.res brkitr/en.res brkitr/char.brk"

version=$(dpkg-query -W -f='${source:Version}' libicu-dev)
upstream=${version%%-*}
major=${upstream%%.*}
configure_options=(--enable-static --disable-shared --disable-dyload --disable-tools --disable-extras
  --disable-tests --disable-samples --disable-icuio --disable-layoutex --with-data-packaging=static)
# Small code (the core's size goal), yet quick enough for a key within three times the desktop's.
optimise=-Os
recipe=$(echo "$defines $optimise ${configure_options[*]} $data_items" | sha256sum | cut -c1-12)
cache=${VELMORA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora}
prefix=$cache/icu-wasm-$version-$recipe
if [ -f "$prefix/done" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache/icu-wasm-work.XXXXXX" 2>/dev/null ||
  { mkdir -p "$cache" && mktemp -d "$cache/icu-wasm-work.XXXXXX"; })
log=$cache/icu-wasm-build.log
trap 'echo "ICU for WebAssembly failed; see $log" >&2' ERR
start=$(date +%s)
: >"$log"
echo "Building ICU $version for WebAssembly in $prefix (log: $log)" >&2

# Debian's emscripten runs its JavaScript tools with the acorn parser from /usr/share/nodejs,
# which a Node.js other than Debian's does not search by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# 1. The source.
source_dir=$("$here/debian-source.sh" icu "$version" "$work" 2>>"$log")/source

# 2. The libraries. ICU asks a cross build for a native ICU's build folder, which it reads only
# to run its data tools; those are not run here, so the machine's own tools stand in.
mkdir -p "$work/cross/config" "$work/build/lib" "$work/build/bin"
cat >"$work/cross/config/icucross.mk" <<EOF
CROSS_ICU_VERSION=$upstream
TOOLEXEEXT=
TOOLBINDIR=/usr/bin
TOOLLIBDIR=/usr/lib
INVOKE=
PKGDATA_INVOKE=
EOF
: >"$work/cross/config/icucross.inc"
flags=$(echo $defines)
(cd "$work/build" &&
  emconfigure sh "$source_dir/configure" --host=wasm32-unknown-linux-gnu --prefix="$prefix" \
    --with-cross-build="$work/cross" "${configure_options[@]}" \
    CPPFLAGS="$flags" CFLAGS="$optimise" CXXFLAGS="$optimise -std=c++17") >>"$log" 2>&1
for lib in common i18n; do
  emmake make -C "$work/build/$lib" -j "$(nproc)" >>"$log" 2>&1
  emmake make -C "$work/build/$lib" install >>"$log" 2>&1
done

# 3. The data: the prebuilt archive cut to the items kept, then compiled as the data library.
data=$work/data
mkdir -p "$data/items/brkitr"
printf '%s\n' $data_items >"$data/items.txt"
/usr/sbin/icupkg -tl -x "$data/items.txt" -d "$data/items" "$source_dir/data/in/icudt${major}l.dat" >>"$log" 2>&1
# Only the character break rules are kept of brkitr/root.res, which names every kind.
/usr/sbin/icupkg -tl --ignore-deps -a "$data/items.txt" -s "$data/items" new "$data/icudt${major}l.dat" >>"$log" 2>&1
/usr/sbin/icupkg -l "$data/icudt${major}l.dat" 2>>"$log" | sort >"$data/kept.txt"
# genccode names the array after the file (icudtNNl_dat); ICU looks for icudtNN_dat.
/usr/sbin/genccode -d "$data" "$data/icudt${major}l.dat" >>"$log" 2>&1
emcc -c "$data/icudt${major}l_dat.c" -I "$prefix/include" -D"icudt${major}l_dat=icudt${major}_dat" \
  -o "$data/icudata.o" >>"$log" 2>&1
emar rcs "$prefix/lib/libicudata.a" "$data/icudata.o" >>"$log" 2>&1
install -m 644 "$data/icudt${major}l.dat" "$data/kept.txt" "$prefix/lib/"

echo $defines >"$prefix/config.txt"
echo $(($(date +%s) - start)) >"$prefix/build-seconds.txt"
cp "$log" "$prefix/build.log"
touch "$prefix/done"
rm -rf "$work"
echo "ICU for WebAssembly built in $(cat "$prefix/build-seconds.txt") s" >&2
echo "$prefix"
