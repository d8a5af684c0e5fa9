#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# Installs the Debian packages listed in debian-packages.txt that are not installed yet.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

missing=()
while read -r package; do
    [ -n "$package" ] || continue
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done < "$root/debian-packages.txt"

# A Node.js without its own npm (Debian's nodejs, which emscripten brings) needs Debian's.
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# The browser tests' drivers declare the Node.js they need in the lock file's engines
# fields, read here: below playwright-core's no browser test runs; below puppeteer-core's
# (the Firefox tests') they have run here, but unsupported.
lock="$root/tests/web/package-lock.json"
command -v node >/dev/null || {
    echo "Node.js is missing: install Node.js (the version the README names), put it first on PATH," \
        "and run this script again." >&2
    exit 1
}
required() {
    node -e 'const [lock, name] = process.argv.slice(1);
        const entry = JSON.parse(require("fs").readFileSync(lock, "utf8")).packages[`node_modules/${name}`];
        console.log(entry.version, entry.engines.node.replace(/^>=\s*/, ""));' "$lock" "$1"
}
older() {  # is version $1 older than version $2?
    [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | head -n1)" = "$1" ]
}
node_version=$(node --version | sed 's/^v//')
read -r playwright_version playwright_node < <(required playwright-core)
read -r puppeteer_version puppeteer_node < <(required puppeteer-core)
if older "$node_version" "$playwright_node"; then
    echo "Node.js $node_version is too old for the browser tests: playwright-core $playwright_version needs" \
        "Node.js $playwright_node or newer, puppeteer-core $puppeteer_version $puppeteer_node or newer." >&2
    echo "Install Node.js $puppeteer_node or newer (Debian 12's own nodejs is 18), put its node and npm" \
        "first on PATH, and run this script again." >&2
    exit 1
fi
if older "$node_version" "$puppeteer_node"; then
    echo "Note: puppeteer-core $puppeteer_version, the Firefox tests' driver, declares Node.js $puppeteer_node or" \
        "newer; this is $node_version. Should the Firefox tests fail to start, install Node.js" \
        "$puppeteer_node or newer and put it first on PATH." >&2
fi

# The drivers, exactly as the lock file has them. npm ci empties node_modules first, so
# it runs only when the lock file differs from the one of the last install: a repeated
# set-up needs no registry.
installed="$root/tests/web/node_modules/.lumidip-package-lock.json"
if ! cmp -s "$lock" "$installed"; then
    npm ci --prefix "$root/tests/web" --no-audit --no-fund --loglevel=error
    cp "$lock" "$installed"
fi
