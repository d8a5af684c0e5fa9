// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The published folder on a web server of the test's own, under a sub-path as on a
// school's server: its service worker takes over and keeps the window working with the
// server gone, a new release replaces the old one whole, the manifest names icons that
// are there as it says, and nothing outside the folder is asked for.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { networkInterfaces, tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { setTimeout as sleep } from 'node:timers/promises';
import { appFolder, lacks, launch, openPage } from './support/browser.mjs';
import { startFolderServer } from './support/folder_server.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, dialogs, dismissDialogs, playAsUser, ready } from './support/window.mjs';

let browser;
const servers = [];
const scratch = mkdtempSync(join(tmpdir(), 'lumidip-folder-'));
// Only the whole browser knows whether it would install the folder as an app.
before(async () => { browser = await launch({ wholeBrowser: true }); });
after(async () => {
    await browser?.close();
    for (const server of servers) {
        await server.stop().catch(() => {});
    }
    rmSync(scratch, { recursive: true, force: true });
});

// Each test on a server of its own: another port is another origin, with no worker yet.
async function serve(folder = appFolder, address = undefined) {
    const server = await startFolderServer({ folder, address });
    servers.push(server);
    return server;
}

// Pages share their workers only within one browser (context), as a user's tabs do.
const open = (url) => openPage(browser, { url, inRunningBrowser: true });

const release = readFileSync(join(appFolder, 'service_worker.js'), 'utf8').match(/const release = '([^']+)'/)[1];

// Runs in the page: the names of the caches the page's origin holds.
const cacheNames = () => caches.keys();

async function controlled(page) {
    await ready(page);
    await page.waitFor(() => navigator.serviceWorker.controller !== null, undefined,
        { what: 'the service worker to take control' });
}

// Reloads the page as the browser's button does, and waits for the new document; the
// old one may vanish in the middle of a question to it.
async function reload(page) {
    await page.evaluate(() => {
        window.lumidipBeforeReload = true;
        setTimeout(() => location.reload(), 0);
        return true;
    });
    const reloaded = () => window.lumidipBeforeReload === undefined && document.readyState === 'complete';
    for (const end = Date.now() + 10000; !await page.evaluate(reloaded).catch(() => false);) {
        if (Date.now() > end) {
            throw new Error('the page did not reload');
        }
        await sleep(25);
    }
}

const compute = [['check', 'CheckBox2', '1'], ['planet', 'RadioButton3'], ['yzoom', 75], ['compute']];

async function showsWindowAndComputes(page) {
    await ready(page);
    await page.click('#Button7');
    await playAsUser(page, compute);
    await assertShowsCore(page, compute);
}

test('the service worker takes control; with the server stopped a reload and a fresh open show the window and compute', async () => {
    const server = await serve();
    const page = await open(server.url());
    await controlled(page);
    assert.deepEqual(await page.evaluate(cacheNames), [`lumidip ${server.url()} ${release}`]);
    await server.stop();
    const asked = server.requests.length;
    try {
        await reload(page);
        await showsWindowAndComputes(page);
        await page.close();
        const fresh = await open(server.url());
        await showsWindowAndComputes(fresh);
        assert.deepEqual(await fresh.errors(), []);
        await fresh.close();
        assert.equal(server.requests.length, asked);
    } finally {
        await server.start();
    }
});

// The folder as an engine without trusted types gets it (iOS 15's, Firefox 115's): no
// trustedTypes for a script to ask for, and a policy whose directives for them it skips.
function withoutTrustedTypes() {
    const folder = join(scratch, 'without-trusted-types');
    cpSync(appFolder, folder, { recursive: true });
    const page = join(folder, 'index.html');
    const html = readFileSync(page, 'utf8');
    const policy = /; require-trusted-types-for 'script'; trusted-types [^";]*/;
    assert.match(html, policy);
    writeFileSync(page, html.replace(policy, '').replace('<head>',
        '<head>\n<script>for (let o = window; o !== null; o = Object.getPrototypeOf(o)) delete o.trustedTypes;</script>'));
    return folder;
}

test('without trusted types the service worker takes control all the same', async () => {
    const server = await serve(withoutTrustedTypes());
    const page = await open(server.url());
    await controlled(page);
    assert.equal(await page.evaluate(() => 'trustedTypes' in window), false);
    await showsWindowAndComputes(page);
    assert.deepEqual(await page.errors(), []);
    await page.close();
});

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Runs in the page: each file its folder's cache holds, by name, as a SHA-256.
async function cachedFiles(name) {
    const cache = await caches.open(name);
    const files = {};
    for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
        files[request.url] = [...digest].map((b) => b.toString(16).padStart(2, '0')).join('');
    }
    return files;
}

// The next release as the build would write it: another number in the worker, and a page
// that says which it is.
function nextRelease() {
    const folder = join(scratch, 'next');
    cpSync(appFolder, folder, { recursive: true });
    const worker = join(folder, 'service_worker.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(`const release = '${release}'`, `const release = '${release}-next'`));
    const page = join(folder, 'index.html');
    writeFileSync(page, readFileSync(page, 'utf8').replace('<head>', '<head>\n<meta name="release" content="next">'));
    return folder;
}

test('a new release on the server replaces the old one on the next opens, its cache and all', async () => {
    const server = await serve();
    const first = await open(server.url());
    await controlled(first);
    await first.close();

    const next = nextRelease();
    server.serve(next);
    // This open still comes from the old release; it makes the browser look for a new one.
    const second = await open(server.url());
    const nextCache = `lumidip ${server.url()} ${release}-next`;
    await second.waitFor(async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]), nextCache,
        { timeout: 20000, what: 'the new release to take over' });
    await second.close();

    const third = await open(server.url());
    await ready(third);
    assert.equal(await third.evaluate(() => document.querySelector('meta[name="release"]')?.content), 'next');
    assert.deepEqual(await third.evaluate(cacheNames), [nextCache]);
    const expected = {};
    for (const name of JSON.parse(readFileSync(join(next, 'service_worker.js'), 'utf8').match(/const files = (.*);/)[1])) {
        expected[new URL(name, server.url()).href] = sha256(readFileSync(join(next, name === './' ? 'index.html' : name)));
    }
    assert.deepEqual(await third.evaluate(cachedFiles, nextCache), expected);
    await third.close();
});

// The width and height in a PNG's header.
function pngSize(bytes) {
    assert.equal(bytes.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', 'a PNG signature');
    return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest names the window and its colours, and every icon is there as it says', async () => {
    const server = await serve();
    const response = await fetch(server.url(`${server.base}manifest.webmanifest`));
    const manifest = await response.json();
    const form = layoutTable().controls.find((control) => control.kind === 'Form');
    const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
    assert.deepEqual(
        { name: manifest.name, short_name: manifest.short_name, lang: manifest.lang, start_url: manifest.start_url,
            scope: manifest.scope, display: manifest.display, theme_color: manifest.theme_color,
            background_color: manifest.background_color },
        { name: form.caption, short_name: form.caption, lang: 'de', start_url: './', scope: './', display: 'standalone',
            theme_color: hex(form.background), background_color: hex(form.background) });
    const page = await open(server.url());
    const homeScreen = await page.evaluate(() => document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href'));
    const icons = [...manifest.icons, { src: homeScreen, sizes: '180x180', type: 'image/png', purpose: 'home screen' }];
    const found = [];
    for (const icon of icons) {
        const reply = await fetch(new URL(icon.src, server.url()));
        assert.equal(reply.headers.get('content-type'), icon.type, icon.src);
        found.push(`${pngSize(Buffer.from(await reply.arrayBuffer()))} ${icon.purpose}`);
    }
    assert.deepEqual(found.sort(), ['180x180 home screen', '192x192 any', '512x512 any', '512x512 maskable']);
    await page.close();
});

test('the engine finds nothing that keeps it from installing the folder as an app', { skip: lacks.installabilityReport }, async () => {
    const server = await serve();
    const page = await open(server.url());
    await controlled(page);
    // The test's browser keeps no profile, as a private window keeps none, and the engine
    // installs no app from one: that is the test's, not the page's.
    const errors = (await page.installabilityErrors()).filter(({ errorId }) => errorId !== 'in-incognito');
    assert.deepEqual(errors, []);
    await page.close();
});

test('a session from the server asks for nothing beyond the folder', async () => {
    const server = await serve();
    const page = await open(server.url());
    await controlled(page);
    await page.click('#Button7');
    await playAsUser(page, [...compute, ['field', 'Edit5', 'abc'], ['compute'], ['clear']]);
    await page.click('#Button5');
    await page.click('#Button7');
    const folder = server.url();
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
    const beyond = [...page.requests ?? [], ...loaded].filter((url) => !url.startsWith(folder) && !url.startsWith('data:'));
    assert.deepEqual(beyond, []);
    assert.deepEqual(server.requests.filter(({ path }) => !path.startsWith(server.base)), []);
    assert.deepEqual(await page.errors(), []);
    await page.close();
});

// An address of this machine beyond loopback, at which a page is not a secure context.
const networkAddress = Object.values(networkInterfaces()).flat()
    .find((entry) => entry.family === 'IPv4' && !entry.internal)?.address;

const withoutWorkers = [
    { label: 'opened from disk', url: () => pathToFileURL(join(appFolder, 'index.html')).href },
    // Not a secure context: the browser has neither workers nor a clipboard for the page.
    { label: 'over plain http from the network', url: async () => (await serve(appFolder, networkAddress)).url(),
        insecure: true, skip: networkAddress === undefined && 'this machine has no address beyond loopback' },
];

for (const { label, url, insecure, skip } of withoutWorkers) {
    test(`${label}, where the browser keeps no worker, the folder's page works and says nothing of it`, { skip }, async () => {
        const page = await openPage(browser, { url: await url(), permissions: ['clipboard-read', 'clipboard-write'] });
        try {
            await showsWindowAndComputes(page);
            assert.deepEqual(await dialogs(page), []);
            assert.equal(await page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
            assert.deepEqual(await page.errors(), []);
            if (insecure) {
                assert.equal(await page.evaluate(() => window.isSecureContext), false);
                await page.click('#Button6');
                const [refused] = coreShows([...compute, ['clipboard', 'refused'], ['show']], ',');
                assert.deepEqual(await dismissDialogs(page), refused.messages);
            }
        } finally {
            await page.close();
        }
    });
}
