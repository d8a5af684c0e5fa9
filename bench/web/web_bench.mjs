#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web edition's speed in Debian's headless Chromium, beside the desktop's:
// - page open to the first painted intro page from file://, over fresh contexts;
// - the full drag of the y-zoom bar, Home and then 280 × Right (281 changes) ten times
//   a case, each change timed alone inside the page from the key event to the end of
//   its handler, which recomputes the curves in the core and puts the picture on the
//   canvas; the median, the slowest and the changes above one 60 Hz frame.
// The desktop's figures come from window_bench (WindowDrag, CoreDrag) and startup_bench
// of a native build tree, when it is given.
//
// Usage: node bench/web/web_bench.mjs [--page build/web/lumidip.html] [--desktop build/dev]
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { chromium } = await import(new URL('../../tests/web/node_modules/playwright-core/index.mjs', import.meta.url));

const { values: options } = parseArgs({
    options: {
        page: { type: 'string', default: new URL('../../build/web/lumidip.html', import.meta.url).pathname },
        desktop: { type: 'string' },
        opens: { type: 'string', default: '20' },
        runs: { type: 'string', default: '10' },
    },
});
if (!existsSync(options.page)) {
    console.error(`no page at ${options.page}: build it with "cmake --preset web && cmake --build --preset web"`);
    process.exit(1);
}
const pageUrl = pathToFileURL(options.page).href;
const frame = 1000 / 60;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 3) => (value === undefined ? '–' : value.toFixed(digits));

// What the desktop's benchmarks call the same cases; u1 and u2 are typed as on the page.
const cases = [
    { name: 'DefaultPlanet', fields: {} },
    { name: 'Corot4b', planet: 'RadioButton1', fields: {} },
    { name: 'U1_2_99999', fields: { Edit3: '2,99999', Edit4: '0' } },
    { name: 'U1_2_9999999999', fields: { Edit3: '2,9999999999', Edit4: '0' } },
];

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});

// Page open to the first paint, which is the intro page: it covers everything else.
async function openTimes(count) {
    const paints = [];
    for (let i = 0; i < count; ++i) {
        const context = await browser.newContext({ locale: 'de-DE', viewport: { width: 1100, height: 800 } });
        const page = await context.newPage();
        await page.goto(pageUrl);
        const paint = await page.evaluate(async () => {
            const entries = await new Promise((resolve) => {
                new PerformanceObserver((list) => resolve(list.getEntries())).observe({ type: 'paint', buffered: true });
            });
            const first = entries.find((e) => e.name === 'first-contentful-paint') ?? entries[0];
            return first.startTime;
        });
        paints.push(paint);
        await context.close();
    }
    return { paint: median(paints), paintMax: Math.max(...paints) };
}

// Runs in the page: the drag, timed change by change.
function drag({ runs, first, last }) {
    const bar = document.getElementById('ScrollBar1');
    bar.focus();
    const press = (key) => {
        const start = performance.now();
        bar.dispatchEvent(new KeyboardEvent('keydown', { key, code: key, bubbles: true, cancelable: true }));
        const time = performance.now() - start;
        bar.dispatchEvent(new KeyboardEvent('keyup', { key, code: key, bubbles: true, cancelable: true }));
        return time;
    };
    press('End');
    const times = [];
    for (let run = 0; run < runs; ++run) {
        times.push(press('Home'));
        for (let position = first + 1; position <= last; ++position) {
            times.push(press('ArrowRight'));
        }
    }
    const reached = Number(bar.getAttribute('aria-valuenow'));
    const boxes = [...document.querySelectorAll('[role="alertdialog"]')].filter((d) => d.checkVisibility()).length;
    return { times, reached, boxes };
}

async function dragTimes(setup) {
    const context = await browser.newContext({ locale: 'de-DE', viewport: { width: 1100, height: 800 } });
    const page = await context.newPage();
    await page.goto(pageUrl);
    await page.click('#Button7');
    await page.check('#CheckBox2');
    if (setup.planet) {
        await page.click(`#${setup.planet}`);
    }
    for (const [field, text] of Object.entries(setup.fields)) {
        await page.fill(`#${field}`, text);
    }
    const { times, reached, boxes } = await page.evaluate(drag, { runs: Number(options.runs), first: 20, last: 300 });
    await context.close();
    if (reached !== 300 || boxes !== 0) {
        throw new Error(`${setup.name}: the drag ended at ${reached} with ${boxes} error boxes`);
    }
    return { median: median(times), max: Math.max(...times), over: times.filter((t) => t > frame).length, changes: times.length };
}

// window_bench's counters by benchmark name, and startup_bench's printed medians.
function desktopFigures(tree) {
    const figures = {};
    if (!tree) {
        return figures;
    }
    const json = JSON.parse(execFileSync(`${tree}/bench/desktop/window_bench`,
        ['--benchmark_filter=(WindowDrag|CoreDrag)/', '--benchmark_format=json'],
        { encoding: 'utf8', env: { ...process.env, LC_ALL: 'de_DE.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
            stdio: ['ignore', 'pipe', 'ignore'] }));
    for (const run of json.benchmarks) {
        figures[run.name.replace(/\/iterations:\d+$/, '')] = run;
    }
    figures.startup = execFileSync(`${tree}/bench/app/startup_bench`, ['10'], {
        encoding: 'utf8',
        env: { ...process.env, LC_ALL: 'de_DE.UTF-8', QT_QPA_PLATFORM: 'offscreen' },
        stdio: ['ignore', 'pipe', 'ignore'],
    }).trim();
    return figures;
}

const opened = await openTimes(Number(options.opens));
const drags = [];
for (const setup of cases) {
    drags.push({ setup, ...await dragTimes(setup) });
}
await browser.close();
const desktop = desktopFigures(options.desktop);

console.log(`Web edition in headless Chromium (${options.page})`);
console.log(`page open to the first painted intro page: median ${fixed(opened.paint, 1)} ms, ` +
    `slowest ${fixed(opened.paintMax, 1)} ms over ${options.opens} opens (target 300 ms)`);
console.log('');
console.log('one change of the y-zoom bar, both curves, ms        web: median   max  >16.7 ms | ' +
    'desktop window: median   max  >16.7 ms | desktop core: median   max');
for (const { setup, median: m, max, over, changes } of drags) {
    const window = desktop[`WindowDrag/${setup.name}`];
    const core = desktop[`CoreDrag/${setup.name}`];
    console.log(`${setup.name.padEnd(52)} ${fixed(m).padStart(7)} ${fixed(max).padStart(7)} ${String(over).padStart(4)}/${changes}` +
        ` | ${fixed(window?.median_ms).padStart(21)} ${fixed(window?.max_ms).padStart(7)} ${String(window?.over_frame ?? '–').padStart(5)}` +
        ` | ${fixed(core?.median_ms).padStart(19)} ${fixed(core?.max_ms).padStart(7)}`);
}
if (desktop.startup) {
    console.log('');
    console.log(`desktop start-up (startup_bench, offscreen): ${desktop.startup.replace(/\n/g, '; ')}`);
}
