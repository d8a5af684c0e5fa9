// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Plays the actions of tests/scenarios/action_script.h on the page and reads what it
// shows, in the form scenario_player writes, so that the two can be compared.
import { pageUrl } from './browser.mjs';
import { comparePictures, nonWhitePixels } from './pixels.mjs';
import { corePicture, coreShows, layoutTable } from './scenario_player.mjs';
import { endSound, heard, refuseSound } from './sound_hooks.mjs';

// From the layout table, asked for only when needed: the benchmark uses this module
// without the player.
const ofKind = (kind) => layoutTable().controls.filter((control) => control.kind === kind);
export const planets = () => ofKind('RadioButton').map((control) => control.name);
let soundButtonName;
export const soundButton = () => (soundButtonName ??= layoutTable().controls.find((control) => control.role === 'sound').name);
// The plot's size in pixels, as the core draws it.
let plot;
export const plotSize = () => (plot ??= layoutTable().arrangements.plot);
// The key the core's key table binds to an action on a control, in the table's names.
export function keyFor(control, action) {
    const { controls: rows, keys } = layoutTable();
    const { kind } = rows.find((row) => row.name === control);
    return Object.entries(keys[kind]).find(([, bound]) => bound === action)[0];
}
// A key of the table as the drivers name it: 'Ctrl+Shift+Enter' as 'Control+Shift+Enter',
// 'Up' as 'ArrowUp'.
export function driverKey(key) {
    const names = { Ctrl: 'Control', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };
    return key.split('+').map((part) => names[part] ?? part).join('+');
}
// Each bar's range and steps.
const barRanges = () => Object.fromEntries(ofKind('ScrollBar').map((control) => [control.name, control.range]));

// Runs in the page: every text, choice and position a user can see, by the elements'
// ids, the checked planet, the plot's description a screen reader hears (the element the
// canvas is described by) and whether the intro page shows.
function readControls() {
    const form = document.getElementById('Form1');
    const visible = (element) => (element.checkVisibility ? element.checkVisibility() : element.offsetParent !== null);
    const shown = {};
    for (const field of form.querySelectorAll('input[type="text"]')) {
        shown[field.id] = field.value;
    }
    for (const choice of form.querySelectorAll('input[type="checkbox"], input[type="radio"]')) {
        shown[choice.id] = choice.checked;
    }
    for (const bar of form.querySelectorAll('[role="scrollbar"]')) {
        shown[bar.id] = Number(bar.getAttribute('aria-valuenow'));
    }
    shown.planet = [...form.querySelectorAll('input[type="radio"]')].filter((radio) => radio.checked)
        .map((radio) => radio.id).join(' ');
    const plot = form.querySelector('canvas.plot');
    shown.description = (plot?.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean)
        .map((id) => document.getElementById(id).textContent).join(' ');
    shown.intro = visible(form.querySelector('[data-role="introPage"]'));
    return shown;
}

// Runs in the page: the error boxes that are open, as a user reads them.
function readDialogs() {
    // As rendered: innerText follows the style's white-space rules, as the eye does.
    const text = (node) => node?.innerText ?? '';
    const byIds = (dialog, attribute) => (dialog.getAttribute(attribute) ?? '').split(/\s+/).filter(Boolean)
        .map((id) => text(document.getElementById(id))).join(' ');
    return [...document.querySelectorAll('[role="alertdialog"]')]
        .filter((dialog) => (dialog.checkVisibility ? dialog.checkVisibility() : dialog.offsetParent !== null))
        .map((dialog) => ({
            title: byIds(dialog, 'aria-labelledby'),
            message: byIds(dialog, 'aria-describedby'),
            buttons: [...dialog.querySelectorAll('button, [role="button"]')].map(text),
            modal: dialog.matches(':modal') || dialog.getAttribute('aria-modal') === 'true',
        }));
}

export async function controls(page) {
    return page.evaluate(readControls);
}

export async function dialogs(page) {
    return page.evaluate(readDialogs);
}

export async function picture(page) {
    return page.evaluate(`(${nonWhitePixels})(document.getElementById('Image1'))`);
}

// One frame later: whatever the page defers to its next frame has happened.
export async function nextFrame(page) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// Runs in the page: the centre of the open error box's button of that name.
function dialogButton(name) {
    const dialog = [...document.querySelectorAll('[role="alertdialog"]')].find((d) => d.checkVisibility());
    const button = [...dialog?.querySelectorAll('button, [role="button"]') ?? []].find((b) => b.innerText.trim() === name);
    if (button === undefined) {
        return null;
    }
    const box = button.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Clicks OK on each open error box, as a user does, and returns their messages.
export async function dismissDialogs(page) {
    const messages = [];
    for (let open = await dialogs(page); open.length > 0; open = await dialogs(page)) {
        messages.push(open[0].message);
        const { x, y } = await page.waitFor(dialogButton, 'OK', { what: 'the error box\'s OK' });
        await page.mouse.click(x, y);
    }
    return messages;
}

// The keys that move a bar from one position to another by its single step, Home or End
// first when that is shorter.
export function zoomKeys(from, to, { minimum, maximum, singleStep }) {
    const routes = [[[], from], [['Home'], minimum], [['End'], maximum]]
        .filter(([, start]) => (to - start) % singleStep === 0)
        .map(([first, start]) => [...first,
            ...Array(Math.abs(to - start) / singleStep).fill(to > start ? 'ArrowRight' : 'ArrowLeft')]);
    if (routes.length === 0) {
        throw new Error(`no arrow keys move a bar from ${from} to ${to} by ${singleStep}`);
    }
    return routes.reduce((best, route) => (route.length < best.length ? route : best));
}

// The actions that type the four parameter fields, u1, u2, ratio and impact.
export function fields(u1, u2, ratio, impact) {
    return [['field', 'Edit3', u1], ['field', 'Edit4', u2], ['field', 'Edit5', ratio], ['field', 'Edit6', impact]];
}

// Plays actions with the engine's mouse and keyboard, as a user; returns one state a
// "show", each with the messages of the boxes dismissed since the one before.
export async function playAsUser(page, actions) {
    const shows = [];
    let messages = [];
    for (const [verb, ...args] of actions) {
        if (verb === 'start' || verb === 'info') {
            await page.click(verb === 'start' ? '#Button7' : '#Button5');
        } else if (verb === 'planet') {
            await page.click(`#${args[0]}`);
        } else if (verb === 'focus') {
            await page.focus(`#${args[0]}`);
        } else if (verb === 'key') {
            await page.press(driverKey(args[0]));
            await nextFrame(page);
            messages.push(...await dismissDialogs(page));
        } else if (verb === 'field') {
            await page.fill(`#${args[0]}`, args[1]);
        } else if (verb === 'check') {
            if ((await controls(page))[args[0]] !== (args[1] === '1')) {
                await page.click(`#${args[0]}`);
            }
        } else if (verb === 'yzoom' || verb === 'xzoom') {
            const bar = verb === 'yzoom' ? 'ScrollBar1' : 'ScrollBar2';
            // All keys at once: the core's player moves the bar in one change, so a move
            // with a failing step in it (an error box that takes the keys after it) could
            // not match it anyway.
            await page.focus(`#${bar}`);
            await page.pressEach(zoomKeys((await controls(page))[bar], Number(args[0]), barRanges()[bar]));
            messages.push(...await dismissDialogs(page));
            await page.focus(`#${bar}`);
        } else if (verb === 'compute' || verb === 'clear') {
            await page.click(verb === 'compute' ? '#Button1' : '#Button4');
            await nextFrame(page);
            messages.push(...await dismissDialogs(page));
        } else if (verb === 'sound') {
            // The sound's end and a refusal as the engine would report them (sound_hooks.mjs).
            if (args[0] === 'end') {
                await endSound(page);
            } else if (args[0] === 'refused') {
                await refuseSound(page);
            } else {
                await page.click(`#${soundButton()}`);
            }
            await nextFrame(page);
            messages.push(...await dismissDialogs(page));
        } else if (verb === 'show') {
            await nextFrame(page);
            shows.push({ label: args[0] ?? '', ...await controls(page), ...await picture(page), messages });
            messages = [];
        } else {
            throw new Error(`unknown action ${verb}`);
        }
    }
    return shows;
}

// Runs in the page: the same actions as DOM events, without a round trip to the test
// for each, for the long random comparison. The controls get the events a click, a
// typed text or a key makes; the error boxes are closed by their OK button.
async function playInPage({ actions, ranges }) {
    const { readControls, readDialogs, nonWhitePixels, zoomKeys } = window.lumidipTestHelpers;
    const element = (id) => document.getElementById(id);
    const shows = [];
    let messages = [];
    const dismiss = () => {
        for (let open = readDialogs(); open.length > 0; open = readDialogs()) {
            messages.push(open[0].message);
            const dialog = [...document.querySelectorAll('[role="alertdialog"]')].find((d) => d.checkVisibility());
            [...dialog.querySelectorAll('button')].find((b) => b.textContent.trim() === 'OK').click();
        }
    };
    const press = (bar, key) => {
        bar.dispatchEvent(new KeyboardEvent('keydown', { key, code: key, bubbles: true, cancelable: true }));
        bar.dispatchEvent(new KeyboardEvent('keyup', { key, code: key, bubbles: true, cancelable: true }));
        dismiss();
    };
    for (const [verb, ...args] of actions) {
        if (verb === 'planet') {
            element(args[0]).click();
        } else if (verb === 'field') {
            const field = element(args[0]);
            field.value = args[1];
            field.dispatchEvent(new Event('input', { bubbles: true }));
            field.dispatchEvent(new Event('change', { bubbles: true }));
        } else if (verb === 'check') {
            if (readControls()[args[0]] !== (args[1] === '1')) {
                element(args[0]).click();
            }
        } else if (verb === 'yzoom' || verb === 'xzoom') {
            const id = verb === 'yzoom' ? 'ScrollBar1' : 'ScrollBar2';
            const bar = element(id);
            bar.focus();
            for (const key of zoomKeys(readControls()[id], Number(args[0]), ranges[id])) {
                press(bar, key);
            }
        } else if (verb === 'compute' || verb === 'clear') {
            element(verb === 'compute' ? 'Button1' : 'Button4').click();
            dismiss();
        } else if (verb === 'show') {
            await new Promise((resolve) => requestAnimationFrame(() => resolve()));
            dismiss();
            shows.push({ label: args[0] ?? '', ...readControls(), ...nonWhitePixels(element('Image1')), messages });
            messages = [];
        }
    }
    return shows;
}

// The page's policy forbids evaluating text, so the helpers come in as a script of the
// test's own, which every engine's driver runs outside that policy.
export async function installHelpers(page) {
    await page.evaluate(`(window.lumidipTestHelpers = { readControls: ${readControls}, readDialogs: ${readDialogs},
        nonWhitePixels: ${nonWhitePixels}, zoomKeys: ${zoomKeys} }, true)`);
}

export async function playInside(page, actions) {
    if (!await page.evaluate(() => 'lumidipTestHelpers' in window)) {
        await installHelpers(page);
    }
    return page.evaluate(playInPage, { actions, ranges: barRanges() });
}

// What the core's record holds beside what the window shows: compared apart, or not here.
const recordOnly = new Set(['label', 'empty', 'soundPlaying', 'pixels', 'messages', 'focus', 'tabStops', 'accessible']);

// What differs between the core's show and the page's: every text, check and position by
// the control's name, the planet, the plot's description, the intro page, the error boxes
// and the pixels of the picture, on a canvas of `size` device pixels.
export function differences(core, web, size = plotSize()) {
    const found = [];
    for (const key of Object.keys(core).filter((name) => !recordOnly.has(name))) {
        if (core[key] !== web[key]) {
            found.push(`${key}: core ${JSON.stringify(core[key])}, web ${JSON.stringify(web[key])}`);
        }
    }
    if (JSON.stringify(core.messages) !== JSON.stringify(web.messages)) {
        found.push(`messages: core ${JSON.stringify(core.messages)}, web ${JSON.stringify(web.messages)}`);
    }
    const { width, height } = size;
    if (web.translucent !== 0 || web.width !== width || web.height !== height) {
        found.push(`canvas ${web.width} × ${web.height} with ${web.translucent} pixels not opaque`);
    }
    const pixels = comparePictures(core.pixels, web.pixels);
    if (pixels.count !== 0) {
        found.push(`${pixels.count} pixels differ: ${pixels.first.join('; ')}`);
    }
    return { found, pixels: pixels.count };
}

// Runs in the page: the plot's box in device pixels, which its canvas is to hold.
export function shownSize() {
    const box = document.getElementById('Image1').getBoundingClientRect();
    return { width: Math.round(box.width * devicePixelRatio), height: Math.round(box.height * devicePixelRatio) };
}

// The page shows now what the core's window shows after these actions: the error boxes
// open are those of the last action.
export async function assertShowsCore(page, actions, separator = ',') {
    const core = coreShows([...actions.slice(0, -1), ['show', 'before'], ...actions.slice(-1), ['show', 'now']], separator).at(-1);
    await nextFrame(page);
    const web = { ...await controls(page), ...await picture(page), messages: (await dialogs(page)).map((box) => box.message) };
    // At a device pixel ratio or a size where the canvas holds another number of pixels,
    // the core's picture at that size.
    const size = await page.evaluate(shownSize);
    if (size.width !== plotSize().width || size.height !== plotSize().height) {
        core.pixels = corePicture(actions, separator, size.width, size.height);
    }
    const { found } = differences(core, web, size);
    if (found.length > 0) {
        throw new Error(`the page differs from the core: ${found.join(' | ')}`);
    }
}

// The stops Tab visits from the first one; the page's last hands the focus to the
// browser, so the walk stops there.
async function tabWalk(page, stops) {
    await page.focus(`#${stops[0]}`);
    const walked = [await focused(page)];
    for (let i = 1; i < stops.length; ++i) {
        await page.press('Tab');
        walked.push(await focused(page));
    }
    return walked;
}

// Runs in the page: a button's caption, which is also its accessible name, or both
// where they differ.
export function captionAndName(id) {
    const button = document.getElementById(id);
    const name = button.getAttribute('aria-label') ?? button.textContent;
    return name === button.textContent ? name : `caption ${button.textContent}, name ${name}`;
}

// Whether the page plays a sound, as its init script (sound_hooks.mjs) saw Web Audio,
// and the sound button's caption, which is its name, as the core names it.
async function soundDifferences(page, core) {
    const found = [];
    // A page opened without the hooks plays no scenario's sound.
    const { playing } = await heard(page) ?? { playing: false };
    if (playing !== core.soundPlaying) {
        found.push(`sound playing: core ${core.soundPlaying}, web ${playing}`);
    }
    const button = soundButton();
    const named = core.accessible.find((heardControl) => heardControl.control === button);
    const caption = await page.evaluate(captionAndName, button);
    if (named !== undefined && named.name !== caption) {
        found.push(`${button}'s caption: core ${JSON.stringify(named.name)}, web ${JSON.stringify(caption)}`);
    }
    return found;
}

async function differencesFromCore(page, core, web, tabStopsBefore) {
    const { found } = differences(core, web);
    found.push(...await soundDifferences(page, core));
    const focus = await focused(page);
    if (focus !== core.focus) {
        found.push(`focus: core ${core.focus}, web ${focus}`);
    }
    if (JSON.stringify(core.tabStops) !== JSON.stringify(tabStopsBefore)) {
        const walked = await tabWalk(page, core.tabStops);
        if (JSON.stringify(walked) !== JSON.stringify(core.tabStops)) {
            found.push(`Tab stops: core ${core.tabStops.join(' ')}, web ${walked.join(' ')}`);
        }
        await page.focus(`#${core.focus}`);
    }
    return found;
}

// Plays a scenario of the set on a page just started, as a user, and returns what the
// page showed otherwise than the core's window, step by step.
export async function playScenario(page, { steps, shows }) {
    await nextFrame(page);
    const start = { ...await controls(page), ...await picture(page), messages: (await dialogs(page)).map((box) => box.message) };
    const report = (await differencesFromCore(page, shows[0], start, [])).map((found) => `start-up: ${found}`);
    for (const [i, step] of steps.entries()) {
        const [web] = await playAsUser(page, [step, ['show']]);
        const found = await differencesFromCore(page, shows[i + 1], web, shows[i].tabStops);
        report.push(...found.map((difference) => `${shows[i + 1].label}: ${difference}`));
    }
    return report;
}

// Every URL the page asked for beyond itself and the data it holds: what the engine saw
// it ask for, where the engine reports requests, and what the page records as loaded.
export async function requestsBeyondPage(page) {
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    return [...page.requests ?? [], ...loaded]
        .filter((url) => url !== pageUrl && !url.startsWith('data:') && !url.startsWith('blob:'));
}

export async function focused(page) {
    return page.evaluate(() => document.activeElement?.id ?? '');
}

// Waits until the core has started and the intro page's button can be used.
export async function ready(page) {
    await page.waitFor(() => !document.getElementById('Button7').disabled);
}
