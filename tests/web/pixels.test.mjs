// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The canvas against the core's own picture, played through the page's controls
// with mouse and keyboard: every planet at several zoom positions, each curve kind
// alone and both, the inputs that drive the curve far off the plot, and the failures
// that leave a partial picture or an empty one.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, withSimulation } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { comparePictures } from './support/pixels.mjs';
import { differences, fields, installHelpers, planets, playAsUser, plotSize } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Plays the actions on the page and the core alike and compares every show.
async function compare(actions) {
    const core = coreShows(actions, ',');
    await withSimulation(browser, { locale: 'de-DE' }, async (page) => {
        const web = await playAsUser(page, actions);
        assert.equal(web.length, core.length);
        const report = core.map((shown, i) => ({ label: shown.label, ...differences(shown, web[i]) }))
            .filter(({ found }) => found.length > 0)
            .map(({ label, found }) => `${label}: ${found.join(' | ')}`);
        assert.deepEqual(report, []);
    });
}

// Each bar's range from the table: the initial, the smallest and the largest positions,
// and some odd ones between.
const range = (bar) => layoutTable().controls.find((control) => control.name === bar).range;
const yRange = range('ScrollBar1');
const xRange = range('ScrollBar2');
const ends = [[yRange.position, xRange.position], [yRange.minimum, xRange.minimum], [yRange.maximum, xRange.maximum]];

test('every planet at the initial, the smallest, the largest and odd zoom positions, both curves', async () => {
    const zooms = [...ends, [yRange.minimum + 1, xRange.maximum - 7], [yRange.maximum - 1, xRange.minimum + 15],
        [Math.round((yRange.minimum + yRange.maximum) / 2), xRange.position + 2]];
    const actions = [['check', 'CheckBox2', '1']];
    // From the default planet on, so that each one is loaded by its click.
    const [{ planet: first }] = coreShows([['show']], ',');
    for (const planet of [first, ...planets().filter((p) => p !== first)]) {
        actions.push(['planet', planet]);
        for (const [y, x] of zooms) {
            actions.push(['yzoom', y], ['xzoom', x], ['compute'], ['show', `${planet} y ${y} x ${x}`]);
        }
    }
    await compare(actions);
});

test('each curve kind alone, both, and neither', async () => {
    await compare([
        ['compute'], ['show', 'limb-darkened'],
        ['check', 'CheckBox2', '1'], ['compute'], ['show', 'both'],
        ['check', 'CheckBox1', '0'], ['compute'], ['show', 'uniform'],
        ['check', 'CheckBox2', '0'], ['compute'], ['show', 'neither, an empty plot'],
        ['check', 'CheckBox1', '1'], ['compute'], ['clear'], ['show', 'after the clear'],
    ]);
});

// A normalisation of nearly zero drives y to about 5e7 and 1e12: long lines from far
// off the plot, cut at its edges.
test('u1 = 2.99999 and 2.9999999999 with u2 = 0 at several zoom positions', async () => {
    const actions = [['check', 'CheckBox2', '1']];
    for (const u1 of ['2,99999', '2,9999999999']) {
        actions.push(...fields(u1, '0', '0,05574', '0,19'));
        for (const [y, x] of ends) {
            actions.push(['yzoom', y], ['xzoom', x], ['compute'], ['show', `u1 ${u1} y ${y} x ${x}`]);
        }
    }
    await compare(actions);
});

test('failures keep what was drawn before them and the older readouts', async () => {
    const cases = [
        // N = 0: the segments up to the first step on the disk stay; the uniform branch
        // does not run.
        ['u1 = 3, u2 = 0', fields('3', '0', '0,05574', '0,19')],
        ['u1 = 0, u2 = 6', fields('0', '6', '0,1', '0,5')],
        // y beyond 2^63 on the disk: the line cannot round it.
        ['u1 = 2.9999999999999996', fields('2,9999999999999996', '0', '0,5', '0,19')],
        ['1E400 in the ratio', fields('0,4378', '0,1538', '1E400', '0,19')],
        ['abc in u1', fields('abc', '0,1538', '0,05574', '0,19')],
        ['a point in the impact', fields('0,4378', '0,1538', '0,05574', '0.19')],
        ['chord beyond the double range', fields('0,4378', '0,1538', '0,05574', '1E306')],
    ];
    const actions = [['check', 'CheckBox2', '1'], ['compute']];
    for (const [label, typed] of cases) {
        actions.push(...typed, ['compute'], ['show', label], ...fields('0,4378', '0,1538', '0,05574', '0,19'), ['compute']);
    }
    // A zoom change that fails has stored its scale: the next good compute uses it.
    actions.push(...fields('3', '0', '0,05574', '0,19'), ['xzoom', 56], ['show', 'zoom change that fails'],
        ...fields('0,4378', '0,1538', '0,05574', '0,19'), ['compute'], ['show', 'the stored scale']);
    await compare(actions);
});

// Runs in the page (with the helpers installed): what a screenshot shows where the plot
// lies, as the pixels of a canvas.
async function shownPlot(screenshot) {
    const image = new Image();
    image.src = screenshot;
    await image.decode();
    const box = document.getElementById('Image1').getBoundingClientRect();
    const canvas = document.createElement('canvas');
    canvas.width = box.width;
    canvas.height = box.height;
    canvas.getContext('2d').drawImage(image, box.x, box.y, box.width, box.height, 0, 0, box.width, box.height);
    return window.lumidipTestHelpers.nonWhitePixels(canvas);
}

// What the canvas holds is also what the screen shows: neither scaled, blurred nor
// coloured on its way there.
test('the screen shows the core\'s pixels', async () => {
    const actions = [['check', 'CheckBox2', '1'], ['yzoom', 61], ['xzoom', 21], ['compute'], ['show', 'plot']];
    const [core] = coreShows(actions, ',');
    await withSimulation(browser, { locale: 'de-DE' }, async (page) => {
        await playAsUser(page, actions);
        await installHelpers(page);
        const screenshot = `data:image/png;base64,${(await page.screenshot()).toString('base64')}`;
        const shown = await page.evaluate(shownPlot, screenshot);
        assert.deepEqual([shown.width, shown.height, shown.translucent], [plotSize().width, plotSize().height, 0]);
        const { count, first } = comparePictures(core.pixels, shown.pixels);
        assert.equal(count, 0, first.join('; '));
    });
});
