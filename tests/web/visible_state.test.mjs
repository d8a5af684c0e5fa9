// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// What the screen shows of each control's state, read from the page's pixels: the chosen
// planet's dot and the ticks dark on their indicators (3:1 at least, WCAG's least for
// such marks), and under forced colours (a high-contrast theme) every mark, the zoom
// bars' parts and every control's focus still visible, with the plot's pixels as drawn.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, withSimulation } from './support/browser.mjs';
import { layoutTable, coreShows } from './support/scenario_player.mjs';
import { comparePictures } from './support/pixels.mjs';
import { installHelpers, nextFrame, playAsUser } from './support/window.mjs';

const layout = layoutTable();
const byName = Object.fromEntries(layout.controls.map((control) => [control.name, control]));
const choices = layout.controls.filter((control) => control.kind === 'RadioButton' || control.kind === 'CheckBox');
// The intro page lies on top of the window's other panels: the window's last.

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Where the table puts the control, in the window's (and, unscaled, the page's) pixels.
function inWindow(control) {
    let { left, top } = control.rect;
    for (let parent = byName[control.parent]; parent !== undefined; parent = byName[parent.parent]) {
        left += parent.rect.left;
        top += parent.rect.top;
    }
    return { left, top, width: control.rect.width, height: control.rect.height };
}

// WCAG's relative luminance and contrast.
function luminance([red, green, blue]) {
    const linear = (channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}
const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);
const hex = (pixel) => `#${pixel.map((c) => c.toString(16).padStart(2, '0')).join('')}`;

// Runs in the page: the pixels of each box of the screenshot, row by row, as [r, g, b].
async function boxesOf({ screenshot, boxes }) {
    const image = new Image();
    image.src = screenshot;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return boxes.map(({ left, top, width, height }) => {
        const data = context.getImageData(left, top, width, height).data;
        const pixels = [];
        for (let i = 0; i < data.length; i += 4) {
            pixels.push([data[i], data[i + 1], data[i + 2]]);
        }
        return pixels;
    });
}

// What the screen shows once the page has drawn its last change: a frame has begun
// after it, and ended.
async function shotOf(page, boxes) {
    await nextFrame(page);
    await nextFrame(page);
    const screenshot = `data:image/png;base64,${(await page.screenshot()).toString('base64')}`;
    return page.evaluate(boxesOf, { screenshot, boxes });
}

// The darkest and the lightest pixel, and their contrast.
function spread(pixels) {
    const sorted = [...pixels].sort((a, b) => luminance(a) - luminance(b));
    return { darkest: sorted[0], lightest: sorted.at(-1), ratio: contrast(sorted[0], sorted.at(-1)) };
}

// Around the middle of each indicator, a square a little less high than the control at
// its left end (as the desktop's test reads it): a checked one shows its mark there by
// 3:1 at least, an unchecked one none.
async function assertMarksShow(page) {
    const boxes = choices.map((control) => {
        const box = inWindow(control);
        return { left: box.left + (box.height - 4) / 2 - 2, top: box.top + Math.floor(box.height / 2) - 2, width: 5, height: 5 };
    });
    const checked = await page.evaluate((names) => names.map((name) => document.getElementById(name).checked),
        choices.map((control) => control.name));
    const shown = await shotOf(page, boxes);
    const found = [];
    choices.forEach((control, i) => {
        const { darkest, lightest, ratio } = spread(shown[i]);
        if (checked[i] && ratio < 3) {
            found.push(`${control.name}: mark ${hex(darkest)} on ${hex(lightest)}, ${ratio.toFixed(2)}:1`);
        } else if (!checked[i] && ratio >= 1.2) {
            found.push(`${control.name} shows a mark unchecked, ${ratio.toFixed(2)}:1`);
        }
    });
    assert.deepEqual(found, []);
    return checked.filter(Boolean).length;
}

test('the chosen planet\'s dot and the ticks are dark on their indicators', async () => {
    await withSimulation(browser, {}, async (page) => {
        assert.equal(await assertMarksShow(page), 2, 'a planet and a curve are chosen');
        await playAsUser(page, [['check', 'CheckBox1', '0'], ['check', 'CheckBox2', '1'], ['planet', 'RadioButton5']]);
        assert.equal(await assertMarksShow(page), 2, 'another planet and the other curve are chosen');
    });
});

// Runs in the page: the boxes of a bar's parts.
function barParts(name) {
    const box = (element) => {
        const { left, top, width, height } = element.getBoundingClientRect();
        return { left: Math.round(left), top: Math.round(top), width: Math.round(width), height: Math.round(height) };
    };
    const bar = document.getElementById(name);
    return Object.fromEntries(['sub', 'thumb', 'add'].map((part) => [part, box(bar.querySelector(`.${part}`))]));
}

// Each control's box and 3 pixels around it, where a focus ring is drawn.
function ringBox(control) {
    const box = inWindow(control);
    return { left: box.left - 3, top: box.top - 3, width: box.width + 6, height: box.height + 6 };
}

test('under forced colours the marks, the zoom bars, the focus and the plot show', { skip: lacks.forcedColors }, async () => {
    const actions = [['check', 'CheckBox2', '1'], ['compute'], ['show', 'plot']];
    const [core] = coreShows(actions, ',');
    await withSimulation(browser, { forcedColors: 'active' }, async (page) => {
        assert.equal(await page.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
        await playAsUser(page, actions.slice(0, -1));
        assert.equal(await assertMarksShow(page), 3, 'a planet and both curves are chosen');

        // The plot's pixels, as drawn.
        await installHelpers(page);
        const plot = inWindow(byName.Image1);
        const [plotPixels] = await shotOf(page, [plot]);
        const shown = await page.evaluate(({ pixels, width }) => {
            const canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = pixels.length / width;
            const data = canvas.getContext('2d').createImageData(canvas.width, canvas.height);
            pixels.forEach(([r, g, b], i) => data.data.set([r, g, b, 255], 4 * i));
            canvas.getContext('2d').putImageData(data, 0, 0);
            return window.lumidipTestHelpers.nonWhitePixels(canvas);
        }, { pixels: plotPixels, width: plot.width });
        const { count, first } = comparePictures(core.pixels, shown.pixels);
        assert.equal(count, 0, first.join('; '));

        // Each bar whole: its thumb stands out of the groove, its arrows out of their buttons.
        for (const bar of layout.controls.filter((control) => control.kind === 'ScrollBar')) {
            const parts = await page.evaluate(barParts, bar.name);
            const box = inWindow(bar);
            const middle = { left: box.left, top: box.top + Math.floor(box.height / 2), width: box.width, height: 1 };
            const [row] = await shotOf(page, [middle]);
            const at = (x) => row[x - box.left];
            const thumb = at(parts.thumb.left + Math.floor(parts.thumb.width / 2));
            const groove = at(parts.thumb.left > parts.sub.left + parts.sub.width + 4
                ? parts.sub.left + parts.sub.width + 2 : parts.thumb.left + parts.thumb.width + 2);
            assert.ok(contrast(thumb, groove) >= 3, `${bar.name}: thumb ${hex(thumb)} in the groove ${hex(groove)}`);
            for (const arrow of ['sub', 'add']) {
                const { ratio, darkest, lightest } = spread(row.slice(parts[arrow].left - box.left + 1,
                    parts[arrow].left - box.left + parts[arrow].width - 1));
                assert.ok(ratio >= 3, `${bar.name}'s ${arrow} arrow: ${hex(darkest)} on ${hex(lightest)}`);
            }
        }

        // Each stop of the Tab key shows its focus: around it, the pixels change by 3:1 at
        // least once Tab moves the focus there from the stop before (the first: Shift+Tab
        // from the second, since Tab from the last leaves the page).
        const stops = coreShows([['show']], ',')[0].tabStops.map((name) => byName[name]);
        const found = [];
        for (const [i, control] of stops.entries()) {
            const from = stops[i === 0 ? 1 : i - 1].name;
            await page.evaluate((name) => document.getElementById(name).focus(), from);
            const [before] = await shotOf(page, [ringBox(control)]);
            await page.press(i === 0 ? 'Shift+Tab' : 'Tab');
            await page.waitFor((name) => document.activeElement?.id === name, control.name,
                { what: `the focus on ${control.name}` });
            const [focused] = await shotOf(page, [ringBox(control)]);
            const change = Math.max(...focused.map((pixel, k) => contrast(pixel, before[k])));
            if (change < 3) {
                found.push(`${control.name}: its focus changes the pixels by ${change.toFixed(2)}:1 only`);
            }
        }
        assert.deepEqual(found, []);
    });
});
