#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Builds the Debian package of a build tree into a directory of its own and checks that
# it holds exactly the program, the desktop entry and the icon, the latter two unchanged,
# and that its control fields are those of lumidip.
# Usage: package_test.sh <build tree> <assets directory> <version>
set -euo pipefail
build=$1
assets=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
architecture=$(dpkg --print-architecture)
package="$work/lumidip_${version}_${architecture}.deb"
[ -f "$package" ] || { echo "no $package"; ls "$work"; exit 1; }

# Every entry that is not a directory, with its mode and owner: a stray install() rule,
# a wrong destination or a missing execute bit shows here.
entries=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
expected="-rw-r--r-- root/root ./usr/share/applications/lumidip.desktop
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/lumidip.svg
-rwxr-xr-x root/root ./usr/bin/lumidip"
[ "$entries" = "$expected" ] || fail "contents:
$entries
expected:
$expected"

dpkg-deb -x "$package" "$work/root"
cmp -s "$work/root/usr/share/applications/lumidip.desktop" "$assets/lumidip.desktop" \
    || fail "the desktop entry is not assets/lumidip.desktop"
cmp -s "$work/root/usr/share/icons/hicolor/scalable/apps/lumidip.svg" "$assets/lumidip-icon.svg" \
    || fail "the icon is not assets/lumidip-icon.svg"
[ "$(head -c 4 "$work/root/usr/bin/lumidip" | od -An -c | tr -d ' ')" = '177ELF' ] \
    || fail "usr/bin/lumidip is not a program"

field() {
    dpkg-deb -f "$package" "$1"
}
check_field() {
    local value
    value=$(field "$1")
    [ "$value" = "$2" ] || fail "$1: '$value', expected '$2'"
}
check_field Package lumidip
check_field Version "$version"
check_field Architecture "$architecture"
check_field Maintainer 'Lumidip-Team <lumidip@localhost>'
check_field Section science
check_field Priority optional
check_field Recommends 'fonts-liberation, fonts-dejavu-core'
description=$(field Description)
[ "${description%%$'\n'*}" = 'Transit light curves with and without limb darkening' ] \
    || fail "Description's summary line: '${description%%$'\n'*}'"
[[ $description == *'limb darkening changes that transit light curve'* ]] \
    || fail "Description lacks the long text: '$description'"
# The Qt libraries the window links, found by dpkg-shlibdeps; without them the package
# would install on a system that cannot start the program.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 libc6; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: '$depends'"
done

[ "$failures" -eq 0 ] || exit 1
echo "lumidip_${version}_${architecture}.deb: contents and control fields as expected"
