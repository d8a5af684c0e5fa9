// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The error boxes with every message, a field text that looks like markup, and the
// clipboard: the plot as a PNG read back pixel for pixel, emptied for an empty plot, and
// the core's message where the browser refuses.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, withSimulation } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { comparePictures } from './support/pixels.mjs';
import { controls, dialogs, dismissDialogs, fields, installHelpers, nextFrame, playAsUser, plotSize, requestsBeyondPage }
    from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });


// The window's caption titles every box.
const title = layoutTable().controls.find((control) => control.kind === 'Form').caption;

// A field that does not parse, one beyond the double range, a division by zero and an
// invalid operation; each box's message is the core's for the same actions.
const failures = [
    ['a letter', fields('0,4378', '0,1538', 'abc', '0,19')],
    ['an exponent beyond the range', fields('1E5000', '0,1538', '0,05574', '0,19')],
    ['a blank', fields('0,4378', ' ', '0,05574', '0,19')],
    ['an overflow', fields('0,4378', '0,1538', '0,05574', '1E400')],
    ['a division by zero', fields('3', '0', '0,05574', '0,19')],
    ['an invalid operation', fields('2,9999999999999996', '0', '0,5', '0,19')],
];

for (const [label, typed] of failures) {
    test(`the error box for ${label} says the core's message`, async () => {
        const [message, ...others] = coreShows([['check', 'CheckBox2', '1'], ['compute'], ...typed, ['compute'], ['show']], ',')
            .at(-1).messages;
        assert.ok(message !== undefined && others.length === 0, 'the core shows one box');
        await withSimulation(browser, {}, async (page) => {
            await playAsUser(page, [['check', 'CheckBox2', '1'], ['compute'], ...typed]);
            const before = await controls(page);
            await page.click('#Button1');
            const [box, ...more] = await dialogs(page);
            assert.deepEqual(more, []);
            assert.deepEqual(box, { title, message, buttons: ['OK'], modal: true });
            // Modal: a click on the compute button behind the box reaches nothing.
            const button = await page.box('#Button1');
            await page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
            assert.equal((await dialogs(page)).length, 1);
            assert.deepEqual(await dismissDialogs(page), [message]);
            const after = await controls(page);
            assert.deepEqual([after.Edit1, after.Edit2], [before.Edit1, before.Edit2], 'the readouts stay');
        });
    });
}

test('a field text that looks like markup is shown as text and runs nothing', async () => {
    await withSimulation(browser, {}, async (page) => {
        const text = '<img src=x onerror="window.ranFromField=1"><b>fett</b>';
        await page.fill('#Edit3', text);
        await page.click('#Button1');
        await nextFrame(page);
        const [box] = await dialogs(page);
        assert.deepEqual([box.message], coreShows([['field', 'Edit3', text], ['compute'], ['show']], ',').at(-1).messages);
        assert.equal(await page.count('[role="alertdialog"] img, [role="alertdialog"] b'), 0);
        await dismissDialogs(page);
        assert.equal(await page.evaluate(() => window.ranFromField), undefined);
        assert.deepEqual(await requestsBeyondPage(page), []);
        assert.equal(await page.value('#Edit3'), text);
    });
});

// Runs in the page (with the helpers installed): the clipboard's image as its pixel
// list, or what the clipboard holds instead.
async function readClipboard() {
    const items = await navigator.clipboard.read();
    const types = items.flatMap((item) => item.types);
    const item = items.find((i) => i.types.includes('image/png'));
    if (!item) {
        const text = types.includes('text/plain') ? await (await items[0].getType('text/plain')).text() : null;
        return { types, text };
    }
    const bitmap = await createImageBitmap(await item.getType('image/png'));
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    return { types, ...window.lumidipTestHelpers.nonWhitePixels(canvas) };
}

const granted = { permissions: ['clipboard-read', 'clipboard-write'] };

// At 150 % the canvas holds 1125 × 750 pixels; the clipboard gets the core's own 750 × 500.
test('the clipboard button puts the core\'s plot on the clipboard as a PNG of the same pixels, at any zoom', async () => {
    const actions = [['check', 'CheckBox2', '1'], ['yzoom', 61], ['compute'], ['show', 'plot']];
    const [core] = coreShows(actions, ',');
    await withSimulation(browser, { ...granted, deviceScaleFactor: lacks.deviceScaleFactor ? 1 : 1.5 }, async (page) => {
        await playAsUser(page, actions);
        await page.click('#Button6');
        await nextFrame(page);
        assert.deepEqual(await dismissDialogs(page), []);
        await installHelpers(page);
        // The write is asynchronous.
        const pasted = await page.waitFor(`(${readClipboard})().then((read) => read.types.includes('image/png') && read)`,
            undefined, { what: 'the picture on the clipboard' }).catch(() => page.evaluate(readClipboard));
        // A refused write shows the error box: say which, if any, beside what the clipboard holds.
        assert.ok(pasted.types.includes('image/png'),
            `the clipboard holds ${JSON.stringify(pasted)}; the boxes open: ${JSON.stringify(await dialogs(page))}`);
        assert.deepEqual([pasted.width, pasted.height, pasted.translucent], [plotSize().width, plotSize().height, 0]);
        assert.equal(comparePictures(core.pixels, pasted.pixels).count, 0);
    });
});

test('the clipboard button after a clear empties the clipboard', async () => {
    await withSimulation(browser, granted, async (page) => {
        await page.evaluate(() => navigator.clipboard.writeText('vorher'));
        await page.click('#Button1');
        await page.click('#Button4');
        await page.click('#Button6');
        assert.deepEqual(await dismissDialogs(page), []);
        await installHelpers(page);
        // The write is asynchronous.
        const read = await page.waitFor(`(${readClipboard})().then((read) => read.text !== 'vorher' && read)`,
            undefined, { what: 'the clipboard to change' }).catch(() => page.evaluate(readClipboard));
        assert.ok(!read.types.includes('image/png') && read.text !== 'vorher', JSON.stringify(read));
    });
});

// Where the browser refuses, the box says what the desktop says when another program
// holds the clipboard, and the page goes on.
const refusals = [
    // A context without the clipboard permissions: Chromium itself refuses the write.
    ['no permission is granted', undefined, lacks.clipboardPermission],
    ['the browser refuses the write', () => {
        navigator.clipboard.write = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
    }],
    ['the page has no clipboard', () => {
        Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined });
    }],
];

for (const [label, initScript, skip] of refusals) {
    test(`the clipboard button when ${label}`, { skip }, async () => {
        await withSimulation(browser, { initScript }, async (page) => {
            await page.click('#Button1');
            await page.click('#Button6');
            await page.waitFor(() => document.querySelector('[role="alertdialog"]').checkVisibility(), undefined,
                { timeout: 5000, what: 'the error box' });
            const [refused, again] = coreShows([['compute'], ['clipboard', 'refused'], ['show', 'refused'], ['compute'],
                ['show', 'again']], ',');
            const [box] = await dialogs(page);
            assert.deepEqual(box, { title, message: refused.messages[0], buttons: ['OK'], modal: true });
            await dismissDialogs(page);
            await page.click('#Button1');
            assert.equal((await controls(page)).Edit1, again.Edit1, 'the page goes on');
        });
    });
}
