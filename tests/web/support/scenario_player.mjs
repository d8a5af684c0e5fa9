// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The core's side: tests/scenarios/scenario_player, built in the native tree.
import { execFileSync } from 'node:child_process';

const tool = process.env.LUMIDIP_SCENARIO_PLAYER;

function run(args, input, encoding = 'utf8') {
    if (!tool) {
        throw new Error('LUMIDIP_SCENARIO_PLAYER is not set: run these tests through CTest of the native tree');
    }
    return execFileSync(tool, args, { input: input === undefined ? undefined : Buffer.from(input, 'utf8'), encoding,
        maxBuffer: 1 << 30 });
}

const jsonLines = (text) => text.split('\n').filter((line) => line !== '').map((line) => JSON.parse(line));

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

// What the core's window shows at each "show" of the actions, played after "zur
// Simulation": one object each, as tests/scenarios/shown.h describes it.
export function coreShows(actions, separator) {
    return jsonLines(run(['play', separator], formatActions(actions)));
}

// The scenario set: { name, steps, shows }, shows[0] at start-up and shows[i] after
// steps[i - 1].
export function scenarios(separator) {
    return jsonLines(run(['scenarios', separator]));
}

// The curves the core's window drew last after the actions, as the core draws them at
// width × height pixels, in the form of its "pixels": what a face shows at that many
// device pixels.
export function corePicture(actions, separator, width, height) {
    return run(['picture', separator, String(width), String(height)], formatActions(actions)).trim();
}

// The samples of the last sound the core's window played after the actions (16-bit
// signed, little-endian, mono) as a Buffer, and their rate per second.
export function coreSound(actions, separator) {
    return run(['sound', separator], formatActions(actions), 'buffer');
}
export function coreSoundRate() {
    return Number(run(['sound-rate']));
}

export function randomActions(separator, seed, count) {
    return parseActions(run(['random', separator, String(seed), String(count)]));
}

// The layout table, as the page's build reads it (ui/layout_json.h).
export function layoutTable() {
    return JSON.parse(run(['layout']));
}

// Where the core places the window's panels in a viewport of that size in CSS px
// (ui/arrangement_json.h, ArrangementJson).
export function arrangementFor(width, height) {
    return JSON.parse(run(['arrangement', String(width), String(height)]));
}
