// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// "Kurve anhören" on the page: the samples it hands to Web Audio are the core's, the
// button's caption while the sound plays and after its end, the shortcut from a field and
// a button, Escape, what stops the sound, the empty plot and an engine that will not
// play. Web Audio is seen through an init script (support/sound_hooks.mjs), which also
// reports the sound's end, so that no test waits for the real one.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { coreShows } from './support/scenario_player.mjs';
import { captionsAtSoundStart, endSound, expectedRecord, heard, soundHooksScript } from './support/sound_hooks.mjs';
import { assertShowsCore, captionAndName, dialogs, dismissDialogs, driverKey, keyFor, nextFrame, playAsUser, ready, soundButton }
    from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

async function withSound(refusal, body) {
    const page = await openPage(browser, { locale: 'de-DE', initScript: soundHooksScript(refusal) });
    try {
        await ready(page);
        await page.click('#Button7');
        await body(page);
        assert.deepEqual(await page.errors(), []);
    } finally {
        await page.close();
    }
}

// The core's window after the actions (played after the intro page's button): the sound
// button's name, whether the sound plays, and the messages of the last action's error boxes.
function core(actions) {
    const [before, now] = coreShows([...actions.slice(0, -1), ['show'], ...actions.slice(-1), ['show']], ',').slice(-2);
    const button = soundButton();
    return { caption: now.accessible.find((heardControl) => heardControl.control === button).name,
        playing: now.soundPlaying, messages: now.messages.slice(before.messages.length) };
}

async function caption(page) {
    return page.evaluate(captionAndName, soundButton());
}

// The page shows what the core's window shows, the sound's caption and its playing too.
async function assertLikeCore(page, actions) {
    await assertShowsCore(page, actions);
    const expected = core(actions);
    assert.equal(await caption(page), expected.caption);
    assert.equal((await heard(page)).playing, expected.playing);
}

const press = async (page, id) => { await page.click(`#${id}`); await nextFrame(page); };

test('the samples handed to Web Audio are the core\'s, at its rate, in one context opened at the first press', async () => {
    // One curve, and both curves under both zooms: the longer sound with its silence between.
    const cases = [
        [['compute']],
        [['check', 'CheckBox2', '1'], ['compute'], ['yzoom', '70'], ['xzoom', '45']],
    ];
    for (const actions of cases) {
        await withSound('none', async (page) => {
            await playAsUser(page, actions);
            assert.equal((await heard(page)).contexts, 0, 'no audio before the first press');
            await press(page, soundButton());
            const played = [...actions, ['sound', 'play']];
            await assertLikeCore(page, played);
            const { contexts, plays } = await heard(page);
            assert.equal(contexts, 1);
            assert.equal(plays.length, 1);
            const { digest, ...expected } = expectedRecord(played);
            const { stopped, ended, ...record } = plays[0];
            assert.deepEqual(record, expected, `the core's sound ${digest}`);
            assert.deepEqual([stopped, ended], [false, false]);

            // Its end, as the engine reports it: the caption returns; the next press
            // plays again in the same context.
            await endSound(page);
            await nextFrame(page);
            await assertLikeCore(page, [...played, ['sound', 'end']]);
            await press(page, soundButton());
            await assertLikeCore(page, [...played, ['sound', 'end'], ['sound', 'play']]);
            assert.equal((await heard(page)).contexts, 1);
            assert.equal((await heard(page)).plays[1].hash, expected.hash);
        });
    }
});

// The page shows the core's window before it carries out the answer (ui/answer.h): when
// the sound starts, its button says already what the next press does.
test('the sound starts once the page shows the press that started it', async () => {
    const starts = {
        'the button': (page) => page.click(`#${soundButton()}`),
        'the shortcut': async (page) => { await page.focus('#Edit5'); await page.press(driverKey(keyFor('Edit5', 'listen'))); },
    };
    for (const [how, start] of Object.entries(starts)) {
        await withSound('none', async (page) => {
            await press(page, 'Button1');
            await start(page);
            const playing = core([['compute'], ['sound', 'play']]);
            assert.ok(playing.playing);
            const captions = await captionsAtSoundStart(page);
            assert.deepEqual(captions.map((shown) => shown[soundButton()]), [playing.caption], how);
        });
    }
});

test('the button stops the sound, and a compute stops it, with no end reported', async () => {
    await withSound('none', async (page) => {
        await press(page, 'Button1');
        await press(page, soundButton());
        await press(page, soundButton());
        await assertLikeCore(page, [['compute'], ['sound', 'play'], ['sound', 'stop']]);
        await press(page, soundButton());
        await press(page, 'Button1');
        await assertLikeCore(page, [['compute'], ['sound', 'play'], ['sound', 'stop'], ['sound', 'play'], ['compute']]);
        assert.deepEqual((await heard(page)).plays.map((p) => [p.stopped, p.ended]), [[true, false], [true, false]]);
    });
});

// Records in the page whether each Escape's keydown was kept from the browser, seen after
// the page's own listeners.
async function watchEscape(page) {
    await page.evaluate(`(window.escapesKept = [], window.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') { window.escapesKept.push(event.defaultPrevented); } }), true)`);
}

test('the shortcut plays and stops from a field and from a button, typing nothing; Escape stops, and in silence stays the browser\'s', async () => {
    for (const control of ['Edit5', 'Button1', 'CheckBox1']) {
        // The shortcut as the core's key table has it on this control.
        const listen = keyFor(control, 'listen');
        await withSound('none', async (page) => {
            await press(page, 'Button1');
            await page.focus(`#${control}`);
            await watchEscape(page);
            await page.press(driverKey(listen));
            await nextFrame(page);
            const played = [['compute'], ['focus', control], ['key', listen]];
            await assertLikeCore(page, played);
            await page.press(driverKey(listen));
            await nextFrame(page);
            await assertLikeCore(page, [...played, ['key', listen]]);
            await page.press(driverKey(listen));
            await page.press('Escape');
            await nextFrame(page);
            await page.press('Escape');
            await nextFrame(page);
            await assertLikeCore(page, [...played, ['key', listen], ['key', listen],
                ['key', 'Escape'], ['key', 'Escape']]);
            assert.deepEqual(await page.evaluate('window.escapesKept'), [true, false]);
            assert.equal((await heard(page)).plays.length, 2);
            assert.equal(await page.evaluate('document.activeElement.id'), control);
        });
    }
});

test('Escape with an error box open only closes the box, which has stopped the sound', async () => {
    await withSound('none', async (page) => {
        await press(page, 'Button1');
        await press(page, soundButton());
        await page.fill('#Edit5', 'x');
        await press(page, 'Button1');
        const actions = [['compute'], ['sound', 'play'], ['field', 'Edit5', 'x'], ['compute']];
        const { messages } = core(actions);
        assert.deepEqual((await dialogs(page)).map((box) => box.message), messages);
        assert.equal((await heard(page)).playing, false);
        await page.press('Escape');
        await nextFrame(page);
        assert.deepEqual(await dialogs(page), []);
        assert.equal(await caption(page), core(actions).caption);
        assert.equal((await heard(page)).plays.length, 1);
    });
});

test('an empty plot answers in words, and opens no audio', async () => {
    await withSound('none', async (page) => {
        await press(page, soundButton());
        await assertLikeCore(page, [['sound', 'play']]);
        const { messages } = core([['sound', 'play']]);
        assert.ok(messages.length > 0);
        assert.deepEqual(await dismissDialogs(page), messages);
        assert.equal((await heard(page)).contexts, 0);
    });
});

test('an engine that will not play: the core\'s message, the caption back, and the program goes on', async () => {
    // resume() rejected after the start (no output), and no Web Audio at all.
    for (const refusal of ['resume', 'missing']) {
        await withSound(refusal, async (page) => {
            await press(page, 'Button1');
            await press(page, soundButton());
            await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
            await nextFrame(page);
            const refused = [['compute'], ['sound', 'play'], ['sound', 'refused']];
            assert.deepEqual(await dismissDialogs(page), core(refused).messages, refusal);
            assert.equal(await caption(page), core(refused).caption);
            await press(page, 'Button4');
            await assertLikeCore(page, [...refused, ['clear']]);
        });
    }
});
