#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// How long a student waits when the core traps, in each engine the browser tests drive: on
// the browser tests' page with the trap hook (build/web/lumidip-trap.html), a compute, a
// zoom step, a planet and typing, each made to trap once its call has done its work. Timed
// inside the page from the moment the bridge caught the RuntimeError (it tells the console
// then) to the end of the handler, when the fresh core's window is in the page, and to the
// task after the next frame, when it has been painted; beside the same action without a
// trap, from the event to the task after its frame. The medians and the slowest of --runs.
//
// Usage: node bench/web/trap_bench.mjs [--engine chromium|firefox|webkit] [--page build/web/lumidip-trap.html]
//        [--runs 20]
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
    options: {
        engine: { type: 'string', multiple: true },
        page: { type: 'string', default: new URL('../../build/web/lumidip-trap.html', import.meta.url).pathname },
        runs: { type: 'string', default: '20' },
        // Set on the process that measures one engine: it prints its figures as JSON.
        measure: { type: 'boolean', default: false },
    },
});
if (!existsSync(options.page)) {
    console.error(`no page at ${options.page}: build it with "cmake --preset web -DBUILD_TESTING=ON && cmake --build --preset web"`);
    process.exit(1);
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 1) => (value === undefined ? '–' : value.toFixed(digits));

// Each: the action as the page's own event, and the calls of it that trap (a key on a bar
// asks the core first whether the key is its own). The planets take turns, so that each
// one is a change.
const actions = [
    { name: 'compute', calls: [1], act: (i) => ['click', 'Button1', i] },
    { name: 'y-zoom step by key', calls: [2], act: (i) => ['key', 'ScrollBar1', i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft'] },
    { name: 'planet', calls: [1], act: (i) => ['click', i % 2 === 0 ? 'RadioButton4' : 'RadioButton1'] },
    { name: 'typing', calls: [1], act: (i) => ['type', 'Edit5', i % 2 === 0 ? '0,07' : '0,08'] },
];

// Runs in the page: the actions, each alone and then made to trap, timed as above.
async function timeTraps({ runs, cases }) {
    const byId = (id) => document.getElementById(id);
    const doIt = ([how, id, value]) => {
        const element = byId(id);
        if (how === 'click') {
            element.click();
        } else if (how === 'key') {
            element.dispatchEvent(new KeyboardEvent('keydown', { key: value, code: value, bubbles: true, cancelable: true }));
            element.dispatchEvent(new KeyboardEvent('keyup', { key: value, code: value, bubbles: true, cancelable: true }));
        } else {
            element.value = value;
            element.dispatchEvent(new Event('input', { bubbles: true }));
        }
    };
    const painted = () => new Promise((resolve) => {
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now()), 0));
    });
    const error = console.error;
    let caught;
    console.error = (first, ...rest) => {
        if (typeof first === 'string' && first.startsWith('the core trapped')) {
            caught ??= performance.now();
        }
        error(first, ...rest);
    };
    const figures = [];
    for (const { name, calls, steps } of cases) {
        const plain = [];
        const shown = [];
        const trapped = [];
        for (let i = 0; i < runs; ++i) {
            let start = performance.now();
            doIt(steps[2 * i]);
            plain.push(await painted() - start);
            let count = 0;
            window.LumidipTrap = { due: () => calls.includes(++count) };
            caught = undefined;
            doIt(steps[2 * i + 1]);
            const end = performance.now();
            window.LumidipTrap = undefined;
            if (caught === undefined || byId('ErrorBox').open) {
                return { failed: `${name}: ${caught === undefined ? 'no trap' : byId('ErrorBoxMessage').textContent}` };
            }
            start = caught;
            shown.push(end - start);
            trapped.push(await painted() - start);
        }
        figures.push({ name, plain, shown, trapped });
    }
    console.error = error;
    return { figures };
}

async function measure() {
    const { launch, openPage, engineName } = await import('../../tests/web/support/browser.mjs');
    const { ready } = await import('../../tests/web/support/window.mjs');
    const browser = await launch({ wholeBrowser: true });
    const page = await openPage(browser, { url: pathToFileURL(options.page).href });
    await ready(page);
    for (const control of ['Button7', 'CheckBox2', 'Button1']) {
        await page.click(`#${control}`);
    }
    const runs = Number(options.runs);
    const cases = actions.map(({ name, calls, act }) =>
        ({ name, calls, steps: Array.from({ length: 2 * runs }, (_, i) => act(i)) }));
    const { figures, failed } = await page.evaluate(timeTraps, { runs, cases });
    if (failed) {
        throw new Error(failed);
    }
    const errors = await page.errors();
    await page.close();
    const version = await browser.version();
    await browser.close();
    if (errors.length > 0) {
        throw new Error(`the page threw: ${errors.join(' | ')}`);
    }
    return {
        engine: `${engineName} ${version}`,
        figures: figures.map(({ name, plain, shown, trapped }) => ({ name, plain: median(plain), shown: median(shown),
            trapped: median(trapped), max: Math.max(...trapped), runs: trapped.length })),
    };
}

if (options.measure) {
    console.log(JSON.stringify(await measure()));
    process.exit(0);
}

const engines = options.engine ?? ['chromium', 'firefox', 'webkit'];
const results = engines.map((engine) => JSON.parse(execFileSync(process.execPath,
    [fileURLToPath(import.meta.url), '--measure', '--page', options.page, '--runs', options.runs],
    { encoding: 'utf8', env: { ...process.env, LUMIDIP_BROWSER: engine, LUMIDIP_WEB_PAGE: options.page },
        stdio: ['ignore', 'pipe', 'inherit'] })));

console.log(`A trap to the restored window, ${options.page}, ms (medians of ${options.runs}; the slowest painted)`);
console.log('engine                              action               without trap | trap: window shown  painted  slowest');
for (const { engine, figures } of results) {
    for (const { name, plain, shown, trapped, max } of figures) {
        console.log(`${engine.padEnd(36)}${name.padEnd(20)}${fixed(plain).padStart(13)} |` +
            `${fixed(shown).padStart(19)} ${fixed(trapped).padStart(8)} ${fixed(max).padStart(8)}`);
    }
}
