#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Builds the Debian package of a build tree into a directory of its own and checks what a
# distribution and a software centre look at: exactly the expected files with their
# modes, the sound module where the program looks for it, the desktop entry and the
# scalable icon unchanged, the PNG icons at their sizes, a machine-readable copyright, a
# changelog, a manual page and AppStream data that all name this release, the web
# edition's folder as the web tree wrote it for this release, the control fields, and
# that lintian, appstreamcli and desktop-file-validate have nothing to say.
# Usage: package_test.sh <build tree> <source tree> <version> <release date> <app id> <maintainer> <web folder>
set -euo pipefail
build=$1
source=$2
version=$3
release_date=$4
id=$5
maintainer=$6
web_folder=$7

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
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
package="$work/lumidip_${version}_${architecture}.deb"
[ -f "$package" ] || { echo "no $package"; ls "$work"; exit 1; }

# Every entry that is not a directory, with its mode and owner: a stray install() rule,
# a wrong destination or a missing execute bit shows here.
icon_sizes="16 22 24 32 48 64 128 256"
entries=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
expected=$(
    {
        echo "-rwxr-xr-x root/root ./usr/bin/lumidip"
        echo "-rw-r--r-- root/root ./usr/lib/$multiarch/lumidip/liblumidip_sound.so"
        for file in "applications/$id.desktop" doc/lumidip/copyright doc/lumidip/changelog.gz \
            "icons/hicolor/scalable/apps/$id.svg" man/man1/lumidip.1.gz "metainfo/$id.metainfo.xml"; do
            echo "-rw-r--r-- root/root ./usr/share/$file"
        done
        for size in $icon_sizes; do
            echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        done
        for file in index.html manifest.webmanifest service_worker.js icon-180.png icon-192.png icon-512.png \
            icon-maskable-512.png; do
            echo "-rw-r--r-- root/root ./usr/share/lumidip/web/$file"
        done
    } | sort
)
[ "$entries" = "$expected" ] || fail "contents:
$entries
expected:
$expected"

root="$work/root"
dpkg-deb -x "$package" "$root"
share="$root/usr/share"
cmp -s "$share/applications/$id.desktop" "$source/assets/$id.desktop" \
    || fail "the desktop entry is not assets/$id.desktop"
cmp -s "$share/icons/hicolor/scalable/apps/$id.svg" "$source/assets/lumidip-icon.svg" \
    || fail "the icon is not assets/lumidip-icon.svg"
[ "$(head -c 4 "$root/usr/bin/lumidip" | od -An -c | tr -d ' ')" = '177ELF' ] \
    || fail "usr/bin/lumidip is not a program"
# The window loads the sound module at the first press from a path relative to its own
# directory, written in the program as text: it must name the module the package holds.
module_paths=$(grep -ao '[[:alnum:]_./-]*/liblumidip_sound\.so' "$root/usr/bin/lumidip" | grep -v '^/' || true)
[ -n "$module_paths" ] || fail "usr/bin/lumidip names no relative path to liblumidip_sound.so"
for path in $module_paths; do
    [ -f "$root/usr/bin/$path" ] || fail "usr/bin/lumidip looks for its sound module at usr/bin/$path, which the package lacks"
done
[ "$(head -c 4 "$root/usr/lib/$multiarch/lumidip/liblumidip_sound.so" | od -An -c | tr -d ' ')" = '177ELF' ] \
    || fail "usr/lib/$multiarch/lumidip/liblumidip_sound.so is not a library"
# The menu finds the icon by this name, the software centre the entry by its file name.
grep -qxF "Icon=$id" "$share/applications/$id.desktop" \
    || fail "the desktop entry does not name the icon $id"

# The web edition's folder is the web tree's, and its worker keeps this release.
for file in "$web_folder"/*; do
    cmp -s "$file" "$share/lumidip/web/$(basename "$file")" || fail "usr/share/lumidip/web is not $web_folder"
done
grep -qxF "const release = '$version';" "$share/lumidip/web/service_worker.js" \
    || fail "the web edition's service worker does not keep release $version"

# A PNG's header holds the signature, then the IHDR chunk with width and height as
# big-endian 32-bit numbers.
for size in $icon_sizes; do
    png="$share/icons/hicolor/${size}x$size/apps/$id.png"
    header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || { fail "$png is not a PNG"; continue; }
    width=$((16#${header:32:8}))
    height=$((16#${header:40:8}))
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height, expected $size x $size"
done

# The copyright file read by Debian's own parser (python3-debian, for Debian's python),
# which rejects what is not the machine-readable format.
/usr/bin/python3 - "$share/doc/lumidip/copyright" <<'EOF' || fail "the copyright file is not as expected"
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as file:
    copyright = Copyright(file, strict=True)
header = copyright.header
assert header.format == "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/", header.format
paragraph = copyright.find_files_paragraph("usr/bin/lumidip")
assert paragraph is not None, "no Files paragraph covers the program"
assert paragraph.license.synopsis == "GPL-3.0-or-later", paragraph.license.synopsis
assert "Lumidip-Team" in paragraph.copyright, paragraph.copyright
license_paragraphs = [p for p in copyright.all_license_paragraphs()
                      if p.license.synopsis == "GPL-3.0-or-later"]
assert license_paragraphs and "/usr/share/common-licenses/GPL-3" in license_paragraphs[0].license.text
EOF

# Every document names this release: the project version and the release date.
for gz in doc/lumidip/changelog.gz man/man1/lumidip.1.gz; do
    # gzip -n leaves the time stamp at zero, so the package is reproducible.
    [ "$(od -An -tu4 -j4 -N4 "$share/$gz" | tr -d ' ')" = 0 ] || fail "$gz carries a time stamp"
done
gzip -dc "$share/doc/lumidip/changelog.gz" >"$work/changelog"
parse_log="$work/parsechangelog.log"
changelog() {
    dpkg-parsechangelog -l "$work/changelog" -S "$1" 2>>"$parse_log"
}
[ "$(changelog Source)" = lumidip ] || fail "changelog source: '$(changelog Source)'"
[ "$(changelog Version)" = "$version" ] || fail "changelog version: '$(changelog Version)', expected $version"
[ "$(changelog Maintainer)" = "$maintainer" ] || fail "changelog maintainer: '$(changelog Maintainer)'"
[ "$(date --utc --date="$(changelog Date)" +%F)" = "$release_date" ] \
    || fail "changelog date: '$(changelog Date)', expected $release_date"
[ ! -s "$parse_log" ] || fail "dpkg-parsechangelog: $(cat "$parse_log")"

# The manual page renders without a warning from man or groff, and names the program and
# this release.
page="$share/man/man1/lumidip.1.gz"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>&1)
grep -qx ' *lumidip - transit light curves with and without limb darkening' <<<"$rendered" \
    || fail "the man page's NAME line is missing: $rendered"
grep -qE "^Lumidip $version +$release_date +LUMIDIP\(1\)$" <<<"$rendered" \
    || fail "the man page's footer does not name Lumidip $version of $release_date: $(tail -1 <<<"$rendered")"

metainfo="$share/metainfo/$id.metainfo.xml"
releases=$(grep -o '<release [^>]*>' "$metainfo")
[ "$releases" = "<release version=\"$version\" date=\"$release_date\"/>" ] \
    || fail "AppStream releases: '$releases'"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the AppStream data does not launch $id.desktop"
# The user's changelog opens with this release.
newest=$(grep -m1 '^## ' "$source/CHANGELOG.md")
[ "$newest" = "## $version – $release_date" ] \
    || fail "CHANGELOG.md's newest entry: '$newest', expected '## $version – $release_date'"

# The validators, each silent when all is well: appstreamcli on the AppStream file alone
# and on the installed tree (the desktop entry and icon it points to), desktop-file-validate
# on the entry.
silent() {
    local output
    if ! output=$("$@" 2>&1) || grep -q '^[EWIP]: ' <<<"$output"; then
        fail "$*:
$output"
    fi
}
silent appstreamcli validate --no-net --strict --pedantic "$metainfo"
silent appstreamcli validate-tree --no-net --strict --pedantic "$root"
desktop_report=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) \
    && [ -z "$desktop_report" ] || fail "desktop-file-validate: $desktop_report"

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
check_field Maintainer "$maintainer"
check_field Section science
check_field Priority optional
check_field Recommends 'fonts-liberation, fonts-dejavu-core'
description=$(field Description)
[ "${description%%$'\n'*}" = 'Transit light curves with and without limb darkening' ] \
    || fail "Description's summary line: '${description%%$'\n'*}'"
[[ $description == *'limb darkening changes that transit light curve'* ]] \
    || fail "Description lacks the long text: '$description'"
# The Qt libraries the window and its sound module link, found by dpkg-shlibdeps; without
# them the package would install on a system that cannot start the program or play a sound.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6multimedia6 libstdc++6 libc6; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: '$depends'"
done

if command -v lintian >/dev/null; then
    # Informational tags are left to judgement; errors and warnings fail.
    if ! hints=$(lintian --fail-on error,warning "$package" 2>&1); then
        fail "lintian:
$hints"
    fi
else
    echo "lintian is not installed: the package is not linted"
fi

[ "$failures" -eq 0 ] || exit 1
echo "lumidip_${version}_${architecture}.deb: contents, documents, metadata and control fields as expected"
