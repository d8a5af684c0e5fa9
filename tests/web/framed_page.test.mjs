// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The published folder in a frame of another origin, as a learning platform shows it: the
// window works there by mouse and keyboard, and the clipboard works where the frame allows
// it and answers as the desktop does where it does not.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { appFolder, framedPage, lacks, launch, openPage } from './support/browser.mjs';
import { startFolderServer } from './support/folder_server.mjs';
import { coreShows } from './support/scenario_player.mjs';
import { comparePictures } from './support/pixels.mjs';
import { assertShowsCore, dialogs, dismissDialogs, installHelpers, playAsUser, ready } from './support/window.mjs';

// The platform's course pages on 127.0.0.1 frame the folder at localhost: one origin
// each, on the one server.
const coursePage = (allow) => `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Kurs</title></head>
<body style="margin:0"><h1 id="Course" style="margin:0;height:40px;font-size:20px">Physik, Klasse 10</h1>
<iframe src="FRAMED" ${allow} style="border:0;width:1100px;height:760px"></iframe></body></html>`;

let browser;
let server;
before(async () => {
    browser = await launch();
    server = await startFolderServer({
        folder: appFolder,
        pages: { '/kurs/mit.html': coursePage('allow="clipboard-write"'), '/kurs/ohne.html': coursePage('') },
    });
    const framed = server.url(server.base, 'localhost');
    for (const page of ['/kurs/mit.html', '/kurs/ohne.html']) {
        server.pages[page] = server.pages[page].replace('FRAMED', framed);
    }
});
after(async () => {
    await browser?.close();
    await server?.stop();
});

async function withCourse(page, permissions, body) {
    const course = await openPage(browser, { url: server.url(page), permissions });
    try {
        const framed = await framedPage(course);
        await ready(framed);
        await framed.click('#Button7');
        await body(framed, course);
    } finally {
        await course.close();
    }
}

test('in a frame of another origin the window works by mouse and keyboard', async () => {
    await withCourse('/kurs/mit.html', [], async (framed) => {
        await framed.click('#CheckBox2');
        await framed.click('#RadioButton4');
        await framed.focus('#ScrollBar1');
        for (const key of ['ArrowRight', 'ArrowRight', 'End', 'ArrowLeft']) {
            await framed.press(key);
        }
        await framed.focus('#Button1');
        await framed.press('Enter');
        await assertShowsCore(framed, [['check', 'CheckBox2', '1'], ['planet', 'RadioButton4'], ['yzoom', 299], ['compute']]);
    });
});

// Runs in the page (with the helpers installed): the clipboard's picture as its pixels.
async function clipboardPicture() {
    const item = (await navigator.clipboard.read()).find((i) => i.types.includes('image/png'));
    if (!item) {
        return null;
    }
    const bitmap = await createImageBitmap(await item.getType('image/png'));
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.getContext('2d').drawImage(bitmap, 0, 0);
    return window.lumidipTestHelpers.nonWhitePixels(canvas);
}

test('the clipboard takes the plot where the frame allows it', async () => {
    const actions = [['check', 'CheckBox2', '1'], ['compute'], ['show', 'plot']];
    const [core] = coreShows(actions, ',');
    await withCourse('/kurs/mit.html', ['clipboard-read', 'clipboard-write'], async (framed, course) => {
        await playAsUser(framed, actions);
        await framed.click('#Button6');
        // Read back by the course page, which the test lets read the clipboard.
        await course.click('#Course');
        await installHelpers(course);
        let pasted = null;
        for (let i = 0; i < 50 && pasted === null; ++i) {
            pasted = await course.evaluate(clipboardPicture).catch(() => null);
            if (pasted === null) {
                await sleep(100);
            }
        }
        assert.deepEqual(await dialogs(framed), []);
        assert.ok(pasted !== null, 'the clipboard holds no picture');
        assert.equal(comparePictures(core.pixels, pasted.pixels).count, 0);
    });
});

test('the clipboard answers as the desktop does where the frame does not allow it',
    { skip: lacks.clipboardFramePolicy }, async () => {
        await withCourse('/kurs/ohne.html', ['clipboard-read', 'clipboard-write'], async (framed) => {
            await framed.click('#Button1');
            await framed.click('#Button6');
            await framed.waitFor(() => document.querySelector('[role="alertdialog"]').checkVisibility(), undefined,
                { what: 'the error box' });
            const [refused] = coreShows([['compute'], ['clipboard', 'refused'], ['show']], ',');
            assert.deepEqual((await dialogs(framed)).map((box) => box.message), refused.messages);
            await dismissDialogs(framed);
        });
    });

// The course pages' own requests are the platform's; the frame's origin is the folder's.
test('the framed page asks for nothing beyond its folder', () => {
    const framed = server.requests.filter(({ host }) => host.startsWith('localhost:'));
    assert.ok(framed.length > 0, 'no request reached the folder');
    assert.deepEqual(framed.filter(({ path }) => !path.startsWith(server.base)), []);
});
