#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web edition's speed in each engine the browser tests drive (Chromium, Firefox ESR,
// WebKitGTK, through tests/web/support), beside the desktop's:
// - page open to the first painted intro page, the engine's own first-contentful-paint:
//   from file:// in a new tab of the running browser (as a teacher opens the file) and in
//   a fresh browser context where the engine has one, from a web server of its own
//   (tests/web/support/folder_server.mjs) and from the published folder's installed
//   service worker, each beside the same for a page of one line of text opened the same
//   way (from the server, and kept by a worker of its own): what the engine and its
//   driver take for any page;
// - the full drag of the y-zoom bar, Home and then 280 × Right (281 changes) ten times
//   a case, each change timed alone inside the page from the key event to the end of
//   its handler, which recomputes the curves in the core and puts the picture on the
//   canvas; the median, the mean, the slowest and the changes above one 60 Hz frame.
//   WebKit's clock in the page counts whole milliseconds: there the mean tells more.
// - a change of the arrangement: a window resized from 1366 × 657 to 390 × 664 CSS px
//   and back, and a tablet turned from 820 × 1106 to 1106 × 820 and back, --runs times
//   each way after a compute, each change timed inside the page from its resize event to
//   the new arrangement laid out (in the frame's animation callback) and to the task
//   after that frame, when it has been painted; the median and the slowest per engine;
// - "Kurve anhören" pressed on the plot of both curves, from the click to the moment the
//   page starts the AudioBufferSourceNode with the core's samples in its buffer (the core
//   renders them, the page turns them into floats and fills the AudioBuffer), timed in
//   the page through the tests' Web Audio hooks (tests/web/support/sound_hooks.mjs),
//   which keep the sound from the engine's output; the first press, which also opens the
//   AudioContext, and the median and slowest of the presses after it.
// - the plot at a screen's own pixels: the table's window at 100 % and 200 % (750 × 500 and
//   1500 × 1000 device px, the largest plot a test screen reaches), both curves, a y-zoom
//   change timed from the key to the task after the frame that painted it, in Chromium
//   also with the processor throttled 4× (the other engines have no throttle), beside the
//   handler alone (key to canvas updated); and the first draw at a new size on its own
//   (the core's picture at that size, and it put on a canvas, as after a resize), with
//   its cost per million pixels.
// The desktop's figures come from window_bench (WindowDrag, CoreDrag) and startup_bench
// of a native build tree, when it is given. Each engine runs in a process of its own.
//
// Usage: node bench/web/web_bench.mjs [--engine chromium|firefox|webkit] [--page build/web/lumidip.html]
//        [--desktop build/dev] [--opens 20] [--runs 10] [--plot-only]
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
    options: {
        engine: { type: 'string', multiple: true },
        page: { type: 'string', default: new URL('../../build/web/lumidip.html', import.meta.url).pathname },
        desktop: { type: 'string' },
        opens: { type: 'string', default: '20' },
        runs: { type: 'string', default: '10' },
        // The plot at a screen's own pixels alone.
        'plot-only': { type: 'boolean', default: false },
        // Set on the process that measures one engine: it prints its figures as JSON.
        measure: { type: 'boolean', default: false },
    },
});
if (!existsSync(options.page)) {
    console.error(`no page at ${options.page}: build it with "cmake --preset web && cmake --build --preset web"`);
    process.exit(1);
}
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

// Runs in the page: when the first paint came, after the start of the navigation.
async function firstPaint() {
    const entries = await new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(list.getEntries())).observe({ type: 'paint', buffered: true });
    });
    return (entries.find((e) => e.name === 'first-contentful-paint') ?? entries[0]).startTime;
}

// Runs in the page: the drag over the bar's whole range, timed change by change.
function drag({ runs }) {
    const bar = document.getElementById('ScrollBar1');
    const first = Number(bar.getAttribute('aria-valuemin'));
    const last = Number(bar.getAttribute('aria-valuemax'));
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
    return { times, reached, last, boxes };
}

// Runs in the page: each resize timed to its arrangement laid out and painted.
function timeArrangements() {
    window.lumidipArranged = [];
    addEventListener('resize', () => {
        const start = performance.now();
        requestAnimationFrame(() => {
            // The layout of the new arrangement, which the frame would do next.
            document.getElementById('Form1').getBoundingClientRect();
            const laidOut = performance.now() - start;
            setTimeout(() => window.lumidipArranged.push({ laidOut, painted: performance.now() - start }), 0);
        });
    });
}

// Runs in the page: y-zoom changes from the key to the task after the frame that shows them.
async function zoomToPainted({ changes }) {
    const bar = document.getElementById('ScrollBar1');
    bar.focus();
    const times = [];
    const handlers = [];
    for (let i = 0; i < changes; ++i) {
        const key = i % 2 === 0 ? 'ArrowRight' : 'ArrowLeft';
        const start = performance.now();
        bar.dispatchEvent(new KeyboardEvent('keydown', { key, code: key, bubbles: true, cancelable: true }));
        handlers.push(performance.now() - start);
        bar.dispatchEvent(new KeyboardEvent('keyup', { key, code: key, bubbles: true, cancelable: true }));
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        times.push(performance.now() - start);
    }
    const canvas = document.getElementById('Image1');
    return { times, handlers, size: [canvas.width, canvas.height] };
}

// Runs in the page: the core's picture at a new size each time, put on a canvas of that
// size, as the first draw after a resize; the sizes alternate a pixel and two below the
// plot's, so that each is drawn whole by the core.
function firstDraws({ width, height, draws }) {
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    const times = [];
    const cores = [];
    for (let i = 0; i < draws; ++i) {
        const [w, h] = i % 2 === 0 ? [width - 1, height - 1] : [width - 2, height - 2];
        canvas.width = w;
        canvas.height = h;
        const start = performance.now();
        const change = CoreBridge.plotChange(w, h);
        cores.push(performance.now() - start);
        context.putImageData(change.picture, 0, 0);
        times.push(performance.now() - start);
    }
    return { times, cores };
}

async function measurePlotPixels(engineLacks) {
    const { launch, openPage } = await import('../../tests/web/support/browser.mjs');
    const { ready } = await import('../../tests/web/support/window.mjs');
    const figures = [];
    for (const ratio of [1, 2]) {
        // The engine's own ratio where it can set none for a page.
        const browser = await launch(engineLacks.deviceScaleFactor
            ? { screen: { viewport: { width: 1100, height: 800 }, deviceScaleFactor: ratio } } : {});
        for (const throttle of engineLacks.cpuThrottling ? [1] : [1, 4]) {
            const page = await openPage(browser, { viewport: { width: 1100, height: 800 }, deviceScaleFactor: ratio });
            await ready(page);
            await page.click('#Button7');
            await page.click('#CheckBox2');
            await page.click('#Button1');
            if (throttle !== 1) {
                await page.throttleCpu(throttle);
            }
            const { times, handlers, size } = await page.evaluate(zoomToPainted, { changes: 20 * Number(options.runs) });
            const draws = await page.evaluate(firstDraws, { width: size[0], height: size[1], draws: 2 * Number(options.runs) });
            await page.close();
            figures.push({ ratio, throttle, size, median: median(times), max: Math.max(...times),
                over: times.filter((t) => t > frame).length, changes: times.length, handler: median(handlers),
                firstDraw: median(draws.times), core: median(draws.cores),
                perMegapixel: median(draws.times) / (size[0] * size[1] / 1e6) });
        }
        await browser.close();
    }
    return figures;
}

const arrangementChanges = [
    { name: 'resize 1366 ↔ 390', from: { width: 1366, height: 657 }, to: { width: 390, height: 664 } },
    { name: 'turn 820 × 1106 ↔ 1106 × 820', from: { width: 820, height: 1106 }, to: { width: 1106, height: 820 } },
];

// Runs in the page: the sound button pressed and pressed again (which stops the sound),
// each press timed to the start of its source.
function pressSound({ presses, button }) {
    const element = document.getElementById(button);
    const hooks = window.lumidipSoundHooks;
    const times = [];
    for (let i = 0; i < presses; ++i) {
        const start = performance.now();
        element.click();
        if (hooks.plays.length !== i + 1) {
            return { times, failed: `press ${i + 1} started no sound` };
        }
        times.push(hooks.plays.at(-1).startedAt - start);
        element.click();
    }
    return { times, samples: hooks.plays[0].record.length, contexts: hooks.contexts };
}

// One engine's figures, in this process.
async function measure() {
    const { launch, openPage, engineName, lacks } = await import('../../tests/web/support/browser.mjs');
    const { nextFrame, ready } = await import('../../tests/web/support/window.mjs');
    const { Page } = await import('../../tests/web/support/page.mjs');
    const { startFolderServer } = await import('../../tests/web/support/folder_server.mjs');
    const { soundHooksScript } = await import('../../tests/web/support/sound_hooks.mjs');
    const { appFolder } = await import('../../tests/web/support/browser.mjs');
    const browser = await launch({ wholeBrowser: true });
    const folder = mkdtempSync(join(tmpdir(), 'lumidip-bench-'));
    const oneLineMarkup = '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Eine Zeile</title></head>' +
        '<body><p>Eine Zeile Text.</p></body></html>';
    const onePage = join(folder, 'one-line.html');
    writeFileSync(onePage, oneLineMarkup);
    // The one line as a folder of its own with a worker that keeps it, as the published
    // folder's keeps the page.
    const oneLineFolder = join(folder, 'one-line');
    mkdirSync(oneLineFolder);
    writeFileSync(join(oneLineFolder, 'index.html'), oneLineMarkup.replace('</body>',
        "<script>navigator.serviceWorker.register('service_worker.js');</script></body>"));
    writeFileSync(join(oneLineFolder, 'service_worker.js'), `
        self.addEventListener('install', (event) => event.waitUntil(caches.open('one line')
            .then((cache) => cache.addAll(['./'])).then(() => self.skipWaiting())));
        self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));
        self.addEventListener('fetch', (event) => event.respondWith(caches.match(event.request, { ignoreSearch: true })
            .then((answer) => answer ?? fetch(event.request))));`);
    const server = await startFolderServer({ folder: appFolder,
        pages: { '/schule/lumidip.html': readFileSync(options.page), '/eine-zeile.html': oneLineMarkup } });
    const oneLineServer = await startFolderServer({ folder: oneLineFolder, base: '/eine-zeile/' });
    const viewport = { width: 1100, height: 800 };
    const openUrl = async (url, inRunningBrowser) =>
        new Page(await browser.open(url, { locale: 'de-DE', permissions: [], viewport, inRunningBrowser }));
    // Each folder's worker installed and in control before its opens are timed.
    for (const url of [server.url(), oneLineServer.url()]) {
        const page = await openUrl(url, true);
        await page.waitFor(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 30000 });
        await page.close();
    }
    // The page and the one line, each opened the same way: from disk in a new tab of the
    // running browser and in a fresh browser context where the engine has one, from the
    // server without a worker, and from the installed worker.
    const ways = [
        { name: 'file, new tab', page: pathToFileURL(options.page).href, oneLine: pathToFileURL(onePage).href, inRunningBrowser: true },
        ...(lacks.freshContext ? [] : [{ name: 'file, fresh context', page: pathToFileURL(options.page).href,
            oneLine: pathToFileURL(onePage).href, inRunningBrowser: false }]),
        { name: 'server, new tab', page: server.url('/schule/lumidip.html'), oneLine: server.url('/eine-zeile.html'),
            inRunningBrowser: true },
        { name: 'service worker, new tab', page: server.url(), oneLine: oneLineServer.url(), inRunningBrowser: true },
    ].map((way) => ({ ...way, pages: [], oneLines: [] }));
    // The ways take turns, so that the machine's load falls on each alike.
    for (let i = 0; i < Number(options.opens); ++i) {
        for (const way of ways) {
            const page = await openUrl(way.page, way.inRunningBrowser);
            way.pages.push(await page.evaluate(firstPaint));
            await page.close();
            const oneLine = await openUrl(way.oneLine, way.inRunningBrowser);
            way.oneLines.push(await oneLine.evaluate(firstPaint));
            await oneLine.close();
        }
    }
    const opens = ways.map(({ name, pages, oneLines }) =>
        ({ name, median: median(pages), max: Math.max(...pages), oneLine: median(oneLines) }));
    await server.stop();
    await oneLineServer.stop();
    rmSync(folder, { recursive: true });
    const drags = [];
    for (const setup of cases) {
        const page = await openPage(browser);
        await ready(page);
        await page.click('#Button7');
        await page.click('#CheckBox2');
        if (setup.planet) {
            await page.click(`#${setup.planet}`);
        }
        for (const [field, text] of Object.entries(setup.fields)) {
            await page.fill(`#${field}`, text);
        }
        const { times, reached, last, boxes } = await page.evaluate(drag, { runs: Number(options.runs) });
        await page.close();
        if (reached !== last || boxes !== 0) {
            throw new Error(`${setup.name}: the drag ended at ${reached} with ${boxes} error boxes`);
        }
        drags.push({ name: setup.name, median: median(times), mean: times.reduce((a, b) => a + b) / times.length,
            max: Math.max(...times), over: times.filter((t) => t > frame).length, changes: times.length });
    }
    const arrangements = [];
    for (const { name, from, to } of arrangementChanges) {
        const page = await openPage(browser, { viewport: from });
        await ready(page);
        await page.click('#Button7');
        await page.click('#Button1');
        await page.evaluate(timeArrangements);
        const times = [];
        for (let i = 0; i < 2 * Number(options.runs); ++i) {
            const size = i % 2 === 0 ? to : from;
            // MiniBrowser's window stays wider than its toolbar, about 450 px: its
            // narrowest viewport stands for the 390 px one, in the same arrangement.
            await page.resize(size);
            await page.waitFor(() => window.lumidipArranged.length > 0, undefined,
                { what: `the page resized to ${size.width} × ${size.height}` });
            await nextFrame(page);
            times.push(...await page.evaluate(() => window.lumidipArranged.splice(0)));
        }
        await page.close();
        const laidOut = times.map((t) => t.laidOut);
        const painted = times.map((t) => t.painted);
        arrangements.push({ name, median: median(laidOut), max: Math.max(...laidOut), paintedMedian: median(painted),
            paintedMax: Math.max(...painted), changes: times.length });
    }
    // The layout table the page was built from lies beside it.
    const layout = JSON.parse(readFileSync(join(dirname(options.page), 'layout.json'), 'utf8'));
    const soundPage = await openPage(browser, { initScript: soundHooksScript() });
    await ready(soundPage);
    for (const control of ['Button7', 'CheckBox2', 'Button1']) {
        await soundPage.click(`#${control}`);
    }
    const pressed = await soundPage.evaluate(pressSound, { presses: Number(options.runs) * 10,
        button: layout.controls.find((control) => control.role === 'sound').name });
    await soundPage.close();
    if (pressed.failed) {
        throw new Error(`the sound: ${pressed.failed}`);
    }
    const later = pressed.times.slice(1);
    const sound = { first: pressed.times[0], median: median(later), max: Math.max(...later), presses: pressed.times.length,
        samples: pressed.samples, contexts: pressed.contexts };
    const version = await browser.version();
    await browser.close();
    return { engine: `${engineName} ${version}`, opens, drags, arrangements, sound };
}

if (options.measure) {
    const { engineName, lacks } = await import('../../tests/web/support/browser.mjs');
    const figures = options['plot-only'] ? { engine: engineName } : await measure();
    console.log(JSON.stringify({ ...figures, plotPixels: await measurePlotPixels(lacks) }));
    process.exit(0);
}

// window_bench's counters by benchmark name, and startup_bench's printed medians.
function desktopFigures(tree) {
    const figures = {};
    if (!tree) {
        return figures;
    }
    // Without QT_QPA_PLATFORM the benchmarks take the offscreen screen that holds the window.
    const env = { ...process.env, LC_ALL: 'de_DE.UTF-8' };
    delete env.QT_QPA_PLATFORM;
    const json = JSON.parse(execFileSync(`${tree}/bench/desktop/window_bench`,
        ['--benchmark_filter=(WindowDrag|CoreDrag)/', '--benchmark_format=json'],
        { encoding: 'utf8', env, stdio: ['ignore', 'pipe', 'ignore'] }));
    for (const run of json.benchmarks) {
        figures[run.name.replace(/\/iterations:\d+$/, '')] = run;
    }
    figures.startup = execFileSync(`${tree}/bench/app/startup_bench`, ['10'],
        { encoding: 'utf8', env, stdio: ['ignore', 'pipe', 'ignore'] }).trim();
    return figures;
}

const engines = options.engine ?? ['chromium', 'firefox', 'webkit'];
const results = engines.map((engine) => JSON.parse(execFileSync(process.execPath,
    [fileURLToPath(import.meta.url), '--measure', '--page', options.page, '--opens', options.opens, '--runs', options.runs,
        ...(options['plot-only'] ? ['--plot-only'] : [])],
    { encoding: 'utf8', env: { ...process.env, LUMIDIP_BROWSER: engine, LUMIDIP_WEB_PAGE: options.page },
        stdio: ['ignore', 'pipe', 'inherit'], maxBuffer: 1 << 26 })));
const desktop = desktopFigures(options.desktop);

console.log(`Web edition ${options.page}`);
console.log('');
console.log('the plot at the screen\'s pixels, the table\'s window, both curves, ms');
console.log('engine                              ratio  CPU  plot pixels    zoom: handler  to painted  slowest  >16.7 ms' +
    ' | first draw: median  core  per Mpx');
for (const { engine, plotPixels } of results) {
    for (const { ratio, throttle, size, median: m, max, over, changes, handler, firstDraw, core, perMegapixel } of plotPixels) {
        console.log(`${engine.padEnd(36)}${String(ratio).padStart(5)} ${`${throttle}×`.padStart(4)} ` +
            `${size.join(' × ').padStart(13)} ${fixed(handler, 2).padStart(14)} ${fixed(m, 2).padStart(11)} ` +
            `${fixed(max, 2).padStart(8)} ${`${over}/${changes}`.padStart(9)} | ${fixed(firstDraw, 2).padStart(18)} ` +
            `${fixed(core, 2).padStart(5)} ${fixed(perMegapixel, 2).padStart(8)}`);
    }
}
if (options['plot-only']) {
    process.exit(0);
}
console.log('');
console.log('page open to the first painted intro page, ms, beside a page of one line of text opened the same way');
console.log('engine                              way                        median  slowest  one line: median  above it');
for (const { engine, opens } of results) {
    for (const { name, median: m, max, oneLine } of opens) {
        console.log(`${engine.padEnd(36)}${name.padEnd(24)}${fixed(m, 1).padStart(9)} ${fixed(max, 1).padStart(8)}` +
            `${fixed(oneLine, 1).padStart(18)} ${fixed(m - oneLine, 1).padStart(9)}`);
    }
}
console.log(`(${options.opens} opens each)`);
for (const { engine, drags } of results) {
    console.log('');
    console.log(`one change of the y-zoom bar, both curves, ms, in ${engine}`);
    console.log('case                 web: median    mean     max  >16.7 ms | desktop window: median     max >16.7 ms' +
        ' | desktop core: median     max');
    for (const { name, median: m, mean, max, over, changes } of drags) {
        const window = desktop[`WindowDrag/${name}`];
        const core = desktop[`CoreDrag/${name}`];
        console.log(`${name.padEnd(20)} ${fixed(m).padStart(12)} ${fixed(mean).padStart(7)} ${fixed(max).padStart(7)}` +
            ` ${String(over).padStart(4)}/${changes}` +
            ` | ${fixed(window?.median_ms).padStart(21)} ${fixed(window?.max_ms).padStart(7)} ${String(window?.over_frame ?? '–').padStart(8)}` +
            ` | ${fixed(core?.median_ms).padStart(19)} ${fixed(core?.max_ms).padStart(7)}`);
    }
}
for (const { engine, arrangements } of results) {
    console.log('');
    console.log(`one change of the arrangement, after a compute, ms, in ${engine}`);
    console.log('change                          laid out: median  slowest | painted: median  slowest  changes');
    for (const { name, median: m, max, paintedMedian, paintedMax, changes } of arrangements) {
        console.log(`${name.padEnd(32)}${fixed(m).padStart(16)} ${fixed(max).padStart(8)} |` +
            ` ${fixed(paintedMedian).padStart(15)} ${fixed(paintedMax).padStart(8)} ${String(changes).padStart(8)}`);
    }
}
console.log('');
console.log('"Kurve anhören", both curves: the press to the samples handed to Web Audio (AudioBuffer filled, start called), ms');
console.log('engine                              first press (opens the context)   median  slowest  presses  samples');
for (const { engine, sound } of results) {
    console.log(`${engine.padEnd(36)}${fixed(sound.first).padStart(31)} ${fixed(sound.median).padStart(8)} ` +
        `${fixed(sound.max).padStart(8)} ${String(sound.presses).padStart(8)} ${String(sound.samples).padStart(8)}`);
}
if (desktop.startup) {
    console.log('');
    console.log(`desktop start-up (startup_bench, offscreen): ${desktop.startup.replace(/\n/g, '; ')}`);
}
