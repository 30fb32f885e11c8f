#!/usr/bin/env bash
# debian-source.sh PACKAGE VERSION FOLDER: unpacks the Debian source package PACKAGE at VERSION
# (the version Debian built the installed -dev package from) into FOLDER and prints the path of
# its tree. apt reads a private configuration with the deb-src lines, in FOLDER, so the
# machine's own apt sources stay as they are.
set -euo pipefail
package=$1 version=$2 folder=$3
apt_dir=$folder/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial" "$folder/src"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat >"$apt_dir/sources.list" <<LIST
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
LIST
options=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
apt-get "${options[@]}" -q update >&2
(cd "$folder/src" && apt-get "${options[@]}" -q source "$package=$version" >&2)
find "$folder/src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -1
