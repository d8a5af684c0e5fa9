// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The plot at the screen's own pixels: at each device pixel ratio, as a zoom of a laptop's
// screen gives it, the plot's box stands on whole device pixels, its canvas holds as many,
// and the screen shows the core's picture of that size pixel for pixel. A change of the
// ratio draws the picture anew at the new size, with the curves of the last command: a
// curve that broke stays broken, and a field typed since changes nothing.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { engineName, lacks, launch, openPage, screenRatios } from './support/browser.mjs';
import { comparePictures } from './support/pixels.mjs';
import { corePicture } from './support/scenario_player.mjs';
import { fields, installHelpers, nextFrame, playAsUser, ready } from './support/window.mjs';

// A screen of 1280 × 1024, zoomed: the viewport is its size over the ratio. The plot then
// lies within the viewport in every arrangement it reaches.
const screen = { width: 1280, height: 1024 };
const ratios = screenRatios ?? [1, 1.1, 1.25, 1.5, 1.75, 2, 3];
// Ratios an emulation reaches on whole device pixels, where the engine lays out in 64ths of a CSS px.
const emulated = [1, 2];
const zoomedTo = (ratio) => ({ width: Math.floor(screen.width / ratio), height: Math.floor(screen.height / ratio) });

// Runs in the page: the plot's box in device pixels, and the canvas's own size.
function plotBox() {
    const canvas = document.getElementById('Image1');
    const box = canvas.getBoundingClientRect();
    const ratio = devicePixelRatio;
    return { ratio, box: [box.x * ratio, box.y * ratio, box.width * ratio, box.height * ratio],
        store: [canvas.width, canvas.height] };
}

// Runs in the page (with the helpers installed): the screenshot's device pixels where the
// plot's box lies.
async function shownPlot({ screenshot, left, top, width, height }) {
    const image = new Image();
    image.src = screenshot;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').drawImage(image, left, top, width, height, 0, 0, width, height);
    return window.lumidipTestHelpers.nonWhitePixels(canvas);
}

// The box on whole device pixels, the canvas as large, and the screen's pixels there the
// core's picture of that size after the actions. The engines lay out in 64ths or 60ths of
// a px, and snap a box that close to a device pixel onto it. The page is scrolled to its
// top first, as a click may have scrolled it by part of a device pixel, and so may the
// page bringing the plot into view once a key is released. A new size or ratio is laid
// out at once but drawn only in the frame's resize observers, after its animation
// callbacks: the page has its picture when box, canvas and screen agree, which the test
// waits for a few frames.
async function assertShowsCoreAtSize(page, actions, label) {
    await installHelpers(page);
    let fault;
    for (let attempt = 0; attempt < 10; ++attempt) {
        await page.evaluate(() => window.scrollTo(0, 0));
        await nextFrame(page);
        await nextFrame(page);
        const { ratio, box, store } = await page.evaluate(plotBox);
        const whole = box.map(Math.round);
        const [left, top, width, height] = whole;
        if (!box.every((edge, i) => Math.abs(edge - whole[i]) <= 1 / 16)) {
            fault = `${label}: the box at ${box} device px (ratio ${ratio})`;
        } else if (store[0] !== width || store[1] !== height) {
            fault = `${label}: the canvas's pixels ${store} for a box of ${width} × ${height}`;
        } else {
            const screenshot = `data:image/png;base64,${(await page.screenshot()).toString('base64')}`;
            const shown = await page.evaluate(shownPlot, { screenshot, left, top, width, height });
            const { count, first } = comparePictures(corePicture(actions, ',', width, height), shown.pixels);
            if (count === 0) {
                return { width, height };
            }
            fault = `${label}, ${width} × ${height}: ${count} pixels differ: ${first.join('; ')}`;
        }
    }
    assert.fail(fault);
}

const drawn = [['check', 'CheckBox2', '1'], ['yzoom', 61], ['compute']];
// u1 = 3 and u2 = 0 break the limb-darkened curve part of the way; u2 typed afterwards is
// not computed.
const broken = [...drawn, ...fields('3', '0', '0,05574', '0,19'), ['compute']];
const typedSince = [['field', 'Edit4', '0,2']];
const figures = [];
after(() => {
    if (figures.length > 0) {
        console.log(`${engineName}: ratio | viewport | plot's device pixels\n${figures.join('\n')}`);
    }
});

// A page at the ratio: in a browser of its own started on such a screen where the engine's
// emulation of a ratio misses the device pixels, else in the browser of every ratio.
let shared;
after(async () => { await shared?.close(); });
async function openAt(ratio, viewport) {
    if (lacks.exactRatioEmulation || lacks.deviceScaleFactor) {
        const browser = await launch({ screen: { viewport, deviceScaleFactor: ratio } });
        return { page: await openPage(browser), close: () => browser.close() };
    }
    shared ??= await launch();
    const page = await openPage(shared, { viewport, deviceScaleFactor: ratio });
    return { page, close: () => page.close() };
}

for (const ratio of ratios) {
    const next = lacks.deviceScaleFactor ? ratio : ratio === emulated[1] ? emulated[0] : emulated[1];
    test(`at ${ratio * 100} %: the plot on whole device pixels, the core's picture of its size; narrower, and at ` +
        `${next * 100} %, the broken curve of the last command drawn anew`, async () => {
        const viewport = zoomedTo(ratio);
        const { page, close } = await openAt(ratio, viewport);
        try {
            await ready(page);
            await page.click('#Button7');
            await playAsUser(page, drawn);
            const { width, height } = await assertShowsCoreAtSize(page, drawn, `${ratio * 100} %`);
            figures.push(`${ratio} | ${viewport.width} × ${viewport.height} | ${width} × ${height}`);

            const [{ messages }] = await playAsUser(page, [...broken.slice(drawn.length), ['show', 'broken']]);
            assert.equal(messages.length, 1, 'the error box of the broken curve');
            await playAsUser(page, typedSince);
            const since = [...broken, ...typedSince];
            // A narrower window, and so another arrangement, on another screen where the
            // engine can change the ratio.
            const narrower = { width: Math.round(viewport.width * 0.8), height: viewport.height };
            if (lacks.deviceScaleFactor) {
                await page.resize(narrower);
            } else {
                await page.setDeviceScaleFactor(next, narrower);
            }
            await assertShowsCoreAtSize(page, since, `${ratio * 100} % then narrower at ${next * 100} %`);
            assert.deepEqual(await page.errors(), []);
        } finally {
            await close();
        }
    });
}

// A zoom gives another viewport and another ratio at once.
test(`a zoom from ${emulated[0] * 100} % to ${emulated[1] * 100} % and back draws the picture anew at each size`,
    { skip: lacks.deviceScaleFactor }, async () => {
        shared ??= await launch();
        const page = await openPage(shared, { viewport: zoomedTo(emulated[0]), deviceScaleFactor: emulated[0] });
        try {
            await ready(page);
            await page.click('#Button7');
            await playAsUser(page, drawn);
            for (const ratio of [emulated[1], emulated[0]]) {
                await page.setDeviceScaleFactor(ratio, zoomedTo(ratio));
                await assertShowsCoreAtSize(page, drawn, `zoomed to ${ratio * 100} %`);
            }
            assert.deepEqual(await page.errors(), []);
        } finally {
            await page.close();
        }
    });
