// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The page against the core's layout table (scenario_player layout): every control
// under its designer name, in its box, with its caption, colours, font and accessible
// name, and the Tab key's order; nothing under the intro page can be reached while it
// shows; and a field's text that looks like markup shows in the error box as typed.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, openPage, withSimulation } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { controls, dialogs, dismissDialogs, focused, picture, ready } from './support/window.mjs';

const layout = layoutTable();
const byName = Object.fromEntries(layout.controls.map((control) => [control.name, control]));
const intro = layout.controls.find((control) => control.role === 'introPage').name;
const onIntro = (control) => control.name === intro || control.parent === intro;
const under = layout.controls.filter((control) => control.kind !== 'Form' && !onIntro(control));

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs in the page: each control's box within its parent's, and how it shows its text.
function measure(names) {
    const element = (name) => document.getElementById(name);
    return Object.fromEntries(names.filter((name) => element(name) !== null).map((name) => {
        const node = element(name);
        const parent = node.parentElement.closest('[id]');
        const box = node.getBoundingClientRect();
        const origin = name === 'Form1' ? { left: 0, top: 0 } : parent.getBoundingClientRect();
        // A radio button's or a check box's caption is its label's text.
        const textNode = node.labels?.[0]?.classList.contains('caption') ? node.labels[0] : node;
        const style = getComputedStyle(textNode);
        return [name, {
            parent: name === 'Form1' ? '' : parent.id,
            rect: { left: box.left - origin.left, top: box.top - origin.top, width: box.width, height: box.height },
            caption: name === 'Form1' ? document.title : textNode.textContent,
            colour: style.color,
            background: getComputedStyle(node).backgroundColor,
            font: `${style.fontSize} ${style.fontWeight}`,
        }];
    }));
}

const rgb = ([red, green, blue]) => `rgb(${red}, ${green}, ${blue})`;
const textKinds = ['Form', 'Label', 'Button', 'RadioButton', 'CheckBox', 'Edit', 'ResultEdit'];
const captioned = ['Form', 'Label', 'Button', 'RadioButton', 'CheckBox'];

test('every control lies in its box with its caption, colours and font', async () => {
    const page = await openPage(browser);
    try {
        await ready(page);
        const shown = await page.evaluate(measure, layout.controls.map((control) => control.name));
        const found = [];
        for (const control of layout.controls) {
            const on = shown[control.name];
            if (on === undefined) {
                found.push(`${control.name} is missing`);
                continue;
            }
            const { rect } = control;
            const off = ['left', 'top', 'width', 'height'].filter((side) => Math.abs(on.rect[side] - rect[side]) > 1);
            if (on.parent !== control.parent || off.length > 0) {
                found.push(`${control.name} in ${on.parent} at ${JSON.stringify(on.rect)}, not in ${control.parent} at ${JSON.stringify(rect)}`);
            }
            if (captioned.includes(control.kind) && on.caption !== control.caption) {
                found.push(`${control.name} says "${on.caption}", not "${control.caption}"`);
            }
            if (textKinds.includes(control.kind)) {
                const font = `${control.font.pixels}px ${control.font.bold ? 700 : 400}`;
                if (on.colour !== rgb(control.textColour) || on.font !== font) {
                    found.push(`${control.name} writes in ${on.colour} ${on.font}, not ${rgb(control.textColour)} ${font}`);
                }
            }
            if (control.background !== null && control.kind !== 'Form' && on.background !== rgb(control.background)) {
                found.push(`${control.name} lies on ${on.background}, not ${rgb(control.background)}`);
            }
        }
        assert.deepEqual(found, []);
    } finally {
        await page.close();
    }
});

// What a screen reader gets as each control's name, as the core gives it. A label is
// read as its text and the window is the document, so neither has a name of its own here.
function expectedName(control) {
    return control.screenReaderName === '' || ['Form', 'Label'].includes(control.kind) ? null : control.screenReaderName;
}

// The engine's accessible names of the controls, by name; an inert control has none.
async function accessibleNames(page, names) {
    const found = {};
    for (const name of names) {
        found[name] = await page.accessibleName(`#${name}`);
    }
    return found;
}

test('every control has the accessible name of the table', { skip: lacks.accessibilityTree }, async () => {
    const named = layout.controls.filter((control) => expectedName(control) !== null);
    const page = await openPage(browser);
    try {
        await ready(page);
        const names = await accessibleNames(page, named.filter(onIntro).map((control) => control.name));
        await page.click('#Button7');
        Object.assign(names, await accessibleNames(page, named.filter((control) => !onIntro(control)).map((control) => control.name)));
        const found = named.filter((control) => names[control.name] !== expectedName(control))
            .map((control) => `${control.name}: ${JSON.stringify(names[control.name])}, not ${JSON.stringify(expectedName(control))}`);
        assert.deepEqual(found, []);
    } finally {
        await page.close();
    }
});

// The stops Tab visits once the intro page has gone, as the core's player has them.
const [{ tabStops: stops }] = coreShows([['show']], ',');

test('Tab visits the table\'s tab chain in its order after the intro page', async () => {
    const page = await openPage(browser);
    try {
        await ready(page);
        await page.press('Enter');
        const visited = [await focused(page)];
        for (let i = 1; i < stops.length; ++i) {
            await page.press('Tab');
            visited.push(await focused(page));
        }
        assert.deepEqual(visited, stops);
    } finally {
        await page.close();
    }
});

// Tab, arrows, digits, Space and clicks where the controls lie under the intro page.
async function assertIntroHoldsEverything(page) {
    const before = { ...await controls(page), ...await picture(page) };
    const reached = new Set();
    for (let i = 0; i < 2 * stops.length; ++i) {
        await page.press('Tab');
        reached.add(await focused(page));
        if (await focused(page) !== 'Button7') {
            // Keys that would change a hidden field, bar or box.
            for (const key of ['ArrowRight', 'ArrowDown', '7', 'Space']) {
                await page.press(key);
            }
        }
    }
    // The focus may pass to the browser's own controls past the page's last stop.
    reached.delete('');
    assert.deepEqual([...reached], ['Button7']);

    const covered = await page.evaluate((names) => names.map((name) => {
        const box = document.getElementById(name).getBoundingClientRect();
        const x = box.x + box.width / 2;
        const y = box.y + box.height / 2;
        const top = document.elementFromPoint(x, y);
        return { name, x, y, onTop: top?.closest('#Panel8') === null, onButton7: top?.closest('#Button7') !== null };
    }), under.map((control) => control.name));
    assert.deepEqual(covered.filter(({ onTop }) => onTop).map(({ name }) => name), [], 'controls above the intro page');
    for (const { x, y } of covered.filter(({ onButton7 }) => !onButton7)) {
        await page.mouse.click(x, y);
    }
    assert.equal(await page.isVisible(`#${intro}`), true);
    assert.deepEqual(await dialogs(page), []);
    assert.deepEqual({ ...await controls(page), ...await picture(page) }, before);
    if (!lacks.accessibilityTree) {
        const heard = await accessibleNames(page, under.filter((control) => expectedName(control) !== null)
            .map((control) => control.name));
        assert.deepEqual(Object.entries(heard).filter(([, name]) => name !== null), [], 'names heard under the intro page');
    }
}

// Runs before the page's scripts: the page in a browser without inert, as Chrome before 102.
function withoutInert() {
    delete HTMLElement.prototype.inert;
}

// Whether the page does without inert: the browser offers it not, and no element has the
// attribute, which this browser would still honour.
const inertGone = () => !('inert' in HTMLElement.prototype) && document.querySelector('[inert]') === null;

const inertKinds = [['', undefined], [' without inert', withoutInert]];

for (const [kind, initScript] of inertKinds) {
    test(`nothing under the intro page can be reached or clicked at start-up${kind}`, async () => {
        const page = await openPage(browser, { initScript });
        try {
            await ready(page);
            assert.equal(await page.evaluate(inertGone), initScript !== undefined);
            await assertIntroHoldsEverything(page);
            assert.deepEqual(await page.errors(), []);
        } finally {
            await page.close();
        }
    });

    test(`nothing under the intro page can be reached or clicked after Info${kind}`, async () => {
        await withSimulation(browser, { initScript }, async (page) => {
            assert.equal(await page.evaluate(inertGone), initScript !== undefined);
            await page.click('#CheckBox2');
            await page.click('#Button1');
            await page.click('#Button5');
            assert.equal(await focused(page), 'Button7');
            await assertIntroHoldsEverything(page);
            // Left again by its button, the intro page gives the focus to the checked planet.
            while (await focused(page) !== 'Button7') {
                await page.press('Tab');
            }
            await page.press('Enter');
            assert.equal(await focused(page),
                coreShows([['check', 'CheckBox2', '1'], ['compute'], ['info'], ['start'], ['show']], ',').at(-1).focus);
            // Every control is back in the Tab key's walk.
            const visited = [await focused(page)];
            for (let i = 1; i < stops.length; ++i) {
                await page.press('Tab');
                visited.push(await focused(page));
            }
            assert.deepEqual(visited, stops);
        });
    });
}

test('a field text that looks like markup shows verbatim in the error box', async () => {
    await withSimulation(browser, {}, async (page) => {
        await page.fill('#Edit3', '<b>0,1</b>');
        await page.click('#Button1');
        const { messages } = coreShows([['field', 'Edit3', '<b>0,1</b>'], ['compute'], ['show']], ',').at(-1);
        const [box] = await dialogs(page);
        assert.deepEqual([box?.message], messages);
        assert.equal(await page.count('#ErrorBox b'), 0);
        assert.deepEqual(await dismissDialogs(page), messages);
    });
});
