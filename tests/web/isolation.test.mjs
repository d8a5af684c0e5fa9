// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// One self-contained file that asks for nothing: a whole session requests only the page
// itself, and its policy blocks every kind of connection a script could open.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { once } from 'node:events';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { appFolder, lacks, launch, openPage, pagePath } from './support/browser.mjs';
import { dismissDialogs, nextFrame, playAsUser, ready, requestsBeyondPage } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test('the page is one file of at most 1 MB', () => {
    assert.ok(statSync(pagePath).size <= 1 << 20, `${statSync(pagePath).size} bytes`);
});

// The tests' page beside it carries the hook, which shows that the name looked for is the hook's.
test('the released pages carry no trap hook, the tests\' page does', () => {
    const hooked = (path) => readFileSync(path, 'utf8').includes('LumidipTrap');
    assert.equal(hooked(pagePath), false, pagePath);
    assert.equal(hooked(join(appFolder, 'index.html')), false, 'the published folder\'s page');
    assert.equal(hooked(join(dirname(pagePath), 'lumidip-trap.html')), true, 'the tests\' page');
});

test('a whole session requests nothing but the page itself', async () => {
    const page = await openPage(browser, { permissions: ['clipboard-read', 'clipboard-write'] });
    try {
        await ready(page);
        await page.click('#Button7');
        await playAsUser(page, [
            ['check', 'CheckBox2', '1'], ['compute'], ['yzoom', 63], ['xzoom', 21], ['planet', 'RadioButton1'],
            ['compute'], ['field', 'Edit5', 'abc'], ['compute'], ['clear'],
        ]);
        await page.click('#Button1');
        await dismissDialogs(page);
        await page.click('#Button5');
        await page.click('#Button7');
        // The last click has done its work, and the page has drawn what it left.
        await page.waitFor(() => document.getElementById('Panel8').hidden);
        await nextFrame(page);
        assert.deepEqual(await requestsBeyondPage(page), []);
        assert.deepEqual(await page.errors(), []);
    } finally {
        await page.close();
    }
});

// A server on this machine that counts the connections reaching it, for the page to aim at.
async function countingServer() {
    let connections = 0;
    const server = createServer((request, response) => response.end());
    server.on('connection', () => { connections += 1; });
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    return {
        host: `127.0.0.1:${server.address().port}`,
        connections: () => connections,
        close: () => new Promise((resolve) => server.close(resolve)),
    };
}

// Runs in the page: every way a script could reach the server, and the directives that
// blocked them, once as many connections are reported blocked as the engine reports.
async function tryToConnect({ host, reported }) {
    const blocked = [];
    document.addEventListener('securitypolicyviolation', (event) => blocked.push(event.effectiveDirective));
    const target = `http://${host}/`;
    const attempts = [
        () => fetch(target),
        () => new Promise((resolve, reject) => {
            const request = new XMLHttpRequest();
            request.open('GET', target);
            request.onerror = reject;
            request.onload = resolve;
            request.send();
        }),
        () => new Promise((resolve, reject) => {
            const socket = new WebSocket(`ws://${host}/`);
            socket.onerror = reject;
            socket.onopen = resolve;
        }),
        () => new Promise((resolve, reject) => {
            const source = new EventSource(target);
            source.onerror = reject;
            source.onopen = resolve;
        }),
        () => new Promise((resolve, reject) => {
            const image = new Image();
            image.onerror = reject;
            image.onload = resolve;
            image.src = `${target}picture.png`;
        }),
    ];
    const succeeded = [];
    for (const [i, attempt] of attempts.entries()) {
        try {
            await attempt();
            succeeded.push(i);
        } catch {
            // Blocked, as wanted.
        }
    }
    // A beacon is only queued; the policy stops it on its way, which the event reports.
    navigator.sendBeacon(target, 'x');
    const allReported = () => blocked.filter((directive) => directive === 'connect-src').length >= reported
        && blocked.includes('img-src');
    for (const end = performance.now() + 5000; !allReported() && performance.now() < end;) {
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
    const policy = document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '';
    return { blocked, succeeded, policy };
}

test('the Content-Security-Policy blocks every connection', async () => {
    const server = await countingServer();
    const page = await openPage(browser);
    try {
        // fetch, XMLHttpRequest, WebSocket, EventSource and sendBeacon are connections;
        // WebKit blocks the WebSocket without reporting it.
        const reported = lacks.webSocketViolationReport ? 4 : 5;
        const { blocked, succeeded, policy } = await page.evaluate(tryToConnect, { host: server.host, reported });
        assert.deepEqual(succeeded, []);
        assert.equal(server.connections(), 0, 'connections reached the server');
        assert.match(policy, /(default-src|connect-src) 'none'/);
        assert.ok(blocked.filter((directive) => directive === 'connect-src').length >= reported, blocked.join(', '));
        assert.ok(blocked.includes('img-src'), blocked.join(', '));
    } finally {
        await page.close();
        await server.close();
    }
});
