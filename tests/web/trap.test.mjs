// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A WebAssembly trap in the middle of a command, as WebKitGTK's fault strikes now and
// then: the page carries its window over to a fresh instance and redoes the command, and
// the user sees what the core shows without the fault. A second trap in a row shows the
// program's fault in the box and loses no typed text. Played on the test page, whose core
// traps when the page's LumidipTrap says so (web/CMakeLists.txt).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, openPage, pagePath } from './support/browser.mjs';
import { layoutTable } from './support/scenario_player.mjs';
import { heard, soundHooksScript } from './support/sound_hooks.mjs';
import { assertShowsCore, controls, dismissDialogs, fields, playAsUser, ready, soundButton }
    from './support/window.mjs';

const trapPage = pathToFileURL(join(dirname(pagePath), 'lumidip-trap.html')).href;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs in the page: the core's calls from now on, counted from 1, fail at these, by a trap
// or, with `how` 'grow', by taking memory until it will not grow; and the console's
// errors, kept for the test.
function armTrap([calls, how]) {
    let count = 0;
    window.LumidipTrap = { due: () => calls.includes(++count) && how };
    if (window.lumidipConsoleErrors === undefined) {
        window.lumidipConsoleErrors = [];
        const error = console.error.bind(console);
        console.error = (...parts) => {
            window.lumidipConsoleErrors.push(parts.map(String).join(' '));
            error(...parts);
        };
    }
}

const faceFault = () => layoutTable().texts.faceFault;
const typed = fields('0,3', '0,2', '0,1', '0,5');

// Each: what comes before the trap, the action it strikes, and the calls of that action
// that trap. A key on a bar asks the core first whether the key is its own.
const cases = [
    { name: 'a compute', before: typed, action: ['compute'], calls: [1] },
    { name: 'a zoom step by key', before: [['compute']], action: ['yzoom', '62'], calls: [2] },
    { name: 'a zoom step asked about', before: [['compute']], action: ['xzoom', '54'], calls: [1] },
    { name: 'a planet', before: [['compute']], action: ['planet', 'RadioButton4'], calls: [1] },
    { name: 'typing', before: [['compute']], action: ['field', 'Edit5', '0,07'], calls: [1] },
    { name: 'Löschen', before: [['compute']], action: ['clear'], calls: [1] },
    { name: 'a sound press', before: [['compute']], action: ['sound', 'play'], calls: [1] },
    // The readouts and the picture are read after the command: a trap there is redone alone.
    { name: 'the picture read after a compute', before: typed, action: ['compute'], calls: [3] },
    // The memory refused to grow in the middle of a compute, as for a plot of many pixels.
    { name: 'a compute whose memory will not grow', before: typed, action: ['compute'], calls: [1], how: 'grow' },
];

async function withTrapPage(body) {
    const page = await openPage(browser, { url: trapPage, initScript: soundHooksScript('none') });
    try {
        await ready(page);
        await page.click('#Button7');
        await body(page);
        assert.deepEqual(await page.errors(), []);
    } finally {
        await page.close();
    }
}

for (const { name, before: steps, action, calls, how = true } of cases) {
    test(`a trap during ${name} leaves the window as without it`, async () => {
        await withTrapPage(async (page) => {
            await playAsUser(page, steps);
            await page.evaluate(armTrap, [calls, how]);
            await playAsUser(page, [action]);
            // The command was redone once, and the page goes on: the next compute too.
            await assertShowsCore(page, [...steps, action]);
            await playAsUser(page, [['compute']]);
            await assertShowsCore(page, [...steps, action, ['compute']]);
            const errors = await page.evaluate(() => window.lumidipConsoleErrors);
            assert.ok(errors.some((text) => /RuntimeError|unreachable/i.test(text)), `console: ${errors.join(' | ')}`);
            if (action[0] === 'sound') {
                assert.equal((await heard(page)).plays.length, 1, 'the redone press plays the sound once');
            }
        });
    });
}

// Twice in a row: the box says the program failed, the fields keep what was typed, and
// the window goes on from there as the core does.
const twice = [
    { name: 'a compute', action: ['compute'], expected: [] },
    { name: 'typing', action: ['field', 'Edit6', '0,25'], expected: [['field', 'Edit6', '0,25']] },
    { name: 'a compute whose memory will not grow', action: ['compute'], expected: [], how: 'grow' },
];

for (const { name, action, expected, how = true } of twice) {
    test(`two traps in a row during ${name} show the program's fault and keep the texts`, async () => {
        await withTrapPage(async (page) => {
            await playAsUser(page, typed);
            await page.evaluate(armTrap, [[1, 2], how]);
            // A compute's box is closed as the user closes it, a field's stays open.
            const [{ messages }] = await playAsUser(page, [action, ['show']]);
            assert.deepEqual([...messages, ...await dismissDialogs(page)], [faceFault()]);
            const shown = await controls(page);
            const texts = new Map([...typed, ...expected].map(([, edit, text]) => [edit, text]));
            for (const [edit, text] of texts) {
                assert.equal(shown[edit], text, edit);
            }
            await playAsUser(page, [['compute']]);
            await assertShowsCore(page, [...typed, ...expected, ['compute']]);
            assert.equal(await page.isEnabled(`#${soundButton()}`), true);
        });
    });
}
