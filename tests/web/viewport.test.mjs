// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The page on the screens of a school, each at the browser zooms a student chooses: the
// core's arrangement for the viewport, text never below its size, nothing to scroll
// sideways down to the core's narrowest viewport, every Tab stop on the screen once it
// has the focus, a click and a touch that give the core's pictures, and a resize or a
// turned tablet that keeps the state, the focus and an open error box. An engine that
// cannot set the device pixel ratio shows the zoom as the viewport's size alone, as a
// smaller window.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, openPage } from './support/browser.mjs';
import { arrangementFor, coreShows, layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, dialogs, dismissDialogs, focused, nextFrame, ready, shownSize } from './support/window.mjs';

let browser;
let reference;
before(async () => {
    browser = await launch();
    // Each caption's size in the table's window at no zoom, the engine's own fonts.
    const page = await openPage(browser);
    try {
        await ready(page);
        await page.click('#Button7');
        reference = await page.evaluate(textBoxes);
    } finally {
        await page.close();
    }
});
after(async () => { await browser?.close(); });

const screens = [
    ['a Chromebook tab', 1366, 657, [1, 2, 4]],
    ['a laptop', 1280, 720, [1, 2, 4]],
    ['a school PC', 1920, 947, [1, 2, 4]],
    ['an iPad upright', 820, 1106, [1, 2]],
    ['an iPad on its side', 1180, 820, [1, 2]],
    ['a phone', 390, 664, [1]],
];

// Runs in the page: the rendered box of every caption, by its element's id (a check
// box's or radio button's caption by its control's), which any scale would shrink.
function textBoxes() {
    const boxes = {};
    for (const element of document.querySelectorAll('#Form1 .label, #Form1 button, #Form1 .caption')) {
        const range = document.createRange();
        range.selectNodeContents(element);
        const { width, height } = range.getBoundingClientRect();
        if (width > 0 && element.checkVisibility()) {
            boxes[element.id || `${element.htmlFor}:caption`] = { width, height };
        }
    }
    return boxes;
}

// Runs in the page: the viewport, how far the document reaches, each panel's box and a
// flowed panel's controls' boxes within it, in the document's px.
function drawnArrangement(panels) {
    const place = (element) => {
        const { x, y, width, height } = element.getBoundingClientRect();
        return { left: x + scrollX, top: y + scrollY, width, height };
    };
    const page = document.scrollingElement;
    return {
        viewport: [innerWidth, innerHeight],
        devicePixel: 1 / devicePixelRatio,
        wide: page.scrollWidth > page.clientWidth,
        panels: panels.map(({ name, controls }) => {
            const panel = place(document.getElementById(name));
            return { name, ...panel, controls: controls.map((control) => {
                const box = place(document.getElementById(control.name));
                return { name: control.name, left: box.left - panel.left, top: box.top - panel.top,
                    width: box.width, height: box.height };
            }) };
        }),
    };
}

// Runs in the page: the focused control's box within the viewport.
function focusInView() {
    const element = document.activeElement;
    const { x, y, width, height } = element.getBoundingClientRect();
    const inside = x >= -0.5 && y >= -0.5 && x + width <= innerWidth + 0.5 && y + height <= innerHeight + 0.5;
    return { id: element.id, inside, box: [x, y, width, height].map(Math.round) };
}

// The browser's own scrolling, as a user's, to bring a control into sight before it is
// clicked or touched.
const reveal = (page, id) => page.evaluate((name) => document.getElementById(name).scrollIntoView({ block: 'center' }), id);

async function tap(page, id) {
    await reveal(page, id);
    const { x, y, width, height } = await page.box(`#${id}`);
    await page.touchDrag([{ x: x + width / 2, y: y + height / 2 }]);
}

// Within a fraction of a px: the engines round a box's edges to their layout units; and a
// device pixel more, as the plot's box, and so every box it moves, is rounded to whole ones.
function assertArrangedAsCore(drawn, label) {
    const [width, height] = drawn.viewport;
    const core = arrangementFor(width, height);
    const near = (a, b) => Math.abs(a - b) <= 0.6 + drawn.devicePixel;
    for (const panel of core.panels) {
        const shown = drawn.panels.find((p) => p.name === panel.name);
        if (shown.width === 0) {
            continue;  // hidden, as the intro page once it has gone
        }
        for (const side of ['left', 'top', 'width', 'height']) {
            assert.ok(near(shown[side], panel[side]),
                `${label}: ${panel.name}'s ${side} is ${shown[side]}, the core's ${core.kind} says ${panel[side]}`);
        }
        for (const control of panel.controls) {
            const at = shown.controls.find((c) => c.name === control.name);
            for (const side of ['left', 'top', 'width', 'height']) {
                assert.ok(near(at[side], control[side]), `${label}: ${control.name}'s ${side} in ${panel.name}`);
            }
        }
    }
    return core.kind;
}

const readArrangement = (page, width, height) =>
    page.evaluate(drawnArrangement, arrangementFor(width, height).panels.map(({ name, controls }) => ({ name, controls })));

const layout = layoutTable();
const { name: plotName } = layout.controls.find((control) => control.role === 'plot');
const { narrowest } = layout.arrangements;

const cases = screens.flatMap(([what, width, height, zooms]) => zooms.map((zoom) => ({ what, width, height, zoom })));
// What the engine's zoom reaches: the device pixel ratio where it can be set.
const zoomed = ({ width, height, zoom }) => ({ viewport: { width: Math.floor(width / zoom), height: Math.floor(height / zoom) },
    deviceScaleFactor: lacks.deviceScaleFactor ? 1 : zoom });
// The figures for the report, one line a case.
const figures = [];
after(() => {
    if (figures.length > 0) {
        console.log(`screen | zoom | viewport | arrangement | text's size\n${figures.join('\n')}`);
    }
});

for (const screen of cases) {
    const { what, width, height, zoom } = screen;
    const label = `${what}, ${width} × ${height} at ${zoom * 100} %`;
    test(`${label}: arranged by the core, text at its size, every stop in view, the core's pictures, a resize keeps all`,
        async (t) => {
            const { viewport, deviceScaleFactor } = zoomed(screen);
            const page = await openPage(browser, { viewport, deviceScaleFactor });
            try {
                await ready(page);
                // The intro page's first frame is arranged too.
                const intro = await readArrangement(page, viewport.width, viewport.height);
                if (lacks.narrowWindow && intro.viewport[0] > viewport.width) {
                    t.skip(lacks.narrowWindow);
                    return;
                }
                assert.deepEqual(intro.viewport, [viewport.width, viewport.height], 'the viewport asked for');
                assertArrangedAsCore(intro, `${label}, intro page`);
                await tap(page, 'Button7');
                const drawn = await readArrangement(page, viewport.width, viewport.height);
                const kind = assertArrangedAsCore(drawn, label);
                // Narrower than the narrowest the core arranges, the page keeps that and scrolls.
                assert.equal(drawn.wide, viewport.width < narrowest.width,
                    `${label}: the page ${drawn.wide ? 'scrolls' : 'scrolls not'} sideways`);

                // Text at its size: its rendered box as large as in the table's window.
                const boxes = await page.evaluate(textBoxes);
                let share = Infinity;
                for (const [id, { width: w, height: h }] of Object.entries(reference)) {
                    assert.ok(id in boxes, `${label}: ${id} shows no text`);
                    share = Math.min(share, boxes[id].width / w, boxes[id].height / h);
                }
                assert.ok(share > 0.99, `${label}: text at ${share} of its size`);
                figures.push(`${what} | ${zoom * 100} % | ${viewport.width} × ${viewport.height} | ${kind} | ${share.toFixed(2)}`);

                // The plot's canvas holds as many pixels as its box covers on the screen.
                const store = await page.evaluate((id) => [document.getElementById(id).width, document.getElementById(id).height],
                    plotName);
                const shown = await page.evaluate(shownSize);
                assert.deepEqual(store, [shown.width, shown.height], `${label}: the plot's canvas`);

                // A click and a touch on the controls where they stand.
                await reveal(page, 'Button1');
                await page.click('#Button1');
                const actions = [['compute']];
                await assertShowsCore(page, actions);
                await tap(page, 'Button4');
                actions.push(['clear']);
                await tap(page, 'Button1');
                actions.push(['compute']);
                await assertShowsCore(page, actions);

                // Tab from the first stop to the last: each in the viewport once focused.
                // In the order of the arrangement's stops, which a flowed panel's order changes.
                const order = arrangementFor(viewport.width, viewport.height).tabStops.flat();
                const tabStops = coreShows([...actions, ['show']], ',').at(-1).tabStops
                    .sort((a, b) => order.indexOf(a) - order.indexOf(b));
                await page.focus(`#${tabStops[0]}`);
                for (let i = 0; i < tabStops.length; ++i) {
                    if (i > 0) {
                        await page.press('Tab');
                    }
                    // The engine may scroll the focus into view in its next frame.
                    await nextFrame(page);
                    const at = await page.evaluate(focusInView);
                    assert.equal(at.id, tabStops[i], `${label}: Tab's stop ${i}`);
                    assert.ok(at.inside, `${label}: ${at.id} focused at ${at.box}, outside the viewport`);
                }

                // Turned, and back: the focus stays, and so does an open error box.
                const turned = { width: viewport.height, height: viewport.width };
                await page.resize(turned);
                assertArrangedAsCore(await readArrangement(page, turned.width, turned.height), `${label}, turned`);
                assert.equal(await focused(page), tabStops.at(-1), `${label}: the focus after turning`);
                await assertShowsCore(page, actions);
                await page.fill('#Edit5', 'x');
                await reveal(page, 'Button1');
                await page.click('#Button1');
                actions.push(['field', 'Edit5', 'x'], ['compute']);
                const open = await dialogs(page);
                assert.equal(open.length, 1, `${label}: the error box`);
                const inBox = await focused(page);
                await page.resize(viewport);
                assertArrangedAsCore(await readArrangement(page, viewport.width, viewport.height), `${label}, back`);
                assert.deepEqual(await dialogs(page), open, `${label}: the error box after turning back`);
                assert.equal(await focused(page), inBox, `${label}: the focus in the error box`);
                await assertShowsCore(page, actions);
                assert.deepEqual(await dismissDialogs(page), open.map((box) => box.message));
                assert.deepEqual(await page.errors(), []);
            } finally {
                await page.close();
            }
        });
}
