// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The desktop's side: tests/web/reference/desktop_reference, built in the native tree.
import { execFileSync } from 'node:child_process';

const tool = process.env.LUMIDIP_DESKTOP_REFERENCE;

function run(args, input) {
    if (!tool) {
        throw new Error('LUMIDIP_DESKTOP_REFERENCE is not set: run these tests through CTest of the native tree');
    }
    return execFileSync(tool, args, { input, encoding: 'utf8', maxBuffer: 1 << 30 });
}

export function formatActions(actions) {
    return actions.map(([verb, ...args]) => [verb, ...args.map((a) => encodeURIComponent(String(a)))].join(' ')).join('\n') + '\n';
}

export function parseActions(text) {
    return text.split('\n').filter((line) => line !== '')
        .map((line) => {
            const [verb, ...args] = line.split(' ');
            return [verb, ...args.map(decodeURIComponent)];
        });
}

// What the desktop window shows at each "show" of the actions: one object each, as
// desktop_reference writes it.
export function desktopShows(actions, separator) {
    return run(['play', separator], formatActions(actions)).split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));
}

export function randomActions(separator, seed, count) {
    return parseActions(run(['random', separator, String(seed), String(count)]));
}

// The layout table, as the page's build reads it (ui/layout_json.h).
export function layoutTable() {
    return JSON.parse(run(['layout']));
}
