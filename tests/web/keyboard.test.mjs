// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The whole window without a mouse: the focus order, Space and Enter on the buttons and
// boxes, the arrow keys in the planet group and on the zoom bars, the intro page and an
// error box, each result checked against the core.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, controls, dialogs, driverKey, focused, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// A page whose intro page was left with the keyboard, as a user without a mouse does.
async function withKeyboard(body) {
    const page = await openPage(browser, { locale: 'de-DE' });
    try {
        await ready(page);
        assert.equal(await focused(page), 'Button7', 'the focus starts on the intro page\'s button');
        await page.press('Enter');
        assert.equal(await page.isVisible('#Panel8'), false);
        await body(page);
    } finally {
        await page.close();
    }
}

async function tabTo(page, id) {
    for (let i = 0; i < 20 && await focused(page) !== id; ++i) {
        await page.press('Tab');
    }
    assert.equal(await focused(page), id);
}

test('Tab and Shift+Tab visit every control in the core\'s order', async () => {
    // The planets are one stop, at the checked one.
    const [{ tabStops: tabOrder, focus }] = coreShows([['show']], ',');
    await withKeyboard(async (page) => {
        assert.equal(await focused(page), focus, 'the intro page\'s button hands the focus to the checked planet');
        const forward = [await focused(page)];
        for (let i = 1; i < tabOrder.length; ++i) {
            await page.press('Tab');
            forward.push(await focused(page));
        }
        assert.deepEqual(forward, tabOrder);
        const backward = [await focused(page)];
        for (let i = 1; i < tabOrder.length; ++i) {
            await page.press('Shift+Tab');
            backward.push(await focused(page));
        }
        assert.deepEqual(backward, [...tabOrder].reverse());
    });
});

test('Space and Enter press the buttons and tick the boxes', async () => {
    await withKeyboard(async (page) => {
        await tabTo(page, 'Button1');
        await page.press('Space');
        await assertShowsCore(page, [['compute']]);
        await tabTo(page, 'CheckBox2');
        await page.press('Space');
        await tabTo(page, 'Button1');
        await page.press('Enter');
        await assertShowsCore(page, [['check', 'CheckBox2', '1'], ['compute']]);
        await tabTo(page, 'Button4');
        await page.press('Space');
        await assertShowsCore(page, [['check', 'CheckBox2', '1'], ['compute'], ['clear']]);
    });
});

// The planets' Tab stop, which holds them in their order on screen.
const onScreen = layoutTable().tabStops.find((stop) => stop.length > 1);

test('the arrow keys choose the planets in their on-screen order', async () => {
    await withKeyboard(async (page) => {
        const actions = [['compute']];
        await tabTo(page, 'Button1');
        await page.press('Enter');
        await tabTo(page, onScreen[0]);
        for (const [key, planet] of [...onScreen.slice(1).map((next) => ['ArrowDown', next]),
            ['ArrowUp', onScreen.at(-2)], ['ArrowRight', onScreen.at(-1)]]) {
            await page.press(key);
            actions.push(['planet', planet]);
            assert.equal(await focused(page), planet);
            // The fields are the planet's, the readouts empty, the curves stay.
            await assertShowsCore(page, actions);
        }
    });
});

test('Up stops at the first planet and Down at the last', async () => {
    await withKeyboard(async (page) => {
        await tabTo(page, onScreen[0]);
        await page.press('ArrowUp');
        assert.equal(await focused(page), onScreen[0]);
        await assertShowsCore(page, []);
        for (const planet of onScreen.slice(1)) {
            await page.press('ArrowDown');
            assert.equal(await focused(page), planet);
        }
        await page.press('ArrowDown');
        assert.equal(await focused(page), onScreen.at(-1));
        assert.equal((await controls(page)).planet, onScreen.at(-1));
        await assertShowsCore(page, [['planet', onScreen.at(-1)]]);
    });
});

test('the arrow, page and Home/End keys move the zoom bars, each change redrawing', async () => {
    await withKeyboard(async (page) => {
        const actions = [];
        const keys = [
            ['ScrollBar1', 'Right'], ['ScrollBar1', 'Left'], ['ScrollBar1', 'PageUp'], ['ScrollBar1', 'PageDown'],
            ['ScrollBar1', 'Home'], ['ScrollBar1', 'Left'], ['ScrollBar1', 'End'], ['ScrollBar1', 'Right'],
            ['ScrollBar2', 'Right'], ['ScrollBar2', 'End'], ['ScrollBar2', 'Left'], ['ScrollBar2', 'Home'],
        ];
        for (const [bar, key] of keys) {
            await tabTo(page, bar);
            await page.press(driverKey(key));
            actions.push(['focus', bar], ['key', key]);
            const [core] = coreShows([...actions, ['show']], ',');
            assert.equal((await controls(page))[bar], core[bar], `${bar} after ${key}`);
            await assertShowsCore(page, actions);
        }
    });
});

test('the info button and the intro page\'s by keyboard keep the plot', async () => {
    await withKeyboard(async (page) => {
        await tabTo(page, 'Button1');
        await page.press('Enter');
        await tabTo(page, 'Button5');
        await page.press('Enter');
        assert.equal(await page.isVisible('#Panel8'), true);
        assert.equal(await focused(page), 'Button7');
        // Only the intro page's button can be reached while the intro page covers the window
        // (or the browser's own controls, past the page's last stop).
        await page.press('Tab');
        assert.ok(await page.evaluate(() => document.activeElement === document.body
            || document.getElementById('Panel8').contains(document.activeElement)), await focused(page));
        await tabTo(page, 'Button7');
        await page.press('Space');
        assert.equal(await page.isVisible('#Panel8'), false);
        await assertShowsCore(page, [['compute']]);
    });
});

test('an error box takes the focus, keeps it, and gives it back', async () => {
    await withKeyboard(async (page) => {
        await tabTo(page, 'Edit5');
        await page.press('Control+A');
        await page.type('abc');
        await tabTo(page, 'Button1');
        await page.press('Enter');
        const [box] = await dialogs(page);
        assert.deepEqual([box?.message], coreShows([['field', 'Edit5', 'abc'], ['compute'], ['show']], ',').at(-1).messages);
        const inBox = () => page.evaluate(() => document.activeElement?.closest('[role="alertdialog"]') !== null);
        assert.ok(await inBox(), 'the focus is in the box');
        // Tab cannot reach a control behind the box: it stays in it, or passes to the
        // browser's own controls and comes back to it.
        const behind = () => page.evaluate(() => document.activeElement !== document.body
            && document.activeElement?.closest('[role="alertdialog"]') === null);
        for (let i = 0; i < 3; ++i) {
            await page.press('Tab');
            assert.ok(!await behind(), `Tab reached ${await focused(page)} behind the box`);
        }
        if (!await inBox()) {
            await page.press('Tab');
        }
        assert.ok(await inBox(), 'Tab comes back to the box');
        await page.press('Enter');
        assert.deepEqual(await dialogs(page), []);
        assert.equal(await focused(page), 'Button1', 'the focus is back where it was');
    });
});
