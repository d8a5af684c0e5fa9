// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window on the screens of support/screens.mjs, each case checking what a student on
// that screen needs of the controls: every control's target large enough (24 × 24 outside
// the table's arrangement, 44 × 44 under a finger); the focus ring's two lines, each at
// least the table's width, one of them 3 : 1 against whatever lies round it, measured in
// a screenshot's pixels; in a flowed panel Tab in the order the controls stand on the
// screen; in one column every panel as wide as the column and the credit panel as high as
// its line; after a compute, a zoom step and "Löschen" the whole plot in view with the
// control used, which keeps the focus, wherever the viewport holds both.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, openPage } from './support/browser.mjs';
import { layoutTable } from './support/scenario_player.mjs';
import { screens } from './support/screens.mjs';
import { driverKey, keyFor, nextFrame, ready } from './support/window.mjs';

const layout = layoutTable();
const { focusRing, arrangements: { flowSpacing } } = layout;
const plotControl = layout.controls.find((control) => control.role === 'plot');
const plotPanel = plotControl.parent;
const introPage = layout.controls.find((control) => control.role === 'introPage').name;
const creditPanel = 'Panel7';
const creditLine = layout.controls.find((control) => control.parent === creditPanel);
// A control of each kind that takes the focus, each on another ground.
const ringed = ['Button1', 'Edit3', 'Edit1', 'ScrollBar1', 'CheckBox1'];
// The changes of the picture a student makes, by the control and key used: a compute, a
// zoom step and "Löschen".
const plotChanges = [
    { change: 'a compute', id: 'Button1', key: 'Enter' },
    { change: 'a zoom step', id: 'ScrollBar1', key: driverKey(keyFor('ScrollBar1', 'stepDown')) },
    { change: 'Löschen', id: 'Button4', key: 'Enter' },
];

// The core's range for the viewport and pointer, with its arrangement.
function rangeFor(width, height, finger) {
    const inside = (from, below, at) => at >= from && (below === null || at < below);
    return layout.arrangements.list.find((entry) => inside(entry.minWidth, entry.maxWidth, width)
        && inside(entry.minHeight, entry.maxHeight, height) && (entry.coarsePointer ?? finger) === finger);
}

function luminance([red, green, blue]) {
    const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}
const contrast = (a, b) => (Math.max(luminance(a), luminance(b)) + 0.05) / (Math.min(luminance(a), luminance(b)) + 0.05);

// Runs in the page: every control a pointer works, as the box it takes a click in; a
// radio button's or a check box's with its caption.
function targets() {
    const box = (element) => element.getBoundingClientRect();
    const shown = (element) => element.checkVisibility() && element.getClientRects().length > 0;
    const union = (a, b) => {
        const left = Math.min(a.left, b.left);
        const top = Math.min(a.top, b.top);
        return { width: Math.max(a.right, b.right) - left, height: Math.max(a.bottom, b.bottom) - top };
    };
    return [...document.querySelectorAll('#Form1 button, #Form1 .edit, #Form1 .zoom-bar, #Form1 .choice')]
        .filter(shown).map((element) => {
            const { width, height } = element.classList.contains('choice')
                ? union(box(element), box(element.nextElementSibling)) : box(element);
            return { id: element.id, width, height };
        });
}

// Runs in the page: the panels' boxes, the credit line's height, and for each flowed
// panel its Tab stops in the order they stand on the screen, line by line from the left.
function boxes({ flowed }) {
    const box = (id) => {
        const { left, top, width, height } = document.getElementById(id).getBoundingClientRect();
        return { left, top, width, height };
    };
    const onScreen = flowed.map(({ name, stops }) => ({
        name,
        stops: stops.map((id) => ({ id, ...box(id) }))
            .sort((a, b) => (Math.abs(a.top + a.height / 2 - b.top - b.height / 2) > 4 ? a.top - b.top : a.left - b.left))
            .map(({ id }) => id),
    }));
    const panels = [...document.querySelectorAll('#Form1 > .panel')].filter((panel) => panel.checkVisibility())
        .map((panel) => ({ name: panel.id, ...box(panel.id) }));
    return { panels, onScreen };
}

// Runs in the page: the screenshot's pixels on a line from the focused control's left
// edge outwards, and on from its middle's right edge, at the screenshot's scale.
async function ringPixels({ screenshot, id, reach }) {
    const image = new Image();
    image.src = screenshot;
    await image.decode();
    const scale = image.width / innerWidth;
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const { left, right, top, height } = document.getElementById(id).getBoundingClientRect();
    const y = Math.floor((top + height / 2) * scale);
    const count = Math.ceil(reach * scale);
    const line = (from, step) => [...Array(count).keys()].map((i) => {
        const [r, g, b] = context.getImageData(from + step * i, y, 1, 1).data;
        return [r, g, b];
    });
    return { scale, leftward: line(Math.round(left * scale) - 1, -1), rightward: line(Math.round(right * scale), 1) };
}

// The runs of the ring's dark and light colours outwards from the control, in device px,
// and the colour beyond them. A pixel that mixes ring and ground at a fractional edge
// counts to neither.
function ringRuns(pixels, dark, light) {
    const near = (pixel, colour) => contrast(pixel, colour) < 1.25;
    let i = 0;
    const run = (colour) => {
        const from = i;
        while (i < pixels.length && near(pixels[i], colour)) {
            i += 1;
        }
        return i - from;
    };
    i += near(pixels[0], dark) ? 0 : 1;
    const darkRun = run(dark);
    i += i < pixels.length && !near(pixels[i], light) ? 1 : 0;
    const lightRun = run(light);
    i += i < pixels.length && !near(pixels[i], light) ? 1 : 0;
    return { darkRun, lightRun, beyond: pixels[Math.min(i, pixels.length - 1)] };
}

// Runs in the page: the plot's and the focused control's boxes in the viewport.
function plotAndFocus({ plot }) {
    const box = (element) => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return { left, top, right, bottom };
    };
    return { plot: box(document.getElementById(plot)), control: box(document.activeElement),
        focused: document.activeElement.id, width: innerWidth, height: innerHeight };
}
const within = (inner, width, height) => inner.left > -0.5 && inner.top > -0.5
    && inner.right < width + 0.5 && inner.bottom < height + 0.5;

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser?.close();
});

const figures = [];
after(() => console.log(`screen | arrangement | smallest target | ring dark/light px | ring's contrast | plot in view\n${figures.join('\n')}`));

for (const screen of screens) {
    test(`${screen.name}${screen.touch ? ' with touch' : ''}: targets, the focus ring, Tab on a flowed panel, one column, `
        + 'the plot in view when it changes',
        async (t) => {
            const viewport = { width: Math.floor(screen.width / screen.zoom), height: Math.floor(screen.height / screen.zoom) };
            const deviceScaleFactor = lacks.deviceScaleFactor ? 1 : screen.zoom;
            // A finger where the engine can give the page a touch screen.
            const finger = screen.touch && !lacks.touchScreen;
            const page = await openPage(browser, { viewport, deviceScaleFactor, touch: finger });
            try {
                await ready(page);
                if (lacks.narrowWindow && await page.evaluate(() => innerWidth) > viewport.width) {
                    t.skip(lacks.narrowWindow);
                    return;
                }
                // By the keyboard, so that the ring shows as a keyboard's user sees it.
                await page.focus('#Button7');
                await page.press('Enter');
                await nextFrame(page);
                const core = rangeFor(viewport.width, viewport.height, finger);
                const label = `${screen.name}${finger ? ' with touch' : ''} (${core.kind})`;
                assert.equal(await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches), finger,
                    `${label}: a coarse pointer`);

                // Targets: outside the table, which a finger never gets, at least 24 × 24 CSS px.
                const shown = await page.evaluate(targets);
                const smallest = Math.min(...shown.map(({ width, height }) => Math.min(width, height)));
                if (core.kind !== 'table') {
                    const small = shown.filter(({ width, height }) => width < 24 - 0.01 || height < 24 - 0.01);
                    assert.deepEqual(small.map(({ id, width, height }) => `${id} ${width} × ${height}`), [],
                        `${label}: targets under 24 × 24`);
                }
                if (finger) {
                    await t.test('under a finger every target is 44 × 44', { todo: 'the touch sizes are not built yet' }, () => {
                        assert.deepEqual(shown.filter(({ width, height }) => width < 44 || height < 44).map(({ id }) => id), []);
                    });
                }

                // One column: the panels share one edge; the credit panel holds its line.
                const flowed = core.panels.filter((panel) => panel.flows).map(({ name }) => ({
                    name,
                    stops: core.tabStops.map(([first]) => first)
                        .filter((stop) => layout.controls.find((c) => c.name === stop).parent === name),
                }));
                const drawn = await page.evaluate(boxes, { flowed });
                if (core.kind === 'oneColumn') {
                    const column = drawn.panels.find((panel) => panel.name === plotPanel);
                    for (const panel of drawn.panels.filter(({ name }) => name !== introPage)) {
                        assert.ok(Math.abs(panel.left - column.left) < 0.6 && Math.abs(panel.width - column.width) < 0.6,
                            `${label}: ${panel.name} ${panel.left} + ${panel.width}, the column ${column.left} + ${column.width}`);
                    }
                    const credit = drawn.panels.find((panel) => panel.name === creditPanel);
                    assert.ok(credit.height <= creditLine.rect.height + 2 * flowSpacing + 0.6,
                        `${label}: the credit panel ${credit.height} px high`);
                }

                // A flowed panel: Tab from its first stop goes in the order on the screen.
                for (const { name, stops } of drawn.onScreen.filter((panel) => panel.stops.length > 0)) {
                    await page.focus(`#${stops[0]}`);
                    const walked = [stops[0]];
                    for (let i = 1; i < stops.length; ++i) {
                        await page.press('Tab');
                        walked.push(await page.evaluate(() => document.activeElement.id));
                    }
                    assert.deepEqual(walked, stops, `${label}: Tab through ${name}`);
                }

                // The focus ring, each line measured on both sides of each control.
                let thinnest = Infinity;
                let weakest = Infinity;
                for (const id of ringed) {
                    await page.focus(`#${id}`);
                    await page.press('Tab');
                    await page.press('Shift+Tab');
                    if (lacks.activeWindow && !await page.evaluate(() => document.activeElement.matches(':focus'))) {
                        t.diagnostic(`${label}: no ring measured, ${lacks.activeWindow}`);
                        break;
                    }
                    await page.evaluate((name) => document.getElementById(name).scrollIntoView({ block: 'center' }), id);
                    await nextFrame(page);
                    await nextFrame(page);
                    const screenshot = `data:image/png;base64,${(await page.screenshot()).toString('base64')}`;
                    const pixels = await page.evaluate(ringPixels, { screenshot, id, reach: 4 * focusRing.width + 2 });
                    for (const side of ['leftward', 'rightward']) {
                        const { darkRun, lightRun, beyond } = ringRuns(pixels[side], focusRing.dark, focusRing.light);
                        // A line at a fractional place loses up to a device px to the blend.
                        const least = focusRing.width * pixels.scale - 1;
                        assert.ok(darkRun >= least && lightRun >= least,
                            `${label}: ${id}'s ring ${side}: ${darkRun} dark and ${lightRun} light device px, `
                            + `wanted ${focusRing.width} CSS px each`);
                        const best = Math.max(contrast(focusRing.dark, beyond), contrast(focusRing.light, beyond));
                        assert.ok(best >= 3, `${label}: ${id}'s ring ${side} on rgb(${beyond}) at ${best.toFixed(2)} : 1`);
                        thinnest = Math.min(thinnest, darkRun / pixels.scale, lightRun / pixels.scale);
                        weakest = Math.min(weakest, best);
                    }
                }
                // The plot in view after each change, with the control used at the viewport's top
                // edge before, the plot above it out of view, so that the page must scroll to it.
                const inView = [];
                for (const { change, id, key } of plotChanges) {
                    await page.focus(`#${id}`);
                    await page.evaluate((name) => document.getElementById(name).scrollIntoView({ block: 'start' }), id);
                    await page.press(key);
                    await nextFrame(page);
                    await nextFrame(page);
                    const seen = await page.evaluate(plotAndFocus, { plot: plotControl.name });
                    assert.equal(seen.focused, id, `${label}: the focus after ${change}`);
                    const both = Math.max(seen.plot.bottom, seen.control.bottom) - Math.min(seen.plot.top, seen.control.top);
                    if (both > seen.height) {
                        inView.push(`${change}: no room`);
                        continue;
                    }
                    assert.ok(within(seen.plot, seen.width, seen.height),
                        `${label}: the plot at ${JSON.stringify(seen.plot)} after ${change}, the viewport ${seen.width} × ${seen.height}`);
                    assert.ok(within(seen.control, seen.width, seen.height),
                        `${label}: ${id} at ${JSON.stringify(seen.control)} after ${change}`);
                    inView.push(`${change}: yes`);
                }
                const { plot: plotBox, height: viewportHeight } = await page.evaluate(plotAndFocus, { plot: plotControl.name });
                await t.test('the plot no higher than the viewport', { todo: 'the narrowest plot does not give way yet' }, () => {
                    assert.ok(plotBox.bottom - plotBox.top <= viewportHeight + 0.5,
                        `${label}: the plot ${plotBox.bottom - plotBox.top} px high in ${viewportHeight}`);
                });
                figures.push(`${screen.name}${finger ? ' touch' : ''} | ${core.kind} | ${smallest.toFixed(1)} | `
                    + `${Number.isFinite(thinnest) ? thinnest.toFixed(2) : 'not measured'} | `
                    + `${Number.isFinite(weakest) ? weakest.toFixed(2) : 'not measured'} | ${inView.join(', ')}`);
                assert.deepEqual(await page.errors(), []);
            } finally {
                await page.close();
            }
        });
}
